/*
 * Makes a label the buddy of its field, and gives an unnamed item view the label's text as its
 * accessible name.
 */
#include "app/LinkedLabel.h"

#include "resources/StringTable.h"

#include <QAbstractItemView>
#include <QLabel>

namespace
{
// Example: "&Members: " becomes "Members". The "&" is removed, the text is trimmed, one final
// colon is dropped, and the text is trimmed again.
QString spokenText(QString text)
{
    text.remove(QLatin1Char('&'));
    text = text.trimmed();
    if (text.endsWith(u':'))
        text.chop(1);
    return text.trimmed();
}
} // namespace

void linkLabel(QLabel* label, QWidget* field)
{
    label->setBuddy(field);
    if (qobject_cast<QAbstractItemView*>(field) && field->accessibleName().isEmpty())
        field->setAccessibleName(spokenText(label->text()));
}

QLabel* newLinkedLabel(StringId text, const char* objectName, QWidget* field)
{
    auto* label = new QLabel(loadString(text));
    label->setObjectName(QLatin1String(objectName));
    linkLabel(label, field);
    return label;
}

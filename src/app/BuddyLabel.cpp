/*
 * Builds a label whose string-table text names its buddy widget, optionally giving the label an
 * object name.
 */
#include "app/BuddyLabel.h"

#include "resources/StringTable.h"

#include <QLabel>

QLabel* newBuddyLabel(StringId text, QWidget* buddy, const char* objectName)
{
    auto* label = new QLabel(loadString(text));
    if (objectName)
        label->setObjectName(QLatin1String(objectName));
    label->setBuddy(buddy);
    return label;
}

/*
 * Warnings and questions for field checks, plus the rule texts those messages quote. Each message
 * is a loaded string, formatted where needed, and shown modally. A caller usually follows a
 * warning with focusField on the offending edit.
 */
#include "editors/FieldRules.h"

#include "app/MessageBox.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"

#include <QLineEdit>

namespace
{
void showWarning(const QString& text)
{
    ShowMessageBox(text, MessageButtons::Ok, MessageIcon::Warning);
}
} // namespace

// The range always starts at 1. With maximum 999, the box shows the illegal-ID heading, a newline,
// then the range text filled with "1" and "999".
void ShowRangeError(int maximum)
{
    const QString head = formatResource(loadString(IDS_VALUE_ILLEGAL), {loadString(IDS_COLUMN_ID)});
    const QString range =
        formatResource(loadString(IDS_NUMBER_RANGE), {QString::number(1), QString::number(maximum)});
    showWarning(head + u'\n' + range);
}

void ShowInvalidCharsError(const QString& label, const QString& rule)
{
    showWarning(formatResource(loadString(IDS_INVALID_CHARACTERS), {label}) + u'\n' + rule);
}

// Collects the label of every empty text before warning, so one box names all missing fields. For
// example, Name "Ann" and Number "" show the fill-in text, a blank line, then "Number". An empty
// list returns true.
bool CheckRequiredFields(const QList<QPair<QString, QString>>& labelsAndTexts)
{
    QStringList emptyLabels;
    for (const auto& [label, text] : labelsAndTexts) {
        if (text.isEmpty())
            emptyLabels.append(label);
    }
    if (emptyLabels.isEmpty())
        return true;
    showWarning(loadString(IDS_FILL_IN) + QStringLiteral("\n\n") + emptyLabels.join(u'\n'));
    return false;
}

// Each rule text is loaded again on every call.
QString printableRuleText()
{
    return loadString(IDS_RULE_PRINTABLE);
}

QString mailAddressRuleText()
{
    return loadString(IDS_RULE_MAIL_ADDRESS);
}

QString serverNameRuleText()
{
    return loadString(IDS_RULE_SERVER_NAME);
}

QString phoneNumberRuleText()
{
    return loadString(IDS_RULE_PHONE_NUMBER);
}

// Expects a non-null field.
void focusField(QLineEdit* field)
{
    field->setFocus(Qt::OtherFocusReason);
    // Selecting after the focus moves keeps the selection whatever the focus reason did to it,
    // and puts the cursor at the end, which scrolls the text into view.
    field->selectAll();
}

// The messages of the field rules the entry editors show when OK is pressed.
#include "editors/FieldRules.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"
#include "support/ScriptedMessageBox.h"
#include "support/WidgetDriver.h"

#include <QLineEdit>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace
{
const QString kPrintableRule =
    QStringLiteral("You can only use alphanumeric(a-z A-Z 0-9) characters and symbols.");

TEST(FieldRules, RuleTextsAreWordForWord)
{
    EXPECT_EQ(printableRuleText(), kPrintableRule);
    EXPECT_EQ(mailAddressRuleText(),
              QStringLiteral("You can only use alphanumeric characters(a-z A-Z 0-9) and "
                             "symbols(@ . ! # $ % & ' * + - / = ? ^ _ ` { | } ~)."));
    EXPECT_EQ(serverNameRuleText(),
              QStringLiteral("You can only use alphanumeric characters and symbols(- . :)."));
    EXPECT_EQ(phoneNumberRuleText(),
              QStringLiteral("You can only use numeric characters(0-9) and symbols(* # : = -)."));
}

// Checks that exactly one box was shown, with the text, the warning icon and only OK.
void expectOneWarning(const ScriptedMessageBox& boxes, const QString& text)
{
    ASSERT_EQ(boxes.shownBoxes().size(), 1);
    EXPECT_EQ(boxes.shownBoxes().at(0).text, text);
    EXPECT_EQ(boxes.shownBoxes().at(0).icon, MessageIcon::Warning);
    EXPECT_EQ(boxes.shownBoxes().at(0).buttons, MessageButtons::Ok);
}

TEST(FieldRulesMessages, RangeErrorNamesTheIdAndTheRange)
{
    for (const int maximum : {200, 100, 32, 10, 6}) {
        ScriptedMessageBox boxes;
        ShowRangeError(maximum);
        expectOneWarning(boxes, QStringLiteral("The value of ID is illegal.\n"
                                               "Please specify the number within the range from 1 to %1.")
                                    .arg(maximum));
    }
}

TEST(FieldRulesMessages, InvalidCharactersNamesTheFieldAndTheRule)
{
    ScriptedMessageBox boxes;
    ShowInvalidCharsError(loadString(IDS_COLUMN_NAME), printableRuleText());
    expectOneWarning(boxes, QStringLiteral("Invalid characters in Name.\n") + kPrintableRule);
}

TEST(FieldRulesMessages, RequiredFieldsAreListedInTheDialogsOrder)
{
    const QString id = loadString(IDS_ADDRESS_ID);
    const QString name = loadString(IDS_COLUMN_NAME);
    const QString server = loadString(IDS_COLUMN_SERVER_NAME);
    const QString share = loadString(IDS_COLUMN_SHARE_NAME);
    const QString port = loadString(IDS_COLUMN_PORT_NUMBER);
    const QString filled = QStringLiteral("x");
    const struct
    {
        QList<QPair<QString, QString>> fields;
        QString message; // empty: every field is filled in
    } cases[] = {
        {{{id, {}}, {name, {}}, {server, {}}, {share, {}}, {port, {}}},
         QStringLiteral("Fill in\n\nAddress ID\nName\nServer Name / IP Address\nShare Name\nPort Number")},
        {{{loadString(IDS_SPEED_DIAL_NUMBER), filled}, {name, {}}, {loadString(IDS_COLUMN_PHONE_NUMBER), {}}},
         QStringLiteral("Fill in\n\nName\nPhone Number")},
        {{{loadString(IDS_GROUP_ID), {}}, {loadString(IDS_GROUP_NAME), filled}},
         QStringLiteral("Fill in\n\nGroup ID")},
        // A text of blanks is not empty: the character rule decides about it.
        {{{name, QStringLiteral("  ")}, {loadString(IDS_COLUMN_EMAIL_ADDRESS), filled}}, {}},
        {{}, {}},
    };
    for (const auto& c : cases) {
        ScriptedMessageBox boxes;
        EXPECT_EQ(CheckRequiredFields(c.fields), c.message.isEmpty()) << c.message.toStdString();
        if (c.message.isEmpty())
            EXPECT_TRUE(boxes.shownBoxes().isEmpty());
        else
            expectOneWarning(boxes, c.message);
    }
}

TEST(FieldRulesFocus, FieldNamedInAMessageGetsTheFocusWithItsTextSelected)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* other = new QLineEdit(QStringLiteral("other"), &window);
    auto* field = new QLineEdit(QStringLiteral("Ren\u00e9 Dupont"), &window);
    layout->addWidget(other);
    layout->addWidget(field);
    showActive(window);
    other->setFocus();
    field->setCursorPosition(0);
    ASSERT_TRUE(other->hasFocus());

    focusField(field);

    EXPECT_TRUE(field->hasFocus());
    EXPECT_EQ(field->selectedText(), field->text());
    EXPECT_EQ(field->cursorPosition(), field->text().size());
}
} // namespace

// The field rules the entry editors apply when OK is pressed, and the messages they show.
#include "editors/FieldRules.h"
#include "model/AdrMemberAioServer.h"
#include "resources/StringTable.h"
#include "support/ScriptedMessageBox.h"
#include "support/WidgetDriver.h"

#include <QLineEdit>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <limits>

namespace
{
const QString kPrintableRule =
    QStringLiteral("You can only use alphanumeric(a-z A-Z 0-9) characters and symbols.");
const QString kServerNameExtraChars = QStringLiteral("-.:");

TEST(FieldRules, CharacterClassesAcceptTheirCharactersAndTheExtras)
{
    const struct
    {
        const char16_t* text;
        const char16_t* extra;
        int charClass;
        bool valid;
    } cases[] = {
        // Every class takes the empty text.
        {u"", u"", Printable, true},
        {u"", u"", Digits, true},
        // Printable: blank to tilde, both ends included, nothing around them.
        {u" !AZaz09~", u"", Printable, true},
        {u"   ", u"", Printable, true},
        {u"Ren\u00e9", u"", Printable, false},
        {u"a\u001f", u"", Printable, false},
        {u"a\u007f", u"", Printable, false},
        {u"a\nb", u"", Printable, false},
        {u"a\nb", u"", PrintableOrLineFeed, true},
        {u"a\r\nb", u"", PrintableOrLineFeed, false},
        {u"\u00e9", u"", PrintableOrLineFeed, false},
        {u"AZaz", u"", Letters, true},
        {u"a1", u"", Letters, false},
        {u"@", u"", Letters, false},
        {u"[", u"", Letters, false},
        {u"0123456789", u"", Digits, true},
        {u"1a", u"", Digits, false},
        {u"aZ09", u"", Alphanumeric, true},
        {u"a-b", u"", Alphanumeric, false},
        {u"a-b", u"-", Alphanumeric, true},
        // A class the rules do not know accepts everything.
        {u"\u00e9\u0001", u"", 5, true},
        {u"\u00e9\u0001", u"", -1, true},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(IsValidChars(text, QString::fromUtf16(c.extra), c.charClass), c.valid)
            << text.toStdString() << " class " << c.charClass;
    }
}

TEST(FieldRules, PhoneNumbersAndServerNamesFollowTheirRules)
{
    const struct
    {
        const char* text;
        bool phone;  // as a phone number
        bool server; // as a server name
    } cases[] = {
        {"*123#", true, false},   {"+81-3", false, false},      {"03:1=2-3", true, false},
        {"0 3", false, false},    {"192.168.0.1", false, true}, {"host-1.example", false, true},
        {"fe80::1", false, true}, {"my_server", false, false},  {"my server", false, false},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(IsValidChars(text, phoneNumberExtraChars(), Digits), c.phone) << c.text;
        EXPECT_EQ(IsValidChars(text, kServerNameExtraChars, Alphanumeric), c.server) << c.text;
    }
}

TEST(FieldRules, MailAddressesAreCheckedPartByPart)
{
    const struct
    {
        const char* address;
        bool valid;
    } cases[] = {
        {"", false},
        {"user", true},
        {"a@b", true},
        {"a_b+c@x-y.z", true},
        {"!#$%&'*+-/=?^_`{|}~@b", true},
        {"@b", false},
        {"a@", false},
        {"@", false},
        {"a@b@c", false},
        {"a..b@c", false},
        {".a@b", false},
        {"a.@b", false},
        {"a@.b", false},
        {"a@b.", false},
        {"a@b..c", false},
        {"a b@c", false},
        {"a@b c", false},
        {"a@b_c", false},
        {"a(b)@c", false},
        {"..", false},
        {"a.b.c@d.e", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsValidMailAddress(QString::fromLatin1(c.address)), c.valid) << c.address;
    EXPECT_FALSE(IsValidMailAddress(QStringLiteral("ren\u00e9@b")));
    EXPECT_FALSE(IsValidMailAddress(QStringLiteral("a@b\u00e9")));
}

TEST(FieldRules, PortsDependOnTheServerType)
{
    const struct
    {
        quint32 port;
        bool smb;
        bool ftp;
    } cases[] = {
        {0, false, false},   {20, false, false},    {21, false, true},
        {22, false, false},  {138, false, false},   {139, true, false},
        {140, false, false}, {444, false, false},   {445, true, false},
        {446, false, false}, {4999, false, false},  {5000, true, true},
        {65535, true, true}, {65536, false, false}, {std::numeric_limits<quint32>::max(), false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsValidPortNumber(c.port, CAdrMemberAioServer::kServerTypeSmb), c.smb) << c.port;
        EXPECT_EQ(IsValidPortNumber(c.port, CAdrMemberAioServer::kServerTypeFtp), c.ftp) << c.port;
    }
}

TEST(FieldRules, ShareNames)
{
    const struct
    {
        const char* name;
        bool valid;
    } cases[] = {
        {"SCAN$", true}, {"a.b", true},   {"a b", true},   {".a", true},   {"", false},
        {" a", false},   {"a ", false},   {" ", false},    {".", false},   {"...", false},
        {"a/b", false},  {"a+b", false},  {"a\"b", false}, {"a:b", false}, {"a|b", false},
        {"a<b", false},  {"a>b", false},  {"a;b", false},  {"a,b", false}, {"a*b", false},
        {"a?b", false},  {"a\\b", false}, {"a[b", false},  {"a]b", false}, {"a=b", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsValidShareName(QString::fromLatin1(c.name)), c.valid) << '"' << c.name << '"';
}

TEST(FieldRules, ControlCharactersAreRemovedAndCounted)
{
    const struct
    {
        const char16_t* text;
        const char16_t* cleaned;
        int removed;
    } cases[] = {
        {u"", u"", 0},
        {u"C:\\Scans", u"C:\\Scans", 0},
        {u"\u0001a\tb\nc\u001f\u007f", u"abc", 5},
        // The null character, the blank and what lies above the ASCII range stay.
        {u"a \u0080\u00e9", u"a \u0080\u00e9", 0},
    };
    for (const auto& c : cases) {
        QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(RemoveControlChars(text), c.removed);
        EXPECT_EQ(text, QString::fromUtf16(c.cleaned));
    }
    QString withNull(QStringLiteral("a"));
    withNull.append(QChar(0)).append(u'\u0002');
    EXPECT_EQ(RemoveControlChars(withNull), 1);
    EXPECT_EQ(withNull.size(), 2);
}

TEST(FieldRules, IdsAreReadFromTheirLeadingDigits)
{
    constexpr quint32 kMax = std::numeric_limits<quint32>::max();
    const struct
    {
        const char* text;
        quint32 value;
        bool inFaxRange; // 1 to 200
    } cases[] = {
        {"", 0, false},
        {"0", 0, false},
        {"000", 0, false},
        {"001", 1, true},
        {"200", 200, true},
        {"201", 201, false},
        {"12abc", 12, true},
        {"abc", 0, false},
        {"65535", 65535, false},
        {"4294967295", kMax, false},
        // Longer digit runs stay at the top instead of wrapping round into the range.
        {"4294967296", kMax, false},
        {"4294967297", kMax, false},
        {"18446744073709551617", kMax, false},
    };
    for (const auto& c : cases) {
        const quint32 value = readDecimal(QString::fromLatin1(c.text));
        EXPECT_EQ(value, c.value) << c.text;
        EXPECT_EQ(value >= 1 && value <= 200, c.inFaxRange) << c.text;
    }
}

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

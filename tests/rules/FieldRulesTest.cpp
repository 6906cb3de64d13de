// The field rules on their own: the character classes, mail addresses, ports, share names and ids.
#include "rules/FieldRules.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
const QString kServerNameExtraChars = QStringLiteral("-.:");
// With this type, ports follow the ftp column of the port table below. kSmbServerType comes from
// the rules header.
constexpr int kFtpServerType = 0;

TEST(FieldRules, CharacterClassesAcceptTheirCharactersAndTheExtras)
{
    // Each row gives a text, the extra characters allowed beside the class, the class and the
    // expected answer.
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
        // The class number is printed with the text so a failing row can be found.
        EXPECT_EQ(IsValidChars(text, QString::fromUtf16(c.extra), c.charClass), c.valid)
            << text.toStdString() << " class " << c.charClass;
    }
}

// As the rows show, the phone extras admit *, #, :, = and -, but refuse + and a blank.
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

// The rows show the rules. A text without @ passes. At most one @ is allowed, with both sides
// non-empty. Neither part may start, end or double a dot. The domain takes letters, digits, dots
// and hyphens only, while the local part also takes the listed specials.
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
    // Characters outside ASCII are refused on either side of the @.
    EXPECT_FALSE(IsValidMailAddress(QStringLiteral("ren\u00e9@b")));
    EXPECT_FALSE(IsValidMailAddress(QStringLiteral("a@b\u00e9")));
}

// The smb column accepts 139, 445 and 5000 to 65535. The ftp column accepts 21 and 5000 to 65535.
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
    // The quint32 maximum must be refused. Cut to 16 bits it would read as 65535, which both types
    // accept, so this row shows the full value is compared.
    for (const auto& c : cases) {
        EXPECT_EQ(IsValidPortNumber(c.port, kSmbServerType), c.smb) << c.port;
        EXPECT_EQ(IsValidPortNumber(c.port, kFtpServerType), c.ftp) << c.port;
    }
}

// The rows show that a dollar sign, an inner dot or an inner blank are accepted. Names that are
// empty, start or end with a blank, consist only of dots, or contain any listed punctuation are
// refused.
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

// readDecimal reads the leading run of digits and ignores the rest, so "12abc" gives 12 and "abc"
// gives 0.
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
        // The fax range is checked here on the value that was read: "001" reads 1 and is inside
        // the range, while "4294967296" stays at the maximum and is outside it.
        EXPECT_EQ(value >= 1 && value <= 200, c.inFaxRange) << c.text;
    }
}
} // namespace

/*
 * Tests Abif_Import and Abif_Export with files written the way other programs write them: CSV in
 * several encodings and column layouts, and vCards from version 2.1 to 4.0. They also cover
 * numbers turned into what the device dials, rows that cannot be used, the book's limit, and
 * export followed by import. The import takes its file and target from m_user, a ScriptedUser:
 * each test sets m_user.file and m_user.target first, and afterwards reads m_user.report. Results
 * are compared as lines of a record's fields joined by '|', such as name|number for the fax book.
 */
#include "ImportSupport.h"

#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace
{
// Gives the text in the named encoding, with a byte order mark in front when bom is true.
QByteArray encoded(const QString& text, QStringConverter::Encoding encoding, bool bom)
{
    QStringEncoder encoder(encoding,
                           bom ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
    return encoder.encode(text);
}

// One import case: a label for the trace, the file's bytes, the book to import into, and the lines
// expected from it.
struct CsvCase
{
    const char* what;
    QByteArray bytes;
    uint32_t target;
    QStringList expected;
};

class ImportTest : public ::testing::Test
{
protected:
    // Imports the bytes as a file into a fresh set; the result and the imported lines.
    int32_t import(const QByteArray& bytes, uint32_t target, QStringList& lines, uint32_t targets = 14)
    {
        // Abif_Import reads the file path and the target through m_user, so both are set before
        // the call.
        m_user.file = m_dir.filePath(QStringLiteral("import.txt"));
        m_user.target = target;
        EXPECT_TRUE(writeFileBytes(m_user.file, bytes));
        ScopedSet set;
        // A fresh set per call means lines hold only what this file brought in; targets is what
        // the user is offered, 14 unless a test narrows it.
        const int32_t result = Abif_Import(nullptr, u"", targets, set, 512);
        lines = importedLines(set, target);
        return result;
    }

    // Imports each case's file into its book: every one succeeds with the expected records.
    template <size_t N> void expectImported(const CsvCase (&cases)[N])
    {
        for (const CsvCase& file : cases) {
            SCOPED_TRACE(file.what);
            QStringList lines;
            EXPECT_EQ(ABIF_OK, import(file.bytes, file.target, lines));
            EXPECT_EQ(file.expected, lines);
        }
    }

    QTemporaryDir m_dir;
    ScopedSet m_set;
    ScriptedUser m_user;
};

// Each field holds a trap: accented letters beyond ASCII, a euro sign, and a quoted note with a
// line break, a comma and doubled quotes.
const QString kSample =
    QStringLiteral("Name,Fax,Company,Notes\r\n"
                   "Ren\u00e9 \u00c5berg,03-1234-5678,Caf\u00e9 \u20ac,\"two\r\nlines, \"\"quoted\"\"\"\r\n");

TEST_F(ImportTest, CsvInEveryEncodingAndCommonLayoutIsRead)
{
    // The quotes are undone and the CRLF inside the note is kept; the trailing 0 is the
    // communication mode, which the file does not give.
    const QStringList sampleLines = {
        QStringLiteral("Ren\u00e9 \u00c5berg|03-1234-5678|Caf\u00e9 \u20ac|two\r\nlines, \"quoted\"|0")};
    // The layouts show that columns are found by their header names: First Name and Last Name are
    // joined with a space, a Phone 2 typed Work Fax supplies the number, and "(03) 555.1234"
    // becomes 035551234.
    const CsvCase cases[] = {
        {"UTF-8 with BOM", encoded(kSample, QStringConverter::Utf8, true), ABIF_IMPORT_PCFAX, sampleLines},
        {"UTF-8 without BOM", encoded(kSample, QStringConverter::Utf8, false), ABIF_IMPORT_PCFAX,
         sampleLines},
        {"UTF-16LE with BOM", encoded(kSample, QStringConverter::Utf16LE, true), ABIF_IMPORT_PCFAX,
         sampleLines},
        {"UTF-16BE with BOM", encoded(kSample, QStringConverter::Utf16BE, true), ABIF_IMPORT_PCFAX,
         sampleLines},
        {"Windows-1252",
         QByteArray("Name,Fax,Company,Notes\r\nRen\xe9 \xc5"
                    "berg,03-1234-5678,Caf\xe9 \x80,\"two\r\n"
                    "lines, \"\"quoted\"\"\"\r\n"),
         ABIF_IMPORT_PCFAX, sampleLines},
        {"semicolons and LF only",
         QByteArray("Name;Fax Number\nA;1\nB;2\n"),
         ABIF_IMPORT_FAX,
         {QStringLiteral("A|1"), QStringLiteral("B|2")}},
        {"mail program layout",
         QByteArray(
             "First Name,Last Name,E-mail Address,Business Fax\r\nAnn,Lee,ann@example.org,(03) 555.1234\r\n"),
         ABIF_IMPORT_FAX,
         {QStringLiteral("Ann Lee|035551234")}},
        {"web address book layout",
         QByteArray("Name,Phone 1 - Type,Phone 1 - Value,Phone 2 - Type,Phone 2 - Value\r\n"
                    "Bo,Mobile,111,Work Fax,222\r\n"),
         ABIF_IMPORT_FAX,
         {QStringLiteral("Bo|222")}},
        {"e-mail book",
         QByteArray("Display Name,Primary Email\r\nCy,cy@example.org\r\n"),
         ABIF_IMPORT_EMAIL,
         {QStringLiteral("Cy|cy@example.org")}},
    };
    // Every case is imported into its own fresh set.
    expectImported(cases);
}

TEST_F(ImportTest, VCardsOfEveryVersionAreRead)
{
    // Folded lines continue after a line break and a space, a quoted-printable line ends in '=' to
    // continue, the escapes for comma, semicolon, newline and backslash are undone with the
    // newline becoming CRLF, and ORG keeps only its first part.
    const CsvCase cases[] = {
        {"2.1 with quoted-printable, charset and folding",
         QByteArray("BEGIN:VCARD\r\nVERSION:2.1\r\nN:Berg;Ren\xe9\r\n"
                    "TEL;WORK;FAX:03-\r\n 1234\r\nTEL;HOME:999\r\nORG;CHARSET=ISO-8859-1:Caf\xe9\r\n"
                    "NOTE;ENCODING=QUOTED-PRINTABLE;CHARSET=UTF-8:caf=C3=A9=0D=0A=\r\nsecond line\r\n"
                    "END:VCARD\r\n"),
         ABIF_IMPORT_PCFAX,
         {QStringLiteral("Ren\u00e9 Berg|03-1234|Caf\u00e9|caf\u00e9\r\nsecond line|0")}},
        {"3.0 with escapes and folding",
         QByteArray("BEGIN:VCARD\nVERSION:3.0\nFN:Ann\\, Lee\nTEL;TYPE=work,fax:0\n 12\nTEL;TYPE=voice:5\n"
                    "ORG:Acme\\; Co;Sales\nNOTE:a\\nb\\\\c\nEND:VCARD\n"),
         ABIF_IMPORT_PCFAX,
         {QStringLiteral("Ann, Lee|012|Acme; Co|a\r\nb\\c|0")}},
        {"4.0 with tel URI and preferred e-mail",
         QByteArray("BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Bo\r\nTEL;TYPE=\"fax,work\";VALUE=uri:tel:555-1\r\n"
                    "EMAIL:old@example.org\r\nEMAIL;PREF=1:bo@example.org\r\nEND:VCARD\r\n"),
         ABIF_IMPORT_EMAIL,
         {QStringLiteral("Bo|bo@example.org")}},
        {"several cards, a nested one ignored",
         QByteArray("BEGIN:VCARD\nVERSION:2.1\nFN:A\nTEL;FAX:1\nAGENT:\nBEGIN:VCARD\nFN:Agent\nTEL;FAX:9\n"
                    "END:VCARD\nEND:VCARD\nBEGIN:VCARD\nVERSION:3.0\nFN:B\nTEL:2\nEND:VCARD\n"),
         ABIF_IMPORT_FAX,
         {QStringLiteral("A|1"), QStringLiteral("B|2")}},
    };
    // In the last case the card nested under AGENT is not imported, and its fax 9 does not replace
    // A's 1.
    expectImported(cases);
}

TEST_F(ImportTest, UnusableRowsAreSkippedAndCounted)
{
    const QByteArray csv("Name,Fax Number,Communication Mode\r\n"
                         "ok,123,\r\n"
                         ",456,\r\n"            // no name
                         "no number,,\r\n"      // no number
                         "letters,030 FAX,\r\n" // not dialable
                         "mode,1,300\r\n"       // mode outside a byte
                         "\r\n"                 // blank line: no row at all
                         "open,\"1\r\n");       // unterminated quote
    QStringList lines;
    ASSERT_EQ(ABIF_OK, import(csv, ABIF_IMPORT_PCFAX, lines));
    // The row named ok has no company, note or mode, so empty fields follow its number and the
    // mode is 0.
    EXPECT_EQ(QStringList{QStringLiteral("ok|123|||0")}, lines);
    ASSERT_TRUE(m_user.report.has_value());
    // Six rows are read, since the blank line does not count: ok and five unusable ones, so 1 is
    // imported and 5 are skipped.
    EXPECT_EQ(6u, m_user.report->rowsRead);
    EXPECT_EQ(1u, m_user.report->rowsImported);
    EXPECT_EQ(5u, m_user.report->rowsSkipped);
    EXPECT_EQ(0u, m_user.report->rowsOverLimit);
}

// Contacts as other programs write them arrive as the device's rules allow: the name in ASCII (a
// German name as Germans spell it without umlauts), cut to its field or made of the address, and an address
// the device refuses skipped and counted.
TEST_F(ImportTest, RowsAreMadeToFitThePrintersRules)
{
    // 40 letters, 8 more than the 32 that the name field keeps.
    const QString name40 = QStringLiteral("Abcdefghij").repeated(4);
    const QString csv = QStringLiteral("Name,E-mail Address\r\n"
                                       "M\u00fcller,mueller@example.org\r\n")
                        + name40
                        + QStringLiteral(",long@example.org\r\n"
                                         ",jo.doe@example.org\r\n"
                                         "Bad,jo doe@example.org\r\n");
    QStringList lines;
    ASSERT_EQ(ABIF_OK, import(csv.toUtf8(), ABIF_IMPORT_EMAIL, lines));
    // Müller becomes Mueller, the 40-letter name is cut to 32, the nameless row takes the part of
    // its address before '@', and the address with a space is skipped.
    EXPECT_EQ((QStringList{QStringLiteral("Mueller|mueller@example.org"),
                           name40.left(32) + QStringLiteral("|long@example.org"),
                           QStringLiteral("jo.doe|jo.doe@example.org")}),
              lines);
    ASSERT_TRUE(m_user.report.has_value());
    EXPECT_EQ(4u, m_user.report->rowsRead);
    EXPECT_EQ(3u, m_user.report->rowsImported);
    EXPECT_EQ(1u, m_user.report->rowsSkipped);
}

struct NumberCase
{
    const char* what;
    QString number;
    QString expected; // empty: not usable, the contact is skipped
};

// Numbers as address books write them, and what the device is given to dial.
TEST_F(ImportTest, NumbersBecomeWhatTheDeviceDials)
{
    // The cases set out the rules. A '+' becomes the prefix 00, brackets, spaces, slashes and dots
    // are dropped, and '-' and the characters * # : = stay. A dash becomes '-' and full-width
    // forms count as their ASCII ones. The result may hold at most 50 characters: 00 plus 48
    // digits fits, 00 plus 49 does not.
    const NumberCase cases[] = {
        {"international form", QStringLiteral("+49 30 1234567"), QStringLiteral("0049301234567")},
        {"international form in brackets", QStringLiteral("(+49) 30-1234"), QStringLiteral("004930-1234")},
        {"area code in brackets", QStringLiteral("(030) 123-456"), QStringLiteral("030123-456")},
        {"slashes and dots", QStringLiteral("030/123.456"), QStringLiteral("030123456")},
        {"device characters kept", QStringLiteral("*12#:=-3"), QStringLiteral("*12#:=-3")},
        {"no-break space and en dash", QStringLiteral("030\u00a0123 \u2013 45"), QStringLiteral("030123-45")},
        {"full-width forms", QStringLiteral("\uff0b\uff18\uff11 \uff08\uff13\uff09\uff11\uff12\uff0d\uff13"),
         QStringLiteral("0081312-3")},
        {"longest number that fits", QStringLiteral("+") + QString(48, QLatin1Char('1')),
         QStringLiteral("00") + QString(48, QLatin1Char('1'))},
        {"too long once the prefix is dialled", QStringLiteral("+") + QString(49, QLatin1Char('1')),
         QString()},
        {"an extension is not dialled", QStringLiteral("+1 (555) 010-0199 ext. 12"), QString()},
        {"letters", QStringLiteral("0800 FLOWERS"), QString()},
        {"plus inside the number", QStringLiteral("030+1234"), QString()},
        {"a lone plus", QStringLiteral(" + "), QString()},
        {"only layout", QStringLiteral("( ) / ."), QString()},
        {"other separators", QStringLiteral("030,1234"), QString()},
    };
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The number is quoted, so a comma in it stays inside the field.
        QString csv = QStringLiteral("Name,Fax\r\nn,\"") + c.number + QStringLiteral("\"\r\n");
        // Both fax books must turn the number into the same string.
        for (const uint32_t target : {ABIF_IMPORT_FAX, ABIF_IMPORT_PCFAX}) {
            QStringList lines;
            ASSERT_EQ(ABIF_OK, import(csv.toUtf8(), target, lines));
            // A PC Fax line adds the empty company and note and the default mode.
            const QString rest = target == ABIF_IMPORT_PCFAX ? QStringLiteral("|||0") : QString();
            const QStringList expected =
                c.expected.isEmpty() ? QStringList() : QStringList{QStringLiteral("n|") + c.expected + rest};
            EXPECT_EQ(expected, lines) << target;
        }
    }
}

// The prefix is the user's setting: it must be digits the device dials, and a refused one leaves
// the one before in force.
TEST_F(ImportTest, InternationalPrefixIsTheSetOne)
{
    m_user.file = m_dir.filePath(QStringLiteral("plus.csv"));
    m_user.target = ABIF_IMPORT_FAX;
    ASSERT_TRUE(writeFileBytes(m_user.file, "Name,Fax\r\nn,+44 20 7946 0000\r\n"));
    // Empty, five zeros, a letter, a lone plus and an inner space are all refused, and so is null.
    for (const char16_t* refused : {u"", u"00000", u"0a", u"+", u"0 0"})
        EXPECT_EQ(ABIF_E_INVALID_ARGUMENT, ABIFData_SetInternationalPrefix(m_set, refused))
            << QString::fromUtf16(refused).toStdString();
    EXPECT_EQ(ABIF_E_INVALID_ARGUMENT, ABIFData_SetInternationalPrefix(m_set, nullptr));
    // m_set was never given a prefix, so 00 applies: +44 20 7946 0000 becomes 00442079460000.
    ASSERT_EQ(ABIF_OK, Abif_Import(nullptr, nullptr, 14, m_set, 512));
    EXPECT_EQ(QStringList{QStringLiteral("n|00442079460000")}, importedLines(m_set, ABIF_IMPORT_FAX));

    ScopedSet set;
    // With 0011 set, the same +44 number dials as 0011442079460000.
    ASSERT_EQ(ABIF_OK, ABIFData_SetInternationalPrefix(set, u"0011"));
    ASSERT_EQ(ABIF_OK, Abif_Import(nullptr, nullptr, 14, set, 512));
    EXPECT_EQ(QStringList{QStringLiteral("n|0011442079460000")}, importedLines(set, ABIF_IMPORT_FAX));
}

// A contact with several numbers: the fax books take its first fax number the device can dial,
// else its first other number the device can dial.
TEST_F(ImportTest, FirstDialableNumberOfTheRightKindIsTaken)
{
    // In the first CSV case Business Fax is read before Home Fax, so A's unusable ext. 5 gives way
    // to its Home Fax. B has no fax and falls back to its Business Phone, and C, with no number at
    // all, is left out.
    const CsvCase cases[] = {
        {"vCard: fax first",
         QByteArray("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:A\r\nTEL;TYPE=work,fax:+49 30 1\r\n"
                    "TEL;TYPE=voice:2\r\nEND:VCARD\r\n"),
         ABIF_IMPORT_FAX,
         {QStringLiteral("A|0049301")}},
        {"vCard: fax after other numbers",
         QByteArray("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:A\r\nTEL;TYPE=cell:+1 555 1\r\n"
                    "TEL;TYPE=home:2\r\nTEL;TYPE=fax:(030) 3\r\nEND:VCARD\r\n"),
         ABIF_IMPORT_FAX,
         {QStringLiteral("A|0303")}},
        {"vCard: no fax",
         QByteArray("BEGIN:VCARD\r\nVERSION:4.0\r\nFN:A\r\nTEL;TYPE=cell:ask at reception\r\n"
                    "TEL;VALUE=uri;TYPE=work:tel:+33-1-2\r\nEND:VCARD\r\n"),
         ABIF_IMPORT_FAX,
         {QStringLiteral("A|0033-1-2")}},
        {"vCard: unusable fax, then a usable one",
         QByteArray("BEGIN:VCARD\r\nVERSION:2.1\r\nFN:A\r\nTEL;HOME:5\r\nTEL;WORK;FAX:+1 555 0100 x7\r\n"
                    "TEL;HOME;FAX:+1 555 0101\r\nEND:VCARD\r\n"),
         ABIF_IMPORT_PCFAX,
         {QStringLiteral("A|0015550101|||0")}},
        {"vCard: no usable fax, a usable phone",
         QByteArray("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:A\r\nTEL;TYPE=fax:n/a\r\nTEL:+41 44 1\r\n"
                    "END:VCARD\r\n"),
         ABIF_IMPORT_FAX,
         {QStringLiteral("A|0041441")}},
        {"vCard: a later preferred fax",
         QByteArray("BEGIN:VCARD\r\nVERSION:4.0\r\nFN:A\r\nTEL;TYPE=fax:1\r\nTEL;TYPE=fax;PREF=1:2\r\n"
                    "END:VCARD\r\n"),
         ABIF_IMPORT_FAX,
         {QStringLiteral("A|2")}},
        {"vCard: nothing dialable",
         QByteArray("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:A\r\nTEL;TYPE=fax:none\r\nTEL:ext. 4\r\n"
                    "END:VCARD\r\n"),
         ABIF_IMPORT_FAX,
         {}},
        {"CSV: fax columns in their order, phones after them",
         QByteArray("Name,Business Phone,Business Fax,Home Fax\r\n"
                    "A,111,ext. 5,+49 40 2\r\n"
                    "B,+49 89 3,,\r\n"
                    "C,,,\r\n"),
         ABIF_IMPORT_FAX,
         {QStringLiteral("A|0049402"), QStringLiteral("B|0049893")}},
        {"CSV: numbered phones, the typed fax unusable",
         QByteArray("Name,Phone 1 - Type,Phone 1 - Value,Phone 2 - Type,Phone 2 - Value\r\n"
                    "A,Mobile,+49 171 1,Work Fax,n/a\r\n"
                    "B,Mobile,+49 171 2,Work Fax,+49 30 9\r\n"),
         ABIF_IMPORT_FAX,
         {QStringLiteral("A|00491711"), QStringLiteral("B|0049309")}},
    };
    expectImported(cases);
}

// A file far larger than the book: the rows that fit are stored, and every usable row beyond them
// is counted, so that the report tells how many the book had no room for.
TEST_F(ImportTest, RowsBeyondTheLimitOfTheBookAreCounted)
{
    // 20000 rows against a limit of 3 show that counting goes on past the limit while nothing more
    // is stored.
    constexpr int kRows = 20000;
    // The nameless first row is read and skipped but is not over the limit: 20001 read, 3
    // imported, 19998 skipped, 19997 over the limit.
    QByteArray csv("Name,Fax\r\n,no name\r\n");
    // The vCard file opens with a card without FN, the counterpart of the CSV's nameless row.
    QByteArray vCard("BEGIN:VCARD\r\nVERSION:3.0\r\nTEL;TYPE=fax:1\r\nEND:VCARD\r\n");
    for (int row = 0; row < kRows; ++row) {
        csv += QByteArray("n") + QByteArray::number(row) + ',' + QByteArray::number(row) + "\r\n";
        vCard += QByteArray("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:n") + QByteArray::number(row)
                 + "\r\nTEL;TYPE=fax:" + QByteArray::number(row) + "\r\nEND:VCARD\r\n";
    }
    for (const QByteArray& file : {csv, vCard}) {
        // The first 11 bytes are enough to tell the two files apart in the trace.
        SCOPED_TRACE(file.left(11).toStdString());
        m_user.file = m_dir.filePath(QStringLiteral("many.txt"));
        m_user.target = ABIF_IMPORT_FAX;
        ASSERT_TRUE(writeFileBytes(m_user.file, file));
        ScopedSet set;
        // A fax book limit of 3 keeps n0, n1 and n2.
        ASSERT_EQ(ABIF_OK, ABIFData_SetLimit_Fax(set, 3));
        ASSERT_EQ(ABIF_OK, Abif_Import(nullptr, nullptr, 14, set, 512));
        EXPECT_EQ((QStringList{QStringLiteral("n0|0"), QStringLiteral("n1|1"), QStringLiteral("n2|2")}),
                  importedLines(set, ABIF_IMPORT_FAX));
        ASSERT_TRUE(m_user.report.has_value());
        EXPECT_EQ(kRows + 1u, m_user.report->rowsRead); // the unusable first row and every contact
        EXPECT_EQ(3u, m_user.report->rowsImported);
        EXPECT_EQ(kRows - 3u + 1u, m_user.report->rowsSkipped);
        EXPECT_EQ(kRows - 3u, m_user.report->rowsOverLimit);
    }
}

TEST_F(ImportTest, RefusalsAndFailuresGiveTheirResults)
{
    QStringList lines;
    // With cancel set, the import ends as cancelled, and offeredTargets shows that the user was
    // offered the targets value 2.
    m_user.cancel = true;
    EXPECT_EQ(ABIF_E_CANCELLED, import("Name,Fax\r\na,1\r\n", ABIF_IMPORT_PCFAX, lines, 2));
    EXPECT_EQ(2u, m_user.offeredTargets);
    m_user.cancel = false;
    // Choosing a target outside those offered is refused.
    EXPECT_EQ(ABIF_E_INVALID_ARGUMENT, import("Name,Fax\r\na,1\r\n", ABIF_IMPORT_FAX, lines, 2));
    // A header with no known column, an empty file and bytes that are not text are each refused as
    // corrupt.
    EXPECT_EQ(ABIF_E_CORRUPT, import("just,some,columns\r\n1,2,3\r\n", ABIF_IMPORT_PCFAX, lines));
    EXPECT_EQ(ABIF_E_CORRUPT, import("", ABIF_IMPORT_PCFAX, lines));
    EXPECT_EQ(ABIF_E_CORRUPT, import(QByteArray("\x00\x01\x02\xff", 4), ABIF_IMPORT_PCFAX, lines));
    // A file that does not exist gives a read error, not a corrupt one.
    m_user.file = m_dir.filePath(QStringLiteral("missing.csv"));
    EXPECT_EQ(ABIF_E_READ, Abif_Import(nullptr, nullptr, 14, m_set, 512));
    Abif_SetUiHooks(nullptr);
    // With the hooks removed, the import ends as cancelled.
    EXPECT_EQ(ABIF_E_CANCELLED, Abif_Import(nullptr, nullptr, 14, m_set, 512));
}

// An export kind, the import target that reads the file back, and the header line that the file
// must start with.
struct ExportCase
{
    uint32_t kind;
    uint32_t target;
    QByteArray csvHeader;
};

// Export, then import of the same file: every text the books hold comes back unchanged (the
// printer's books hold printable ASCII names only).
TEST_F(ImportTest, ExportedEntriesImportBackUnchanged)
{
    // The long name, number and note, together with the 64-character company, mean that any cut on
    // the way out or back would show.
    const QString longNote =
        QStringLiteral("line\r\n\"quoted\", ; \u6f22\u5b57").leftJustified(254, QLatin1Char('n'));
    std::array<AbifMyFaxRecord, 2> pcFax = {
        makeMyFax(1, QStringLiteral("\u00c5sa, \"A\"").leftJustified(32, QLatin1Char('x')),
                  QStringLiteral("0123456789").repeated(5), longNote),
        makeMyFax(2, QStringLiteral("B"))};
    abif::writeText(pcFax[0].bytes, ABIF_MYFAX_COMPANY, ABIF_MYFAX_COMPANY_CHARS,
                    QStringLiteral("\u00e9").repeated(64));
    // Communication mode 3 must survive, rather than fall back to the 0 that an absent column
    // gives.
    pcFax[0].bytes[ABIF_MYFAX_COMM_MODE] = 3;
    AbifFaxRecord fax{};
    abif::writeText(fax.bytes, ABIF_FAX_NAME, ABIF_FAX_NAME_CHARS, QStringLiteral("Fax; \"e\", ~"));
    abif::writeText(fax.bytes, ABIF_FAX_NUMBER, ABIF_FAX_NUMBER_CHARS, QStringLiteral("*12#:=-3"));
    AbifEMailRecord mail{};
    abif::writeText(mail.bytes, ABIF_EMAIL_NAME, ABIF_EMAIL_NAME_CHARS, QStringLiteral("Mail"));
    abif::writeText(mail.bytes, ABIF_EMAIL_ADDRESS, ABIF_EMAIL_ADDRESS_CHARS,
                    QStringLiteral("a.b+c@example.org"));
    ASSERT_EQ(ABIF_OK, ABIFData_Add_MyFax(m_set, 2, pcFax.data()));
    ASSERT_EQ(ABIF_OK, ABIFData_Add_Fax(m_set, 1, &fax));
    ASSERT_EQ(ABIF_OK, ABIFData_Add_EMail(m_set, 1, &mail));

    // Each header starts with the UTF-8 byte order mark and quotes every column name.
    const ExportCase cases[] = {
        {ABIF_EXPORT_PCFAX, ABIF_IMPORT_PCFAX,
         "\xEF\xBB\xBF\"Name\",\"Fax Number\",\"Company\",\"Note\",\"Communication Mode\"\r\n"},
        {ABIF_EXPORT_FAX, ABIF_IMPORT_FAX, "\xEF\xBB\xBF\"Name\",\"Fax Number\"\r\n"},
        {ABIF_EXPORT_EMAIL, ABIF_IMPORT_EMAIL, "\xEF\xBB\xBF\"Name\",\"E-mail Address\"\r\n"},
    };
    for (const ExportCase& exported : cases) {
        SCOPED_TRACE(exported.kind);
        const QString file = m_dir.filePath(QStringLiteral("export.csv"));
        // Each case writes over the same export.csv.
        ASSERT_EQ(ABIF_OK, Abif_Export(text16(file).c_str(), exported.kind, m_set, 0));
        EXPECT_TRUE(fileBytes(file).startsWith(exported.csvHeader));
        QStringList lines;
        ASSERT_EQ(ABIF_OK, import(fileBytes(file), exported.target, lines));
        // The lines imported from the file must equal the lines read straight from m_set.
        EXPECT_EQ(importedLines(m_set, exported.target), lines);
    }
    // An export kind of 8 is refused.
    EXPECT_EQ(ABIF_E_INVALID_ARGUMENT,
              Abif_Export(text16(m_dir.filePath(QStringLiteral("x.csv"))).c_str(), 8, m_set, 0));
}
} // namespace

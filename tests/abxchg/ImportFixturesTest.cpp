// Export files of other programs and other printer makers, imported with the preview accepted as
// it opens: the contacts a person expects arrive in each book, and nothing that is no contact.
#include "ImportSupport.h"

#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{
// Language id passed to Abif_Initialize before every test, so the code page cases below show how
// files are read by a program set to English.
constexpr uint32_t kEnglish = 1033;
// The three book flags are ORed into every Abif_Import call; each case picks one of them as the
// target that importedLines reads back.
constexpr uint32_t kPcFax = ABIF_IMPORT_PCFAX;
constexpr uint32_t kFax = ABIF_IMPORT_FAX;
constexpr uint32_t kEMail = ABIF_IMPORT_EMAIL;

// Converts a UTF-8 literal into the named encoding, with a byte order mark first when asked. A
// character the encoding cannot hold fails an EXPECT naming the encoding, but the bytes are still
// returned and the case still runs.
QByteArray encoded(const char* utf8, const char* encoding, bool byteOrderMark = false)
{
    QStringEncoder encoder(encoding, byteOrderMark ? QStringConverter::Flag::WriteBom
                                                   : QStringConverter::Flag::Default);
    const QByteArray bytes = encoder.encode(QString::fromUtf8(utf8));
    EXPECT_FALSE(encoder.hasError()) << encoding;
    return bytes;
}

QByteArray titled(const char* emailTitle)
{
    return QByteArray("Name,") + emailTitle + "\r\nAnna Berg,anna@example.com\r\n";
}

// A web mail export: 61 columns, the addresses in several of them.
QByteArray webMailExport()
{
    // Column indexes: First Name 0, Last Name 1, Display Name 2, Nickname 3, E-mail Address 4,
    // Home Email 5, Work Email 6, Other Email 7, Business Fax 8. PreviewTellsHowTheFileWasRead
    // expects e-mail columns 7, 6 and 4 for the three rows.
    QStringList titles{
        QStringLiteral("First Name"), QStringLiteral("Last Name"),      QStringLiteral("Display Name"),
        QStringLiteral("Nickname"),   QStringLiteral("E-mail Address"), QStringLiteral("Home Email"),
        QStringLiteral("Work Email"), QStringLiteral("Other Email"),    QStringLiteral("Business Fax")};
    // The padding titles take the list's current size, so they run from "Custom Field 9" to
    // "Custom Field 60".
    while (titles.size() < 61)
        titles.append(QStringLiteral("Custom Field %1").arg(titles.size()));
    // Pads each record with empty fields to the header's width, so every line has 61 fields.
    // Values are joined with bare commas and never quoted, so none of them may contain a comma.
    const auto row = [&](const QStringList& values) {
        QStringList fields = values;
        while (fields.size() < titles.size())
            fields.append(QString());
        return fields.join(QLatin1Char(',')) + QStringLiteral("\r\n");
    };
    // Anna has only Other Email. Bob has Home and Work Email plus a fax, and Cleo has E-mail
    // Address and Home Email. The expected results pick Work over Home for Bob and E-mail Address
    // over Home for Cleo. Only Bob reaches the fax book.
    return (row(titles)
            + row({QStringLiteral("Anna"),
                   QStringLiteral("Berg"),
                   QStringLiteral("Anna Berg"),
                   QStringLiteral("Ann"),
                   {},
                   {},
                   {},
                   QStringLiteral("anna@example.com")})
            + row({QStringLiteral("Bob"),
                   QStringLiteral("Stone"),
                   QStringLiteral("Bob Stone"),
                   {},
                   {},
                   QStringLiteral("bob@home.example"),
                   QStringLiteral("bob@work.example"),
                   {},
                   QStringLiteral("+49 40 7654321")})
            + row({QStringLiteral("Cleo"),
                   {},
                   {},
                   {},
                   QStringLiteral("cleo@example.org"),
                   QStringLiteral("cleo@home.example")}))
        .toUtf8();
}

// The first column holds a record type: "header" on the title line and "data" on each contact.
// Bob's fax is empty, so the fax case expects only Anna, her "+49 30 1234567" stored as
// "0049301234567".
const char kVendorRecordTypes[] = "header,name,mail-address,fax-number,search-string\r\n"
                                  "data,Anna Berg,anna@example.com,+49 30 1234567,ANNA\r\n"
                                  "data,Bob Stone,bob@example.net,,BOB\r\n";

const char kVendorTabs[] = "@Ver406\tAddressBook\tUTF-16LE\t2024\r\n"
                           "#Abbreviate\t2000\r\n"
                           "AbbrNo\tName\tFax Number\tMail Address\tSearch String\r\n"
                           "1\tAnna Berg\t0301234567\tanna@example.com\tA\r\n"
                           "2\tCarl Dahl\t0309876543\t\tC\r\n";

// There is no header, and separators mix tabs with comma and space. Carl's fax field is empty, so
// the PC Fax case lists only Anna and Bob, with the spaces gone from their numbers.
const char kHeaderless[] = "Anna Berg\tanna@example.com\t030 1234567\r\n"
                           "Bob Stone, bob@example.net, 040 7654321\r\n"
                           "Carl Dahl\tcarl@example.org\t\r\n";

// Each CJK fixture has four rows so there is enough text for the code page to be told without a
// byte order mark. The cases encode it to GBK, Shift_JIS or EUC-KR.
const char kChinese[] = "姓名,传真,电子邮件地址\r\n"
                        "王小明,010-12345678,wang@example.cn\r\n"
                        "李华,021-87654321,li@example.cn\r\n"
                        "张伟,020-11223344,zhang@example.cn\r\n"
                        "刘洋,0755-5566778,liu@example.cn\r\n";
const char kJapanese[] = "名前,ファックス,電子メール アドレス\r\n"
                         "山田太郎,03-1234-5678,yamada@example.jp\r\n"
                         "佐藤花子,06-8765-4321,sato@example.jp\r\n"
                         "鈴木一郎,052-111-2222,suzuki@example.jp\r\n"
                         "高橋美咲,011-333-4444,takahashi@example.jp\r\n";
const char kKorean[] = "이름,팩스,전자 메일 주소\r\n"
                       "김민수,02-123-4567,kim@example.kr\r\n"
                       "이영희,031-765-4321,lee@example.kr\r\n"
                       "박지훈,051-222-3333,park@example.kr\r\n"
                       "최수진,053-444-5555,choi@example.kr\r\n";

// Recipients are separated by ";" and ",", and one quoted display name holds a comma. Bare
// addresses are expected to get their local part as the name ("bob", "carl").
const char kRecipients[] =
    "Anna Berg <anna@example.com>; \"Weiss, Otto\" <otto@example.org>, bob@example.net\r\n"
    "carl@example.org\r\n";

// This holds three vCards of versions 3.0, 2.1 and 4.0. Bob's first EMAIL value has no "@" and is
// passed over for the second one, which has unusual parameters. Cleo's address carries an "item1."
// group prefix. Only Anna has a fax.
const char kVCards[] =
    "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Anna Berg\r\nEMAIL;TYPE=INTERNET,HOME:anna@example.com\r\n"
    "TEL;TYPE=FAX:030 1234567\r\nEND:VCARD\r\n"
    "BEGIN:VCARD\r\nVERSION:2.1\r\nFN:Bob Stone\r\nEMAIL;X-WORK:Bob at work\r\n"
    "EMAIL;X-Custom(CHARSET=UTF-8,ENCODING=QUOTED-PRINTABLE,Arbeit):bob@example.net\r\nEND:VCARD\r\n"
    "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Cleo\r\nitem1.EMAIL;TYPE=x-private:cleo@example.org\r\n"
    "END:VCARD\r\n";

// Comment lines and a blank line come before the header. The objectclass column decides the record
// kind: "email" rows reach the e-mail book, the "fax" row reaches the fax book, and the "group"
// row reaches neither.
const char kVendorObjectClasses[] =
    "# Address Book CSV export\r\n"
    "# CharSet: UTF-8\r\n"
    "# Version: 2\r\n"
    "\r\n"
    "objectclass,cn,cnread,cnshort,mailaddress,dialdata,uri\r\n"
    "email,\"John Smith\",\"John Smith\",\"John\",\"john.smith@example.com\",,\r\n"
    "email,\"Eva Lund\",\"Eva Lund\",\"Eva\",\"eva.lund@example.org\",,\r\n"
    "fax,\"Acme Sales\",\"Acme Sales\",\"Acme\",,\"0311112222\",\r\n"
    "group,\"Team\",\"Team\",\"Team\",,,\r\n";

// One parameterised import. The "what" field is never used in test names, which come from the
// index.
struct FixtureCase
{
    const char* what;
    QByteArray file;
    uint32_t target;
    // Each entry reads "name|address" for the e-mail and fax books, and "name|number|||0" for PC
    // Fax in the cases shown.
    QStringList expected; // as importedLines gives them
};

QStringList lines(std::initializer_list<const char*> utf8)
{
    QStringList result;
    for (const char* line : utf8)
        result.append(QString::fromUtf8(line));
    return result;
}

// The expected lines show numbers normalised per book: a leading "+49" becomes "0049" for fax, and
// spaces are dropped. In "recipients in a cell", the Team row gives one contact per listed
// recipient, named from the list. Cleo's row keeps the Name column rather than the display name in
// the cell. "Jürgen Müller" and "Groß" become "Juergen Mueller" and "Gross".
const FixtureCase kFixtureCases[] = {
    // Titles in several spellings and languages, and printer makers' exports.
    {"Mail Address", titled("Mail Address"), kEMail, lines({"Anna Berg|anna@example.com"})},
    {"mail-address", titled("mail-address"), kEMail, lines({"Anna Berg|anna@example.com"})},
    {"E-mail 1 - Value", titled("E-mail 1 - Value"), kEMail, lines({"Anna Berg|anna@example.com"})},
    {"Primary Email", titled("Primary Email"), kEMail, lines({"Anna Berg|anna@example.com"})},
    {"E-Mail-Adresse", titled("E-Mail-Adresse"), kEMail, lines({"Anna Berg|anna@example.com"})},
    {"Japanese title", titled("電子メール アドレス"), kEMail, lines({"Anna Berg|anna@example.com"})},
    {"Home Email", titled("Home Email"), kEMail, lines({"Anna Berg|anna@example.com"})},
    {"Courriel", titled("Courriel"), kEMail, lines({"Anna Berg|anna@example.com"})},
    {"record type column, e-mail", kVendorRecordTypes, kEMail,
     lines({"Anna Berg|anna@example.com", "Bob Stone|bob@example.net"})},
    {"record type column, fax", kVendorRecordTypes, kFax, lines({"Anna Berg|0049301234567"})},
    {"UTF-16 with tabs and a banner, e-mail", encoded(kVendorTabs, "UTF-16LE", true), kEMail,
     lines({"Anna Berg|anna@example.com"})},
    {"UTF-16 with tabs and a banner, fax", encoded(kVendorTabs, "UTF-16LE", true), kFax,
     lines({"Anna Berg|0301234567", "Carl Dahl|0309876543"})},
    {"UTF-16 without a byte order mark", encoded(kVendorTabs, "UTF-16LE"), kEMail,
     lines({"Anna Berg|anna@example.com"})},
    // Many e-mail columns: the first address in the order of preference.
    {"web mail, e-mail", webMailExport(), kEMail,
     lines({"Anna Berg|anna@example.com", "Bob Stone|bob@work.example", "Cleo|cleo@example.org"})},
    {"web mail, fax", webMailExport(), kFax, lines({"Bob Stone|0049407654321"})},
    // No header: the columns told by their content.
    {"no header, e-mail", kHeaderless, kEMail,
     lines({"Anna Berg|anna@example.com", "Bob Stone|bob@example.net", "Carl Dahl|carl@example.org"})},
    {"no header, PC Fax", kHeaderless, kPcFax,
     lines({"Anna Berg|0301234567|||0", "Bob Stone|0407654321|||0"})},
    // Code pages without a byte order mark, read by a program in English.
    {"GBK", encoded(kChinese, "GBK"), kPcFax,
     lines({"王小明|010-12345678|||0", "李华|021-87654321|||0", "张伟|020-11223344|||0",
            "刘洋|0755-5566778|||0"})},
    {"Shift_JIS", encoded(kJapanese, "Shift_JIS"), kPcFax,
     lines({"山田太郎|03-1234-5678|||0", "佐藤花子|06-8765-4321|||0", "鈴木一郎|052-111-2222|||0",
            "高橋美咲|011-333-4444|||0"})},
    {"EUC-KR", encoded(kKorean, "EUC-KR"), kPcFax,
     lines({"김민수|02-123-4567|||0", "이영희|031-765-4321|||0", "박지훈|051-222-3333|||0",
            "최수진|053-444-5555|||0"})},
    // Lists of recipients, in a text file and in a CSV cell.
    {"recipients", kRecipients, kEMail,
     lines({"Anna Berg|anna@example.com", "Weiss, Otto|otto@example.org", "bob|bob@example.net",
            "carl|carl@example.org"})},
    {"recipients in a cell",
     "Name,E-mail\r\nTeam,\"Anna Berg <anna@example.com>; bob@example.net\"\r\n"
     "Cleo,Cleo Park <cleo@example.org>\r\n",
     kEMail, lines({"Anna Berg|anna@example.com", "bob|bob@example.net", "Cleo|cleo@example.org"})},
    // vCards with typed addresses: the first usable, whatever its type.
    {"vCards, e-mail", kVCards, kEMail,
     lines({"Anna Berg|anna@example.com", "Bob Stone|bob@example.net", "Cleo|cleo@example.org"})},
    {"vCards, fax", kVCards, kFax, lines({"Anna Berg|0301234567"})},
    // A record type first, values that are no addresses in it: never stored as contacts.
    {"object classes, e-mail", kVendorObjectClasses, kEMail,
     lines({"John Smith|john.smith@example.com", "Eva Lund|eva.lund@example.org"})},
    {"object classes, fax", kVendorObjectClasses, kFax, lines({"Acme Sales|0311112222"})},
    // German names are spelt as Germans write them without umlauts.
    {"German names", "Name,E-Mail-Adresse\r\nJürgen Müller,jm@example.de\r\nGroß,g@example.de\r\n", kEMail,
     lines({"Juergen Mueller|jm@example.de", "Gross|g@example.de"})},
};

// Each test gets a fresh temporary directory and ScriptedUser, and SetUp initialises the library
// for English before every case.
class ImportFixturesTest : public testing::TestWithParam<FixtureCase>
{
protected:
    void SetUp() override { Abif_Initialize(kEnglish); }

    QTemporaryDir m_dir;
    ScriptedUser m_user{true};
};

// Writes the case's bytes to a file, points the scripted user at that file and the target book,
// imports with all three books offered, then compares what the target book holds.
TEST_P(ImportFixturesTest, ExpectedContactsArriveWithThePreviewAsItOpens)
{
    const FixtureCase& c = GetParam();
    m_user.file = m_dir.filePath(QStringLiteral("export.txt"));
    m_user.target = c.target;
    // ASSERT stops the case if the fixture file cannot be written, so the import never runs
    // against a missing file.
    ASSERT_TRUE(writeFileBytes(m_user.file, c.file));
    // The set receives the imported contacts and is read back by importedLines.
    ScopedSet set;
    ASSERT_EQ(ABIF_OK, Abif_Import(nullptr, nullptr, kPcFax | kFax | kEMail, set, 512));
    // Comparing the joined strings prints both lists whole when they differ.
    EXPECT_EQ(c.expected.join(u'\n').toStdString(), importedLines(set, c.target).join(u'\n').toStdString());
}

// Names are "case0", "case1" and so on by index, since the "what" texts contain spaces and
// punctuation that test names cannot hold.
INSTANTIATE_TEST_SUITE_P(Exports, ImportFixturesTest, testing::ValuesIn(kFixtureCases),
                         [](const testing::TestParamInfo<FixtureCase>& info) {
                             return "case" + std::to_string(info.index);
                         });

// This fixture adds a review callback, which gets the preview handle before the import goes ahead,
// so a test can change mappings and read what the preview shows.
class ImportReviewChoicesTest : public testing::Test
{
protected:
    void SetUp() override { Abif_Initialize(kEnglish); }

    // Imports the file into the book with the review given; the stored lines.
    QStringList importReviewed(const QByteArray& file, uint32_t target,
                               const std::function<void(AbifImportPreviewHandle)>& review)
    {
        // Every call in one test rewrites the same export.csv in the same directory. The callback
        // is replaced each time.
        m_user.file = m_dir.filePath(QStringLiteral("export.csv"));
        m_user.target = target;
        m_user.review = review;
        // EXPECT rather than ASSERT, because ASSERT macros can only be used in functions returning
        // void and this one returns the stored lines.
        EXPECT_TRUE(writeFileBytes(m_user.file, file));
        ScopedSet set;
        EXPECT_EQ(ABIF_OK, Abif_Import(nullptr, nullptr, kPcFax | kFax | kEMail, set, 512));
        return importedLines(set, target);
    }

    QTemporaryDir m_dir;
    ScriptedUser m_user{true};
};

// Whatever the user maps, a value without "@" never becomes an address: what is stored passes
// the verdict the preview shows.
TEST_F(ImportReviewChoicesTest, NoMappingStoresWhatIsNoAddress)
{
    // Columns 0 to 3 are objectclass, cn, cnread and cnshort. None of their values holds "@", so
    // whichever one is mapped to e-mail, nothing may be imported.
    for (const int32_t column : {0, 1, 2, 3}) {
        SCOPED_TRACE(column);
        // This is filled inside the callback and checked after Abif_Import returns.
        std::vector<AbifImportPreviewRow> shown;
        const QStringList stored =
            importReviewed(kVendorObjectClasses, kEMail, [&](AbifImportPreviewHandle preview) {
                // Column 4 is mailaddress. Ignoring it leaves the chosen column as the only e-mail
                // source.
                ASSERT_EQ(ABIF_OK, AbifImportPreview_SetColumnField(preview, 4, ABIF_FIELD_IGNORED));
                ASSERT_EQ(ABIF_OK, AbifImportPreview_SetColumnField(preview, column, ABIF_FIELD_EMAIL));
                AbifImportLayout layout{};
                ASSERT_EQ(ABIF_OK, AbifImportPreview_GetLayout(preview, &layout));
                // The preview counts no importable rows once the only e-mail column holds no
                // addresses.
                EXPECT_EQ(0, layout.rowsToImport);
                // Resized to rowCount before GetRow writes each entry by index.
                shown.resize(static_cast<size_t>(layout.rowCount));
                for (int32_t row = 0; row < layout.rowCount; ++row)
                    ASSERT_EQ(ABIF_OK,
                              AbifImportPreview_GetRow(preview, row, &shown[static_cast<size_t>(row)]));
            });
        EXPECT_EQ(QStringList(), stored);
        // Every row the preview showed must carry a skip reason. The row's line number is printed
        // when one does not.
        for (const AbifImportPreviewRow& row : shown)
            EXPECT_NE(ABIF_SKIP_NONE, row.skipReason) << row.line;
    }
}

// The preview tells where an address came from, that columns were told by their content, and
// offers both spellings of umlauts.
TEST_F(ImportReviewChoicesTest, PreviewTellsHowTheFileWasRead)
{
    std::vector<int32_t> emailColumns;
    uint32_t reading = 0;
    importReviewed(webMailExport(), kEMail, [&](AbifImportPreviewHandle preview) {
        ASSERT_EQ(ABIF_OK, AbifImportPreview_GetReading(preview, &reading));
        for (int32_t row = 0; row < 3; ++row) {
            // -2 is a sentinel, so a call that succeeds without writing the column would show in
            // the result.
            int32_t column = -2;
            ASSERT_EQ(ABIF_OK, AbifImportPreview_GetEmailColumn(preview, row, &column));
            emailColumns.push_back(column);
        }
        int32_t column = 0;
        // The web mail export has only three data rows, so row 3 is out of range.
        EXPECT_EQ(ABIF_E_INVALID_ARGUMENT, AbifImportPreview_GetEmailColumn(preview, 3, &column));
    });
    // The web mail header is recognised, so the reading does not report fields told from content.
    EXPECT_EQ(0u, reading & ABIF_READING_FIELDS_FROM_CONTENT);
    EXPECT_EQ((std::vector<int32_t>{7, 6, 4}), emailColumns); // Other Email, Work Email, E-mail Address

    importReviewed(kHeaderless, kEMail, [&](AbifImportPreviewHandle preview) {
        ASSERT_EQ(ABIF_OK, AbifImportPreview_GetReading(preview, &reading));
    });
    // A headerless file does report fields told from content.
    EXPECT_NE(0u, reading & ABIF_READING_FIELDS_FROM_CONTENT);

    // By default the preview offers the German spelling, as the fixture case with "Juergen
    // Mueller" shows. SetUmlauts(0) clears the flag, and the stored name then drops the marks,
    // giving "Jurgen Muller". A value of 2 is rejected.
    const QByteArray german("Name,E-Mail-Adresse\r\nJürgen Müller,jm@example.de\r\n");
    EXPECT_EQ(QStringList{QStringLiteral("Jurgen Muller|jm@example.de")},
              importReviewed(german, kEMail, [&](AbifImportPreviewHandle preview) {
                  ASSERT_EQ(ABIF_OK, AbifImportPreview_GetReading(preview, &reading));
                  EXPECT_NE(0u, reading & ABIF_READING_GERMAN_UMLAUTS);
                  ASSERT_EQ(ABIF_OK, AbifImportPreview_SetUmlauts(preview, 0));
                  ASSERT_EQ(ABIF_OK, AbifImportPreview_GetReading(preview, &reading));
                  EXPECT_EQ(0u, reading & ABIF_READING_GERMAN_UMLAUTS);
                  EXPECT_EQ(ABIF_E_INVALID_ARGUMENT, AbifImportPreview_SetUmlauts(preview, 2));
              }));
    // SetUmlauts(1) forces the German spelling on a name whose reading was not checked: "ü"
    // becomes "ue" and "Ø" becomes "O".
    EXPECT_EQ(QStringList{QStringLiteral("Mueller Orsted|mo@example.dk")},
              importReviewed("Name,E-mail\r\nMüller Ørsted,mo@example.dk\r\n", kEMail,
                             [&](AbifImportPreviewHandle preview) {
                                 ASSERT_EQ(ABIF_OK, AbifImportPreview_SetUmlauts(preview, 1));
                             }));
}
} // namespace

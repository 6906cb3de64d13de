// How import files are read: their encoding, delimiter, header and columns as detected and as the
// user chooses them, and the rows they give, over small files as the common exports write them.
#include "abxchg/ImportLayout.h"

#include <QStringEncoder>

#include "support/CaseName.h"

#include <gtest/gtest.h>

namespace
{
// Language ids passed to detectImportLayout. Several cases use one whose code page differs from
// the file's, to show detection does not depend on the language alone.
constexpr uint32_t kEnglish = 1033;
constexpr uint32_t kGerman = 1031;
constexpr uint32_t kJapanese = 1041;
constexpr uint32_t kSimplifiedChinese = 2052;
constexpr uint32_t kKorean = 1042;

// Unlike the helper in the fixture tests, this one never writes a byte order mark. The BOM case
// prepends its own.
QByteArray encoded(const char* utf8, const char* encoding)
{
    QStringEncoder encoder(encoding);
    const QByteArray bytes = encoder.encode(QString::fromUtf8(utf8));
    EXPECT_FALSE(encoder.hasError()) << encoding;
    return bytes;
}

// A row as "line|name|given|family|fax numbers|other numbers|e-mail|company|note", with
// "|damaged" after it when the reader could not take it apart.
QString summary(const ImportRow& row)
{
    QStringList emails;
    for (const ImportEmail& email : row.emails)
        emails.append(email.address);
    // The first part is the record's starting line in the file, not its index. A quoted field
    // spanning two lines pushes the next record's number up by one.
    QStringList parts{QString::number(row.line),
                      row.name,
                      row.givenName,
                      row.familyName,
                      row.faxNumbers.join(u'/'),
                      row.phoneNumbers.join(u'/'),
                      emails.join(u'/'),
                      row.company,
                      row.note};
    // A damaged row still carries whatever fields were read before the fault, as the LDIF "Cut"
    // row shows with its name and fax.
    if (row.damaged)
        parts.append(QStringLiteral("damaged"));
    return parts.join(u'|');
}

// One file with the layout detectImportLayout should find for it and the rows readImportRows
// should then give.
struct LayoutCase
{
    const char* what;
    QByteArray file;
    uint32_t languageId;
    ImportChoices choices;
    uint32_t format;
    QByteArray encoding;
    bool encodingFromFile;
    // Compared only for CSV, and only when the format is CSV.
    char delimiter; // CSV only
    // This is the header's record index: 0 for a first-line header, 2 when two lines come before
    // it, and -1 when there is no header.
    int headerRecord;
    // This is false when a header record exists but its titles are unknown. Such a file then waits
    // for the user's mapping.
    bool headerRecognised;
    const char* titles; // '|'-separated; nullptr: not checked
    std::vector<const char*> rows;
};

// Fields are given by column index, and the list may be longer than the file's columns.
ImportChoices fieldsChosen(std::vector<uint32_t> fields)
{
    ImportChoices choices;
    choices.columnFields = std::move(fields);
    return choices;
}

// A delimiter of 0 leaves the choice unset, so detection picks the delimiter.
ImportChoices encodingChosen(const char* encoding, char delimiter = 0)
{
    ImportChoices choices;
    choices.encoding = encoding;
    if (delimiter != 0)
        choices.delimiter = QLatin1Char(delimiter);
    return choices;
}

// The header holds given name, family name, company, fax and e-mail.
const char kJapaneseOutlook[] = "名,姓,会社名,勤務先ファックス,電子メール アドレス\r\n"
                                "太郎,山田,山田商事,03-1234-5678,taro@example.jp\r\n";
const char kJapaneseRow[] = "2||太郎|山田|03-1234-5678||taro@example.jp|山田商事|";
// No header: the number and address columns must be told from their values.
const char kHeaderless[] = "Ann Lee,0301234567,ann@example.org\r\nBo,+49 30 7654321,bo@example.org\r\n";

const LayoutCase kLayoutCases[] = {
    {"German Outlook: semicolons, Windows-1252 umlauts",
     encoded("Vorname;Weitere Vornamen;Nachname;Firma;Fax geschäftlich;Telefon geschäftlich;"
             "E-Mail-Adresse;Notizen\r\n"
             "Jürgen;Karl;Müller;Bäckerei Groß;+49 30 1234567;030 555;jm@example.de;\"Öffnungszeiten:\r\n"
             "Mo–Fr\"\r\nAnna;;Schäfer;;;0301;as@example.de;\r\n",
             "windows-1252"),
     kGerman,
     {},
     ABIF_FORMAT_CSV,
     "windows-1252",
     false,
     ';',
     0,
     true,
     nullptr,
     {"2||Jürgen Karl|Müller|+49 30 1234567|030 555|jm@example.de|Bäckerei Groß|Öffnungszeiten:\r\nMo–Fr",
      "4||Anna|Schäfer||0301|as@example.de||"}},
    {"Japanese Outlook in Shift_JIS, Japanese program",
     encoded(kJapaneseOutlook, "Shift_JIS"),
     kJapanese,
     {},
     ABIF_FORMAT_CSV,
     "Shift_JIS",
     false,
     ',',
     0,
     true,
     nullptr,
     {kJapaneseRow}},
    {"Japanese Outlook in UTF-8, Japanese program",
     kJapaneseOutlook,
     kJapanese,
     {},
     ABIF_FORMAT_CSV,
     "UTF-8",
     false,
     ',',
     0,
     true,
     nullptr,
     {kJapaneseRow}},
    {"Shift_JIS chosen by the user of an English program",
     encoded(kJapaneseOutlook, "Shift_JIS"),
     kEnglish,
     encodingChosen("Shift_JIS"),
     ABIF_FORMAT_CSV,
     "Shift_JIS",
     false,
     ',',
     0,
     true,
     nullptr,
     {kJapaneseRow}},
    {"Simplified Chinese Outlook in GBK",
     encoded("名字,姓氏,公司,传真,电子邮件地址\r\n伟,王,华为,010-12345678,wang@example.cn\r\n", "GBK"),
     kSimplifiedChinese,
     {},
     ABIF_FORMAT_CSV,
     "GBK",
     false,
     ',',
     0,
     true,
     nullptr,
     {"2||伟|王|010-12345678||wang@example.cn|华为|"}},
    {"Korean Outlook in CP949",
     encoded("이름,성,회사,팩스,전자 메일 주소\r\n민수,김,삼성,02-123-4567,kim@example.kr\r\n",
             "windows-949"),
     kKorean,
     {},
     ABIF_FORMAT_CSV,
     "windows-949",
     false,
     ',',
     0,
     true,
     nullptr,
     {"2||민수|김|02-123-4567||kim@example.kr|삼성|"}},
    {"Google: numbered phones typed as fax or not",
     "Name,Given Name,Family Name,Phone 1 - Type,Phone 1 - Value,Phone 2 - Type,Phone 2 - Value,"
     "E-mail 1 - Type,E-mail 1 - Value\r\nAnn Lee,Ann,Lee,Mobile,111,Work Fax,222,* Home,ann@example.org\r\n",
     kEnglish,
     {},
     ABIF_FORMAT_CSV,
     "UTF-8",
     false,
     ',',
     0,
     true,
     nullptr,
     {"2|Ann Lee|Ann|Lee|222|111|ann@example.org||"}},
    {"Thunderbird",
     "First Name,Last Name,Display Name,Nickname,Primary Email,Secondary Email,Work Phone,Home Phone,"
     "Fax Number\nBo,Berg,Bo Berg,,bo@example.org,b@example.org,555-1,555-2,555-3\n",
     kEnglish,
     {},
     ABIF_FORMAT_CSV,
     "UTF-8",
     false,
     ',',
     0,
     true,
     nullptr,
     {"2|Bo Berg|Bo|Berg|555-3|555-1/555-2|bo@example.org/b@example.org||"}},
    {"printer vendor's export: a comment and a title line before a tab-separated header",
     "# Address book export\r\nQuillon Address Book\r\nIndex\tDestination Name\tFurigana\tFax No.\t"
     "E-mail Address\r\n001\tAcme\tアクメ\t0311112222\tinfo@acme.example\r\n",
     kEnglish,
     {},
     ABIF_FORMAT_CSV,
     "UTF-8",
     false,
     '\t',
     2,
     true,
     "Index|Destination Name|Furigana|Fax No.|E-mail Address",
     {"4|Acme|||0311112222||info@acme.example||"}},
    {"no header: the columns told by their content",
     kHeaderless,
     kEnglish,
     {},
     ABIF_FORMAT_CSV,
     "UTF-8",
     false,
     ',',
     -1,
     false,
     "Column 1|Column 2|Column 3",
     {"1|Ann Lee|||0301234567||ann@example.org||", "2|Bo|||+49 30 7654321||bo@example.org||"}},
    {"unknown titles, nothing the content tells: the columns wait for the user",
     "Ann,Berlin,12\r\nBo,Paris,7\r\n",
     kEnglish,
     {},
     ABIF_FORMAT_CSV,
     "UTF-8",
     false,
     ',',
     0,
     false,
     "Ann|Berlin|12",
     {"2||||||||"}},
    {"no header, tabs in some lines and commas in others",
     "Ann Lee\tann@example.org\r\nBo Berg, bo@example.org\r\n\"Weiss, Otto\"\totto@example.org\r\n",
     kEnglish,
     {},
     ABIF_FORMAT_CSV,
     "UTF-8",
     false,
     '\t',
     -1,
     false,
     "Column 1|Column 2",
     {"1|Ann Lee|||||ann@example.org||", "2|Bo Berg|||||bo@example.org||",
      "3|Weiss, Otto|||||otto@example.org||"}},
    {"Shift_JIS without a byte order mark, English program",
     encoded(kJapaneseOutlook, "Shift_JIS")
         + encoded("花子,佐藤,佐藤商店,06-8765-4321,sato@example.jp\r\n", "Shift_JIS"),
     kEnglish,
     {},
     ABIF_FORMAT_CSV,
     "Shift_JIS",
     false,
     ',',
     0,
     true,
     nullptr,
     {kJapaneseRow, "3||花子|佐藤|06-8765-4321||sato@example.jp|佐藤商店|"}},
    {"GBK without a byte order mark, English program",
     encoded("名字,姓氏,公司,传真,电子邮件地址\r\n伟,王,华为技术,010-12345678,wang@example.cn\r\n"
             "华,李,中国银行,021-87654321,li@example.cn\r\n",
             "GBK"),
     kEnglish,
     {},
     ABIF_FORMAT_CSV,
     "GBK",
     false,
     ',',
     0,
     true,
     nullptr,
     {"2||伟|王|010-12345678||wang@example.cn|华为技术|", "3||华|李|021-87654321||li@example.cn|中国银行|"}},
    {"EUC-KR without a byte order mark, English program",
     encoded("이름,성,회사,팩스,전자 메일 주소\r\n민수,김,삼성전자,02-123-4567,kim@example.kr\r\n"
             "영희,이,현대자동차,031-765-4321,lee@example.kr\r\n",
             "EUC-KR"),
     kEnglish,
     {},
     ABIF_FORMAT_CSV,
     "windows-949",
     false,
     ',',
     0,
     true,
     nullptr,
     {"2||민수|김|02-123-4567||kim@example.kr|삼성전자|",
      "3||영희|이|031-765-4321||lee@example.kr|현대자동차|"}},
    {"UTF-16LE without a byte order mark",
     encoded("Name\tFax\r\nRenée\t1\r\n", "UTF-16LE"),
     kEnglish,
     {},
     ABIF_FORMAT_CSV,
     "UTF-16LE",
     false,
     '\t',
     0,
     true,
     nullptr,
     {"2|Renée|||1||||"}},
    {"a list of recipients",
     "Anna Berg <anna@example.com>; \"Weiss, Otto\" <otto@example.org>,\r\n bob@example.net\r\n",
     kEnglish,
     {},
     ABIF_FORMAT_RECIPIENTS,
     "UTF-8",
     false,
     0,
     -1,
     false,
     nullptr,
     {"1|Anna Berg|||||anna@example.com||", "1|Weiss, Otto|||||otto@example.org||",
      "2||||||bob@example.net||"}},
    {"no header, mapped by the user (more fields chosen than there are columns)",
     kHeaderless,
     kEnglish,
     fieldsChosen(
         {ABIF_FIELD_NAME, ABIF_FIELD_FAX_NUMBER, ABIF_FIELD_EMAIL, ABIF_FIELD_NOTE, ABIF_FIELD_NOTE}),
     ABIF_FORMAT_CSV,
     "UTF-8",
     false,
     ',',
     -1,
     false,
     "Column 1|Column 2|Column 3",
     {"1|Ann Lee|||0301234567||ann@example.org||", "2|Bo|||+49 30 7654321||bo@example.org||"}},
    {"unknown header titles, an empty one among them",
     "Wer,,Wo\r\nAnn,x,Berlin\r\n",
     kEnglish,
     fieldsChosen({ABIF_FIELD_NAME}),
     ABIF_FORMAT_CSV,
     "UTF-8",
     false,
     ',',
     0,
     false,
     "Wer|Column 2|Wo",
     {"2|Ann|||||||"}},
    {"a chosen delimiter over the detected one",
     "Name,Fax;Note\r\nA,1;x\r\n",
     kEnglish,
     encodingChosen("UTF-8", ';'),
     ABIF_FORMAT_CSV,
     "UTF-8",
     false,
     ';',
     0,
     true,
     "Name,Fax|Note",
     {"2||||||||x"}},
    {"UTF-16LE with a byte order mark",
     QByteArray("\xFF\xFE", 2) + encoded("Name\tFax\r\nRenée\t1\r\n", "UTF-16LE"),
     kKorean,
     {},
     ABIF_FORMAT_CSV,
     "UTF-16LE",
     true,
     '\t',
     0,
     true,
     nullptr,
     {"2|Renée|||1||||"}},
    {"an encoding name no decoder knows reads as Western European",
     "Name,Fax\r\nRen\xE9,1\r\n",
     kEnglish,
     encodingChosen("no-such-encoding"),
     ABIF_FORMAT_CSV,
     "no-such-encoding",
     false,
     ',',
     0,
     true,
     nullptr,
     {"2|René|||1||||"}},
    {"vCard 2.1 with a Shift_JIS CHARSET in a Western European program",
     "BEGIN:VCARD\r\nVERSION:2.1\r\nN;CHARSET=SHIFT_JIS:" + encoded("山田;太郎", "Shift_JIS")
         + "\r\nORG:Caf\xE9\r\nTEL;WORK;FAX:03-1\r\nEND:VCARD\r\n",
     kEnglish,
     {},
     ABIF_FORMAT_VCARD,
     "windows-1252",
     false,
     0,
     -1,
     false,
     nullptr,
     {"1||太郎|山田|03-1|||Café|"}},
    {"LDIF with base64, folding, comments, options and a change record",
     "version: 1\n\n# exported\ndn: cn=Ann Lee,mail=ann@example.org\nobjectclass: person\ngivenName: Ann\n"
     "sn: Lee\ncn: Ann\n  Lee\nmail: ann@example.org\nfacsimileTelephoneNumber: +49 30 1234567\n"
     "telephoneNumber: 555\nmobile: 556\nphoto:< file:///tmp/ann.jpg\n\n"
     "dn: cn=Gone\nchangetype: delete\n\n"
     "DN:: Y249TcO8bGxlcg==\r\nCN:: TcO8bGxl\r\n cg==\r\nDescription;lang-de: lange\r\n  Notiz\r\n"
     "o: Acme\r\nfax: 1\r\n\r\n"
     "dn: cn=Cut\ncn: Cut\nnote:: !!!\nfax: 2",
     kJapanese,
     {},
     ABIF_FORMAT_LDIF,
     "UTF-8",
     true,
     0,
     -1,
     false,
     nullptr,
     {"4|Ann Lee|Ann|Lee|+49 30 1234567|555/556|ann@example.org||", "19|Müller|||1|||Acme|lange Notiz",
      "27|Cut|||2|||||damaged"}},
};

class ImportLayoutTest : public testing::TestWithParam<LayoutCase>
{};

// Detection runs first, then reading with the detected layout. For CSV, titles and fields must
// always be the same length, even when the user chose more fields than there are columns.
TEST_P(ImportLayoutTest, FileIsReadAsItsLayoutSays)
{
    const LayoutCase& c = GetParam();
    const ImportLayout layout = detectImportLayout(c.file, c.choices, c.languageId);
    EXPECT_EQ(c.format, layout.format);
    EXPECT_EQ(c.encoding, layout.encoding);
    EXPECT_EQ(c.encodingFromFile, layout.encodingFromFile);
    if (c.format == ABIF_FORMAT_CSV) {
        EXPECT_EQ(QChar(QLatin1Char(c.delimiter)), layout.delimiter);
        EXPECT_EQ(c.headerRecord, layout.headerRecord);
        EXPECT_EQ(c.headerRecognised, layout.headerRecognised);
        EXPECT_EQ(layout.columnTitles.size(), static_cast<qsizetype>(layout.columnFields.size()));
    }
    if (c.titles) {
        EXPECT_EQ(c.titles, layout.columnTitles.join(u'|').toStdString());
    }

    QStringList rows;
    // The callback collects every row and returns true for each.
    EXPECT_EQ(ABIF_OK, readImportRows(c.file, layout, [&rows](const ImportRow& row) {
                  rows.append(summary(row));
                  return true;
              }));
    QStringList expected;
    for (const char* row : c.rows)
        expected.append(QString::fromUtf8(row));
    EXPECT_EQ(expected.join(u'\n').toStdString(), rows.join(u'\n').toStdString());
}

// Test names are derived from each case's description by caseNameOf.
INSTANTIATE_TEST_SUITE_P(Files, ImportLayoutTest, testing::ValuesIn(kLayoutCases),
                         [](const testing::TestParamInfo<LayoutCase>& info) {
                             return caseNameOf(info.param.what);
                         });

// Whether the user must map the columns before anything can be imported.
TEST(ImportLayoutMappingTest, OnlyColumnsOfContactsMakeAFileImportable)
{
    struct Case
    {
        const char* what;
        QByteArray file;
        ImportChoices choices;
        bool importable;
    };
    // A header can be recognised yet hold no contact columns, as "Index,Company,Notes" shows.
    // vCard and LDIF files count as importable from their format alone.
    const Case cases[] = {
        {"a known header", "Name,Fax\r\nA,1\r\n", {}, true},
        {"a header of known columns of no use", "Index,Company,Notes\r\n1,Acme,x\r\n", {}, false},
        {"no header, columns told by their content", kHeaderless, {}, true},
        {"no header, nothing the content tells", "Ann,Berlin\r\nBo,Paris\r\n", {}, false},
        {"no header, a column mapped to an e-mail address", kHeaderless,
         fieldsChosen({0, 0, ABIF_FIELD_EMAIL}), true},
        {"a vCard", "BEGIN:VCARD\r\nEND:VCARD\r\n", {}, true},
        {"LDIF", "version: 1\r\n", {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each layout is detected for English and checked only for whether it has contact columns.
        EXPECT_EQ(c.importable, layoutHasContactColumns(detectImportLayout(c.file, c.choices, kEnglish)));
    }
}

// Files that are not what their layout says.
TEST(ImportLayoutMappingTest, FilesNotOfTheLayoutsFormatAreRefused)
{
    // Only the encoding and format are set on this layout. The CSV text must be refused by the
    // vCard and LDIF readers.
    ImportLayout layout;
    layout.encoding = "UTF-8";
    for (const uint32_t format : {ABIF_FORMAT_VCARD, ABIF_FORMAT_LDIF}) {
        layout.format = format;
        int rows = 0;
        // The callback counts each row it is given and returns true. The count must stay at zero,
        // so a refused file delivers no partial rows.
        EXPECT_EQ(ABIF_E_CORRUPT, readImportRows("Name,Fax\r\nA,1\r\n", layout,
                                                 [&rows](const ImportRow&) { return ++rows > 0; }))
            << format;
        EXPECT_EQ(0, rows);
    }
}
} // namespace

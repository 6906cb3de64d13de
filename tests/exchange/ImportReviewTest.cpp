/*
 * Drives CAdrInputOutput::Import end to end against a file written to a temporary folder, with a
 * ScriptedExchangeUi in place of the dialogs. The fixture puts the file path and target book on
 * the scripted interface, and Import reads the file. The m_onReview callback then gets the
 * ImportPreviewSession, where it can read rows or change delimiter, column fields and encoding
 * before the import goes on. The tests check what the interface records (the reviewed layout and
 * the summary) and what lands in the CAdrData maps. A parameterised suite runs sample exports
 * through the same fixture and compares the stored lines.
 */
#include "exchange/AdrInputOutput.h"
#include "exchange/ImportPreviewSession.h"
#include "model/AdrData.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"
#include "support/ScriptedExchangeUi.h"

#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>

#include "support/CaseName.h"

#include <gtest/gtest.h>

namespace
{
// Passed to every Import; the expectations below show a leading + coming out as these digits, so
// +49 30 1234567 is stored as 0049301234567.
const QString kPrefix = QStringLiteral("00");

// An import reviewed through the interface library's preview, as the program's dialog does it.
class ImportReviewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Stops the test if no temporary folder could be made, since every import writes its file
        // there.
        ASSERT_TRUE(dir.isValid());
        // Built per test with language id 1033; RealExportsTest replaces it with its case's
        // language before importing.
        exchange = std::make_unique<CAdrInputOutput>(1033, &ui);
    }

    // Imports the bytes into the book of a fresh CAdrData, the fax book holding room for limitFax.
    ResultCode import(const QByteArray& bytes, ExchangeBook book, int limitFax = 200)
    {
        // Each call overwrites the same contacts.csv, so only the latest bytes are ever read.
        const QString path = dir.filePath(QStringLiteral("contacts.csv"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        file.close();
        // The scripted interface hands this path and book to Import as if the user had chosen
        // them.
        ui.m_importFile = path;
        ui.m_importBook = book;
        // Seeded and passed by reference into Import; its value afterwards is not checked here.
        ExchangeBook importedKind = ExchangeBook::PcFax;
        return exchange->Import(&data, true, false, 500, limitFax, 100, kPrefix, importedKind);
    }

    QStringList faxNames() const
    {
        QStringList names;
        // Walks ids 1 to 200 in order, so names come out in id order rather than file order, and
        // ids with no entry are passed over.
        for (quint16 id = 1; id <= 200; ++id) {
            if (const CAdrMemberAioFax* entry = data.faxEntryMap().Lookup(id))
                names << entry->GetName() + QLatin1Char('|') + entry->getPhoneNumber();
        }
        return names;
    }

    QTemporaryDir dir;
    ScriptedExchangeUi ui;
    std::unique_ptr<CAdrInputOutput> exchange;
    CAdrData data;
};

// Four data rows after a header: a number in international form, a row with no fax number, one
// with an unusable mail address, and one that will not fit once the fax book has room for only
// two.
const QByteArray kContacts("Name,Fax Number,E-mail Address\r\n"
                           "Anna,+49 30 1234567,anna@example.com\r\n"
                           "Bert,,bert@example.com\r\n"
                           "Cleo,0301,not an address\r\n"
                           "Dora,0302,dora@example.com\r\n");

TEST_F(ImportReviewTest, TheReviewShowsEveryRowWithWhatItStoresOrWhyNot)
{
    QList<ImportPreviewRow> rows;
    // Runs while the review is open; copying every row here captures the preview as it was shown.
    ui.m_onReview = [&rows](ImportPreviewSession& session) {
        for (int i = 0; i < session.layout().rowCount; ++i)
            rows << session.row(i);
    };
    // A fax limit of 2 means Dora, the fourth row, finds the book already full.
    ASSERT_EQ(ResultCode::Ok, import(kContacts, ExchangeBook::Fax, 2));

    ASSERT_TRUE(ui.m_reviewedLayout.has_value());
    const ImportPreviewLayout& layout = *ui.m_reviewedLayout;
    EXPECT_EQ(ImportFormat::Csv, layout.format);
    EXPECT_EQ(ExchangeBook::Fax, layout.book);
    EXPECT_EQ(QChar(u','), layout.delimiter);
    // rowCount counts every data row and rowsToImport only those that will be stored. Bert has no
    // number and Dora is over the limit, so 4 rows leave 2.
    EXPECT_EQ(4, layout.rowCount);
    EXPECT_EQ(2, layout.rowsToImport);
    EXPECT_EQ(
        (QStringList{QStringLiteral("Name"), QStringLiteral("Fax Number"), QStringLiteral("E-mail Address")}),
        layout.columnTitles);
    // The header titles are matched to fields without any choice being made in the review.
    EXPECT_EQ((QList<ImportField>{ImportField::Name, ImportField::FaxNumber, ImportField::EMail}),
              layout.columnFields);

    struct Expected
    {
        int line;
        ImportSkipReason reason;
        const char* stored; // "name|number" when stored
        bool numberConverted;
    };
    const Expected expected[] = {
        {2, ImportSkipReason::None, "Anna|0049301234567", true},
        {3, ImportSkipReason::NoNumber, "", false},
        {4, ImportSkipReason::None, "Cleo|0301", false},
        {5, ImportSkipReason::BookFull, "", false}, // the book had room for two
    };
    ASSERT_EQ(4, rows.size());
    for (int i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(expected[i].line, rows[i].line);
        EXPECT_EQ(expected[i].reason, rows[i].skipReason);
        if (expected[i].reason == ImportSkipReason::None) {
            EXPECT_EQ(QString::fromUtf8(expected[i].stored),
                      rows[i].name + QLatin1Char('|') + rows[i].number);
        }
        // changes is a bit set; only the NumberConverted bit is tested.
        EXPECT_EQ(expected[i].numberConverted, (rows[i].changes & NumberConverted) != 0);
    }
    // fileNumbers keeps the raw text even when the stored number was converted.
    EXPECT_EQ(QStringLiteral("+49 30 1234567"), rows[0].fileNumbers) << "the file's number, unchanged";

    // Only the two stored rows reach the fax map.
    EXPECT_EQ((QStringList{QStringLiteral("Anna|0049301234567"), QStringLiteral("Cleo|0301")}), faxNames());
    ASSERT_TRUE(ui.m_importSummary.has_value());
    EXPECT_EQ(2, ui.m_importSummary->rowsImported);
    // rowsSkipped counts Bert and Dora, while rowsOverLimit counts only Dora.
    EXPECT_EQ(2, ui.m_importSummary->rowsSkipped);
    EXPECT_EQ(1, ui.m_importSummary->rowsOverLimit);
    // The summary kept on the exchange object lists each skipped row with its line, name and a
    // reason text from the string table, so reasons compare against loadString for the matching
    // id.
    const QList<SkippedImportRow>& skipped = exchange->lastImportSummary().skippedRows;
    ASSERT_EQ(2, skipped.size());
    EXPECT_EQ(3, skipped[0].line);
    EXPECT_EQ(QStringLiteral("Bert"), skipped[0].name);
    EXPECT_EQ(loadString(IDS_SKIP_NO_NUMBER), skipped[0].reason);
    EXPECT_EQ(loadString(IDS_SKIP_BOOK_FULL), skipped[1].reason);
}

TEST_F(ImportReviewTest, CancelStoresNothing)
{
    // Declining the review must return Cancelled, leave the book empty and produce no summary.
    ui.m_acceptReview = false;
    EXPECT_EQ(ResultCode::Cancelled, import(kContacts, ExchangeBook::Fax));
    EXPECT_TRUE(data.faxEntryMap().isEmpty());
    EXPECT_FALSE(ui.m_importSummary.has_value());
}

TEST_F(ImportReviewTest, ChoicesReadTheFileAgain)
{
    // Semicolons, and a column the header does not name: the user picks both.
    const QByteArray file(
        "Name;Telefax;Mail\r\nAnna;0301;anna@example.com\r\nBert;0302;bert@example.com\r\n");
    ImportPreviewLayout afterChoices;
    // Each setter rereads the file, so the layout fetched after setDelimiter already splits on
    // semicolons into three columns.
    ui.m_onReview = [&afterChoices](ImportPreviewSession& session) {
        EXPECT_TRUE(session.setDelimiter(QChar(u';')));
        const ImportPreviewLayout layout = session.layout();
        // An ASSERT inside the lambda returns only from the lambda, so the test's own checks after
        // Import still run.
        ASSERT_EQ(3, layout.columnTitles.size());
        // Telefax is not a title the reader maps by itself, so column 1 is assigned here.
        EXPECT_TRUE(session.setColumnField(1, ImportField::FaxNumber));
        // Column indexes start at 0; with three columns, 3 is out of range and refused.
        EXPECT_FALSE(session.setColumnField(3, ImportField::FaxNumber)) << "no such column";
        EXPECT_FALSE(session.setEncoding(QStringLiteral("no-such-encoding")));
        // A pipe is refused as a delimiter and the semicolon stays, as afterChoices shows.
        EXPECT_FALSE(session.setDelimiter(QChar(u'|')));
        afterChoices = session.layout();
    };
    ASSERT_EQ(ResultCode::Ok, import(file, ExchangeBook::Fax));
    EXPECT_EQ(QChar(u';'), afterChoices.delimiter);
    EXPECT_EQ(ImportField::FaxNumber, afterChoices.columnFields.value(1));
    // Both rows become importable only once column 1 is named as the fax number.
    EXPECT_EQ(2, afterChoices.rowsToImport);
    EXPECT_EQ((QStringList{QStringLiteral("Anna|0301"), QStringLiteral("Bert|0302")}), faxNames());
}

TEST_F(ImportReviewTest, AnotherEncodingRenamesTheRows)
{
    // "Jürgen" in Windows-1252, which is also valid Latin-1 but not UTF-8.
    const QByteArray file("Name,Fax Number\r\nJ\xFCrgen,0301\r\n");
    QStringList names;
    ui.m_onReview = [&names](ImportPreviewSession& session) {
        // Before any choice the byte 0xFC already reads as ü, so the first decoding is not strict
        // UTF-8.
        names << session.row(0).fileName;
        // The same byte under ISO-8859-7 decodes to U+03CC, so changing the encoding rereads the
        // file and renames row 0.
        EXPECT_TRUE(session.setEncoding(QStringLiteral("ISO-8859-7")));
        EXPECT_EQ(QStringLiteral("ISO-8859-7"), session.layout().encoding);
        names << session.row(0).fileName;
    };
    ASSERT_EQ(ResultCode::Ok, import(file, ExchangeBook::PcFax));
    EXPECT_EQ((QStringList{QStringLiteral("J\u00FCrgen"), QStringLiteral("J\u03CCrgen")}), names);
}

TEST_F(ImportReviewTest, SkippedRowsAreSavedAsCsvThatSpreadsheetsReadSafely)
{
    const QString path = dir.filePath(QStringLiteral("skipped.csv"));
    // One name holds a comma and quotes, the other starts with an equals sign.
    const QList<SkippedImportRow> rows{{3, QStringLiteral("Bert, Jr. \"B\""), QStringLiteral("No number")},
                                       {7, QStringLiteral("=cmd|' /C calc'!A0"), QStringLiteral("No name")}};
    ASSERT_TRUE(writeSkippedRowsCsv(path, rows));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The file must begin with the UTF-8 byte order mark.
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF")) << "marked as UTF-8 for spreadsheets";
    // Lines end in CRLF and the first is a header, so two rows give three lines.
    const QStringList lines = QString::fromUtf8(bytes).split(QLatin1String("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(3, lines.size());
    // The line number is written bare, text fields are quoted, and inner quotes are doubled.
    EXPECT_EQ(QStringLiteral("3,\"Bert, Jr. \"\"B\"\"\",\"No number\""), lines[1]);
    // A leading = gets an apostrophe inside the quotes, so a spreadsheet shows the text rather
    // than evaluating it.
    EXPECT_EQ(QStringLiteral("7,\"'=cmd|' /C calc'!A0\",\"No name\""), lines[2])
        << "kept as text, never a formula";
    // A target folder that does not exist makes the write return false.
    EXPECT_FALSE(writeSkippedRowsCsv(dir.filePath(QStringLiteral("missing/skipped.csv")), rows));
}
} // namespace

namespace
{
// Returns the text in the named encoding, used to build input bytes that are not UTF-8.
QByteArray encodedAs(const char* encoding, const QString& text)
{
    QStringEncoder encoder(encoding);
    return encoder.encode(text);
}

// The files people bring, read in the program's language, into a book: what arrives in it.
struct RealExport
{
    const char* what;
    // Given to the CAdrInputOutput constructor; the Shift_JIS case uses 1041 so its bytes are read
    // in that code page.
    quint32 languageId;
    QByteArray bytes;
    ExchangeBook book;
    QStringList stored; // "name|number" or "name|address", in file order
};

// Reuses the import fixture and adds a reader for whichever book the case targets.
class RealExportsTest : public ImportReviewTest, public ::testing::WithParamInterface<RealExport>
{
protected:
    QStringList storedLines() const
    {
        QStringList lines;
        // Mail entries are read from ids 1 to 100; every other book goes through faxNames.
        if (GetParam().book == ExchangeBook::EMail) {
            for (quint16 id = 1; id <= 100; ++id) {
                if (const CAdrMemberAioEmail* entry = data.mailEntryMap().Lookup(id))
                    lines << entry->GetName() + QLatin1Char('|') + entry->getMailAddress();
            }
            return lines;
        }
        return faxNames();
    }
};

TEST_P(RealExportsTest, EveryUsableContactArrives)
{
    // Replaces the exchange made in SetUp, so the file is read in the case's language.
    exchange = std::make_unique<CAdrInputOutput>(GetParam().languageId, &ui);
    ASSERT_EQ(ResultCode::Ok, import(GetParam().bytes, GetParam().book));
    EXPECT_EQ(GetParam().stored, storedLines());
}

// The expected lines follow these rules. A fax-typed vCard number wins over a cell number, and a
// card with only a cell number still stores it. Umlauts and ß become ue and ss, and given and
// family names join given first. Spaces and brackets drop from numbers while hyphens stay. A mail
// address without @ is not stored, and lines before the header are passed over.
const RealExport kRealExports[] = {
    {"a phone's vCard export, numbers in international form",
     1033,
     QByteArray(
         "BEGIN:VCARD\r\nVERSION:3.0\r\nN:M\xC3\xBCller;J\xC3\xBCrgen;;;\r\nFN:J\xC3\xBCrgen "
         "M\xC3\xBCller\r\n"
         "TEL;TYPE=CELL:+49 171 2345678\r\nTEL;TYPE=WORK,FAX:+49 (30) 123-4567\r\nEND:VCARD\r\n"
         "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Lee;Ann;;;\r\nTEL;TYPE=CELL:+1 (555) 010-2000\r\nEND:VCARD\r\n"),
     ExchangeBook::Fax,
     {QStringLiteral("Juergen Mueller|004930123-4567"), QStringLiteral("Ann Lee|001555010-2000")}},
    {"a German Outlook export: semicolons, Windows-1252, given and family names apart",
     1033,
     QByteArray("Vorname;Nachname;Firma;Fax gesch\xE4"
                "ftlich;E-Mail-Adresse\r\n"
                "Hans;Wei\xDF;Acme GmbH;030 1234567;hans@example.de\r\n"
                "Petra;Sch\xF6n;;;petra(at)example.de\r\n"),
     ExchangeBook::EMail,
     {QStringLiteral("Hans Weiss|hans@example.de")}},
    {"a Japanese Outlook export in Shift_JIS, read in the Japanese code page",
     1041,
     encodedAs("Shift_JIS",
               QStringLiteral("姓,名,会社名,勤務先ファックス\r\nYamada,Taro,株式会社,03-1234-5678\r\n")),
     ExchangeBook::Fax,
     {QStringLiteral("Taro Yamada|03-1234-5678")}},
    {"another vendor's address book, with title lines before its header",
     1033,
     QByteArray("# Address book export\r\nOffice printer\r\nIndex,Destination Name,Fax No.\r\n"
                "1,Sales,0301 555\r\n2,Support,0302 555\r\n"),
     ExchangeBook::Fax,
     {QStringLiteral("Sales|0301555"), QStringLiteral("Support|0302555")}},
};
// Each case is named from its what text through caseNameOf.
INSTANTIATE_TEST_SUITE_P(Files, RealExportsTest, ::testing::ValuesIn(kRealExports),
                         [](const ::testing::TestParamInfo<RealExport>& info) {
                             return caseNameOf(info.param.what);
                         });
} // namespace

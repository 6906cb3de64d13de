/*
 * Tests the file side of CAdrInputOutput: the PC Fax book file (default path, opening, reading,
 * writing and merging updates), CSV import and export through the scripted UI, backup and restore
 * of the printer book, and MapLibraryResult. The fixture points HOME and XDG_CONFIG_HOME at a
 * temporary directory before it builds the exchange, so the default file falls in that directory's
 * Documents folder. TearDown destroys the exchange first and then puts both variables back.
 * writeWithLibrary writes files through the library alone, standing for another program that
 * shares the file. ScriptedExchangeUi answers each file and book question from the fields a test
 * sets, and it records what it was offered.
 */
#include "exchange/AdrInputOutput.h"
#include "exchange/LibrarySet.h"
#include "exchange/RecordConversion.h"
#include "exchange/ServerEntryRules.h"
#include "model/AdrData.h"
#include "resources/StringIds.h"
#include "support/FullBooks.h"
#include "support/ScriptedExchangeUi.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{
// The prefix passed to Import by the tests that do not check dialling; the "+1" prefix in another
// test shows that not every prefix is accepted.
const QString kPrefix = QStringLiteral("00");

// A home of its own, so that the default PC Fax file lands in a temporary documents folder.
class AdrInputOutputFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        // Both variables are saved before they are overridden, so that TearDown can put them back.
        savedHome = qgetenv("HOME");
        savedConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", home.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral(".config")).toUtf8());
        exchange = std::make_unique<CAdrInputOutput>(1033, &ui);
    }

    void TearDown() override
    {
        exchange.reset();
        qputenv("HOME", savedHome);
        qputenv("XDG_CONFIG_HOME", savedConfig);
    }

    QString defaultPath() const { return home.filePath(QStringLiteral("Documents/default.abd")); }
    QString path(const char* name) const { return home.filePath(QString::fromUtf8(name)); }

    static void writeFile(const QString& filePath, const QByteArray& bytes)
    {
        QFile file(filePath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // write returns the number of bytes it wrote, so comparing that with the size also catches
        // a short write.
        ASSERT_EQ(bytes.size(), file.write(bytes));
    }

    // Writes data's PC Fax book as another program would, through the library alone.
    static void writeWithLibrary(const QString& filePath, const CAdrData& data)
    {
        // Adds the entries and then the groups to a library set, converts the path to the
        // library's text form, and writes the whole set; a failed ASSERT returns from this helper
        // only.
        const LibrarySet set;
        ASSERT_EQ(ResultCode::Ok, AddPcFaxEntries(set.get(), data));
        ASSERT_EQ(ResultCode::Ok, AddPcFaxGroups(set.get(), data));
        LibraryText buffer;
        ASSERT_TRUE(toLibraryText(filePath, buffer));
        ASSERT_EQ(ABIF_OK, AbifGADFile_Write(buffer.data(), set.get(), 0));
    }

    static CAdrMemberPcFax pcFaxEntry(quint16 id, const QString& name)
    {
        CAdrMemberPcFax entry;
        entry.SetId(id);
        entry.SetName(name);
        entry.setPhoneNumber(QStringLiteral("0123"));
        return entry;
    }

    QTemporaryDir home;
    QByteArray savedHome;
    QByteArray savedConfig;
    ScriptedExchangeUi ui;
    std::unique_ptr<CAdrInputOutput> exchange;
};

TEST(MapLibraryResultTest, KnownResultsMapAndEverythingElseGivesTheDefault)
{
    const struct
    {
        quint32 library;
        ResultCode expected;
    } cases[] = {
        {0x20000004, ResultCode::Cancelled},   {0x2000000E, ResultCode::ScannerInUse},
        {0x2000000F, ResultCode::BookInUse},   {0x20000011, ResultCode::DataCorrupt},
        {0x20000012, ResultCode::FaxDelayed},  {0x20000003, ResultCode::PasswordRefused},
        {0x20000013, ResultCode::PanelLocked}, {0, ResultCode::WriteFailed},
        {0x20000001, ResultCode::WriteFailed}, {0x22010002, ResultCode::WriteFailed},
    };
    // Each listed library code must map to its ResultCode, while 0, 0x20000001 and 0x22010002 give
    // back the default that was passed in, WriteFailed here. std::hex prints a failing code in
    // hex.
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, CAdrInputOutput::MapLibraryResult(ResultCode::WriteFailed, c.library))
            << std::hex << c.library;
}

TEST_F(AdrInputOutputFileTest, TheDefaultFileLivesInTheDocumentsFolder)
{
    EXPECT_EQ(defaultPath(), CAdrInputOutput::DefaultPcFaxPath());
}

TEST_F(AdrInputOutputFileTest, OpeningWithoutANameCreatesTheDefaultFile)
{
    CAdrData data;
    QString filePath;
    // With the fallback flag set, an empty name means the default path: the file is created, its
    // path is written into filePath, and its book is empty.
    ASSERT_EQ(ResultCode::Ok, exchange->OpenPcFaxFile(&data, filePath, true));
    EXPECT_EQ(defaultPath(), filePath);
    EXPECT_TRUE(QFile::exists(defaultPath()));
    EXPECT_TRUE(data.pcFaxEntryMap().isEmpty());
}

TEST_F(AdrInputOutputFileTest, WithoutADefaultFileTheProgramRunsWithNoFile)
{
    // A file where the documents folder should be: the default file cannot be created.
    writeFile(home.filePath(QStringLiteral("Documents")), "not a folder");
    CAdrData data;
    QString filePath;
    EXPECT_EQ(ResultCode::Ok, exchange->OpenPcFaxFile(&data, filePath, false));
    EXPECT_TRUE(filePath.isEmpty());
    filePath = path("missing.abd");
    EXPECT_EQ(ResultCode::Ok, exchange->OpenPcFaxFile(&data, filePath, true));
    EXPECT_TRUE(filePath.isEmpty());
}

TEST_F(AdrInputOutputFileTest, AMissingFileFallsBackToTheDefaultOnlyWhenAsked)
{
    CAdrData defaultBook;
    const CAdrMemberPcFax entry = pcFaxEntry(1, QStringLiteral("in the default file"));
    defaultBook.Put(&entry);
    QDir().mkpath(home.filePath(QStringLiteral("Documents")));
    // The default file holds one named entry, so a fallback can be recognised by its content.
    writeWithLibrary(defaultPath(), defaultBook);

    CAdrData data;
    QString filePath = path("missing.abd");
    // Without the fallback flag, a missing file gives ReadFailed and filePath stays as it was
    // given.
    EXPECT_EQ(ResultCode::ReadFailed, exchange->OpenPcFaxFile(&data, filePath, false));
    EXPECT_EQ(path("missing.abd"), filePath);

    ASSERT_EQ(ResultCode::Ok, exchange->OpenPcFaxFile(&data, filePath, true));
    EXPECT_EQ(defaultPath(), filePath);
    ASSERT_NE(nullptr, data.pcFaxEntryMap().Lookup(1));
    EXPECT_EQ(QStringLiteral("in the default file"), data.pcFaxEntryMap().Lookup(1)->GetName());
}

TEST_F(AdrInputOutputFileTest, ADamagedDefaultFileIsNotReplacedAndGivesNoFile)
{
    QDir().mkpath(home.filePath(QStringLiteral("Documents")));
    writeFile(defaultPath(), QByteArray("garbage that is no address book"));
    CAdrData data;
    QString filePath;
    // An existing file that cannot be read as a book makes EnsureDefaultPcFaxFile return false,
    // and opening then runs with no file instead of overwriting it.
    EXPECT_FALSE(exchange->EnsureDefaultPcFaxFile(filePath));
    EXPECT_EQ(ResultCode::Ok, exchange->OpenPcFaxFile(&data, filePath, true));
    EXPECT_TRUE(filePath.isEmpty());
    QFile file(defaultPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QByteArray("garbage that is no address book"), file.readAll()) << "the user's file is kept";
}

TEST_F(AdrInputOutputFileTest, WriteThenReadGivesTheSameBook)
{
    CAdrData books;
    // fillFullBooks fills every kind, but only the PC Fax part goes through the file, as the empty
    // fax map read back shows.
    fillFullBooks(books);
    ASSERT_EQ(ResultCode::Ok, exchange->WritePcFaxFile(&books, path("full.abd")));
    CAdrData read;
    ASSERT_EQ(ResultCode::Ok, exchange->ReadPcFaxFile(&read, path("full.abd")));
    EXPECT_TRUE(read.IsEqualPcFaxBook(&books));
    EXPECT_TRUE(read.faxEntryMap().isEmpty()) << "only the PC Fax book is read";
    EXPECT_EQ(ResultCode::InvalidCall, exchange->WritePcFaxFile(nullptr, path("none.abd")));
}

TEST_F(AdrInputOutputFileTest, ATextTooLongForItsFieldIsRefusedAndTheFileKept)
{
    CAdrData books;
    const CAdrMemberPcFax entry = pcFaxEntry(1, QStringLiteral("kept"));
    books.Put(&entry);
    ASSERT_EQ(ResultCode::Ok, exchange->WritePcFaxFile(&books, path("book.abd")));
    // A name ABIF_MYFAX_NAME_CHARS characters long is refused with ConversionFailed, and the file
    // written before keeps its single entry, so the failed update wrote nothing.
    const CAdrMemberPcFax tooLong = pcFaxEntry(2, QString(ABIF_MYFAX_NAME_CHARS, QLatin1Char('x')));
    books.Put(&tooLong);
    EXPECT_EQ(ResultCode::ConversionFailed, exchange->UpdatePcFaxFile(&books, path("book.abd")));
    CAdrData read;
    ASSERT_EQ(ResultCode::Ok, exchange->ReadPcFaxFile(&read, path("book.abd")));
    EXPECT_EQ(1, read.pcFaxEntryMap().getCount());
}

TEST_F(AdrInputOutputFileTest, UpdateKeepsWhatAnotherProgramChangedMeanwhile)
{
    CAdrData original;
    const CAdrMemberPcFax first = pcFaxEntry(1, QStringLiteral("first"));
    const CAdrMemberPcFax second = pcFaxEntry(2, QStringLiteral("second"));
    original.Put(&first);
    original.Put(&second);
    writeWithLibrary(path("shared.abd"), original);

    CAdrData ours;
    // ours is read before the other program renames entry 2. The update then writes only entry 1's
    // change, so reading back shows both names.
    ASSERT_EQ(ResultCode::Ok, exchange->ReadPcFaxFile(&ours, path("shared.abd")));
    // Another program renames entry 2 while we edit entry 1.
    CAdrData theirs;
    theirs.CopyFrom(&original, kKindAll);
    const CAdrMemberPcFax renamed = pcFaxEntry(2, QStringLiteral("renamed elsewhere"));
    theirs.Put(&renamed);
    writeWithLibrary(path("shared.abd"), theirs);
    const CAdrMemberPcFax edited = pcFaxEntry(1, QStringLiteral("edited here"));
    ours.Put(&edited);

    ASSERT_EQ(ResultCode::Ok, exchange->UpdatePcFaxFile(&ours, path("shared.abd")));
    CAdrData onDisk;
    ASSERT_EQ(ResultCode::Ok, exchange->ReadPcFaxFile(&onDisk, path("shared.abd")));
    EXPECT_EQ(QStringLiteral("edited here"), onDisk.pcFaxEntryMap().Lookup(1)->GetName());
    EXPECT_EQ(QStringLiteral("renamed elsewhere"), onDisk.pcFaxEntryMap().Lookup(2)->GetName());
}

TEST_F(AdrInputOutputFileTest, AFailedUpdateReportsAWriteFailure)
{
    CAdrData data;
    ASSERT_EQ(ResultCode::Ok, exchange->WritePcFaxFile(&data, path("book.abd")));
    // The first write succeeds; the update to a path whose folder does not exist is reported as
    // WriteFailed.
    EXPECT_EQ(ResultCode::WriteFailed, exchange->UpdatePcFaxFile(&data, path("no/such/folder/book.abd")));
}

TEST_F(AdrInputOutputFileTest, ImportWhileOfflineFillsOnlyPcFaxEntries)
{
    // The CSV starts with a UTF-8 byte order mark, ends its lines with CRLF, and quotes a name
    // that holds a comma.
    writeFile(path("rows.csv"), QByteArray("\xEF\xBB\xBFName,Fax Number,Company\r\n"
                                           "Alpha,0123,Acme\r\n"
                                           "\"Beta, Jr.\",0456,\r\n"));
    ui.m_importFile = path("rows.csv");
    ui.m_importBook = ExchangeBook::PcFax;
    CAdrData data;
    const CAdrMemberPcFax existing = pcFaxEntry(1, QStringLiteral("existing"));
    data.Put(&existing);
    // importedKind starts as EMail so that Import visibly overwrites it with PcFax.
    ExchangeBook importedKind = ExchangeBook::EMail;
    // Replaces the time source, so new entries get a known updatedOn stamp.
    exchange->setClock([] { return qint64(1800000000); });
    ASSERT_EQ(ResultCode::Ok, exchange->Import(&data, false, false, 499, 0, 0, kPrefix, importedKind));
    EXPECT_EQ(ExchangeBook::PcFax, importedKind);
    // value_or(true) makes the check fail when the UI was never asked at all.
    EXPECT_EQ(false, ui.m_importOfferedPrinter.value_or(true));
    ASSERT_EQ(3, data.pcFaxEntryMap().getCount());
    // The existing entry keeps id 1, and the two rows take ids 2 and 3 in file order.
    EXPECT_EQ(QStringLiteral("Alpha"), data.pcFaxEntryMap().Lookup(2)->GetName());
    EXPECT_EQ(QStringLiteral("Beta, Jr."), data.pcFaxEntryMap().Lookup(3)->GetName());
    EXPECT_EQ(1800000000, data.pcFaxEntryMap().Lookup(2)->getUpdatedOn())
        << "stamped by the exchange's clock";
    ASSERT_TRUE(ui.m_importSummary.has_value());
    // Only the two data rows are counted, not the header.
    EXPECT_EQ(2, ui.m_importSummary->rowsImported);
}

TEST_F(AdrInputOutputFileTest, ImportIntoThePrinterFaxBookTakesIdsFromTheLargest)
{
    writeFile(path("fax.csv"), QByteArray("Name,Fax Number\nOne,111\nTwo,+44 20 222\n"));
    ui.m_importFile = path("fax.csv");
    ui.m_importBook = ExchangeBook::Fax;
    CAdrData data;
    CAdrMemberAioFax held;
    // A fax entry with id 10 is already held, so the new rows are numbered 11 and 12.
    held.SetId(10);
    data.Put(&held);
    ExchangeBook importedKind = ExchangeBook::EMail;
    ASSERT_EQ(ResultCode::Ok,
              exchange->Import(&data, true, true, 500, 190, 100, QStringLiteral("011"), importedKind));
    EXPECT_EQ(ExchangeBook::Fax, importedKind);
    EXPECT_EQ(true, ui.m_importOfferedPrinter.value_or(false));
    EXPECT_NE(nullptr, data.faxEntryMap().Lookup(11));
    ASSERT_NE(nullptr, data.faxEntryMap().Lookup(12));
    // "+44 20 222" becomes "011" followed by its digits: the plus is replaced by the given prefix
    // and the spaces are dropped.
    EXPECT_EQ(QStringLiteral("0114420222"), data.faxEntryMap().Lookup(12)->getPhoneNumber())
        << "the user's international dialling prefix";
}

TEST_F(AdrInputOutputFileTest, ImportOfNoRowsStillNamesTheChosenBook)
{
    // A file with only a header still sets importedKind to the chosen book and adds no entries.
    writeFile(path("empty.csv"), QByteArray("Name,E-mail Address\n"));
    ui.m_importFile = path("empty.csv");
    ui.m_importBook = ExchangeBook::EMail;
    CAdrData data;
    ExchangeBook importedKind = ExchangeBook::EMail;
    ASSERT_EQ(ResultCode::Ok, exchange->Import(&data, true, false, 500, 200, 100, kPrefix, importedKind));
    EXPECT_EQ(ExchangeBook::EMail, importedKind);
    EXPECT_TRUE(data.mailEntryMap().isEmpty());
}

TEST_F(AdrInputOutputFileTest, ImportCancelledOrUnreadable)
{
    CAdrData data;
    ExchangeBook untouched = ExchangeBook::EMail;
    // "+1" is refused before any UI call. Next, with a book chosen but no file scripted, the UI
    // answer yields Cancelled. Then a file that does not exist gives ImportFailed.
    EXPECT_EQ(ResultCode::InvalidCall,
              exchange->Import(&data, true, false, 500, 200, 100, QStringLiteral("+1"), untouched))
        << "a prefix the device cannot dial";
    EXPECT_FALSE(ui.m_importOfferedPrinter.has_value()) << "refused before the user is asked";
    ui.m_importBook = ExchangeBook::Fax;
    ExchangeBook importedKind = ExchangeBook::EMail;
    EXPECT_EQ(ResultCode::Cancelled,
              exchange->Import(&data, true, false, 500, 200, 100, kPrefix, importedKind));
    ui.m_importFile = path("does-not-exist.csv");
    EXPECT_EQ(ResultCode::ImportFailed,
              exchange->Import(&data, true, false, 500, 200, 100, kPrefix, importedKind));
    EXPECT_EQ(ExchangeBook::EMail, importedKind) << "a failed import names no book";
}

TEST_F(AdrInputOutputFileTest, ExportWritesTheChosenEntries)
{
    CAdrData books;
    fillFullBooks(books);
    ExportChoice choice;
    choice.source = ExchangeBook::Fax;
    choice.fileName = path("fax.csv");
    ui.m_exportChoice = choice;
    ASSERT_EQ(ResultCode::Ok, exchange->Export(&books, true));
    EXPECT_EQ(true, ui.m_exportOfferedPrinter.value_or(false));
    QFile file(path("fax.csv"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    EXPECT_TRUE(written.startsWith("\xEF\xBB\xBF")) << "UTF-8 with a byte order mark";
    // fillFullBooks holds 200 fax entries, so the file has 201 lines counting the header.
    EXPECT_EQ(201, written.count('\n')) << "a header and one row per fax entry";
}

TEST_F(AdrInputOutputFileTest, ExportCancelledOrWithAnUnknownSource)
{
    CAdrData books;
    // With no export choice scripted, the UI answer gives Cancelled.
    EXPECT_EQ(ResultCode::Cancelled, exchange->Export(&books, false));
    EXPECT_EQ(false, ui.m_exportOfferedPrinter.value_or(true));
    ExportChoice choice;
    // A source value matching none of the named books fails with ExportFailed, and so does a
    // folder that does not exist.
    choice.source = static_cast<ExchangeBook>(3);
    choice.fileName = path("x.csv");
    ui.m_exportChoice = choice;
    EXPECT_EQ(ResultCode::ExportFailed, exchange->Export(&books, true));
    choice.source = ExchangeBook::PcFax;
    choice.fileName = path("no/such/folder/x.csv");
    ui.m_exportChoice = choice;
    EXPECT_EQ(ResultCode::ExportFailed, exchange->Export(&books, true));
}

TEST_F(AdrInputOutputFileTest, BackupAndRestoreCarryThePrinterBookOnly)
{
    CAdrData books;
    fillFullBooks(books);
    ui.m_fileToSave = path("printer.abk");
    ASSERT_EQ(ResultCode::Ok, exchange->Backup(&books));
    EXPECT_EQ(QStringLiteral("abk"), ui.m_lastFileRequest.defaultExtension);
    EXPECT_TRUE(ui.m_lastFileRequest.confirmOverwrite);
    // Only the owner read and write bits and the group and other read bits are masked in, and
    // exactly the owner pair must remain.
    EXPECT_EQ(QFile::ReadOwner | QFile::WriteOwner,
              QFile::permissions(path("printer.abk"))
                  & (QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther))
        << "the backup holds login passwords";

    CAdrData restored;
    const CAdrMemberPcFax mine = pcFaxEntry(7, QStringLiteral("untouched"));
    restored.Put(&mine);
    // The target holds a fax entry 1 and a PC Fax entry 7 before the restore. Afterwards the
    // printer kinds equal the backup, and the PC Fax book still has its one entry.
    const CAdrMemberAioFax stale = [] {
        CAdrMemberAioFax fax;
        fax.SetId(1);
        return fax;
    }();
    restored.Put(&stale);
    ui.m_fileToOpen = path("printer.abk");
    RefusedServerEntry refused;
    ASSERT_EQ(ResultCode::Ok, exchange->Restore(&restored, refused));
    EXPECT_TRUE(ui.m_lastFileRequest.mustExist);
    EXPECT_TRUE(restored.IsEqualFax(&books));
    EXPECT_TRUE(restored.IsEqualMail(&books));
    EXPECT_TRUE(restored.IsEqualServers(&books));
    EXPECT_TRUE(restored.IsEqualSubComm(&books));
    EXPECT_EQ(1, restored.pcFaxEntryMap().getCount());
}

TEST_F(AdrInputOutputFileTest, BackupAndRestoreFailures)
{
    CAdrData books;
    RefusedServerEntry refused;
    // With no file names scripted, both calls end as Cancelled.
    EXPECT_EQ(ResultCode::Cancelled, exchange->Backup(&books));
    EXPECT_EQ(ResultCode::Cancelled, exchange->Restore(&books, refused));

    ui.m_fileToSave = path("no/such/folder/b.abk");
    EXPECT_EQ(ResultCode::WriteFailed, exchange->Backup(&books));
    // A 300-character name is over the usual file-name limit, and Backup must fail rather than
    // shorten it.
    ui.m_fileToSave = home.filePath(QString(300, QLatin1Char('x')));
    EXPECT_EQ(ResultCode::WriteFailed, exchange->Backup(&books)) << "a path too long is never cut short";

    // Sixty-four 'z' bytes are no backup, so the restore gives ReadFailed and leaves fax 3 in
    // place.
    writeFile(path("damaged.abk"), QByteArray(64, 'z'));
    ui.m_fileToOpen = path("damaged.abk");
    const CAdrMemberAioFax kept = [] {
        CAdrMemberAioFax fax;
        fax.SetId(3);
        return fax;
    }();
    books.Put(&kept);
    EXPECT_EQ(ResultCode::ReadFailed, exchange->Restore(&books, refused));
    EXPECT_NE(nullptr, books.faxEntryMap().Lookup(3)) << "a failed restore leaves the data alone";
}

// A backup of server entries the device's rules no longer allow (written by an older program, or
// edited): restoring it is refused as a whole, naming the entry and the field, never the text.
TEST_F(AdrInputOutputFileTest, RestoreRefusesServerTextsTheDeviceRefuses)
{
    const struct
    {
        const char* what;
        void (CAdrMemberAioServer::*set)(const QString&);
        QString text;
        StringId field;
    } cases[] = {
        {"password with an accent", &CAdrMemberAioServer::setLoginPassword, QStringLiteral("p\u00e4ss"),
         IDS_LOGIN_PASSWORD},
        {"password with a tab", &CAdrMemberAioServer::setLoginPassword, QStringLiteral("pa\tss"),
         IDS_LOGIN_PASSWORD},
        {"name", &CAdrMemberAioServer::SetName, QStringLiteral("Caf\u00e9"), IDS_COLUMN_NAME_TITLE},
        {"server address", &CAdrMemberAioServer::setServerAddress, QStringLiteral("my_host"),
         IDS_COLUMN_SERVER_NAME},
        {"share name", &CAdrMemberAioServer::setShareName, QStringLiteral("\u6f22"), IDS_COLUMN_SHARE_NAME},
        {"path", &CAdrMemberAioServer::setPath, QStringLiteral("a\nb"), IDS_COLUMN_PATH},
        {"login name", &CAdrMemberAioServer::setLoginName, QStringLiteral("\u00e9"), IDS_COLUMN_LOGIN_NAME},
    };
    // Each case sets one field of server entry 7 to a refused text, backs up, and restores into a
    // book holding fax 3 and a PC Fax entry. The restore must name the id, the name and the
    // field's string id, and take nothing, so no server entry appears.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CAdrData books;
        fillFullBooks(books);
        CAdrMemberAioServer server;
        ASSERT_EQ(kAdrOk, books.GetServer(7, &server, nullptr));
        (server.*c.set)(c.text);
        books.PutServer(&server, nullptr);
        ui.m_fileToSave = path("refused.abk");
        ASSERT_EQ(ResultCode::Ok, exchange->Backup(&books));

        CAdrData restored;
        const CAdrMemberPcFax mine = pcFaxEntry(7, QStringLiteral("untouched"));
        restored.Put(&mine);
        CAdrMemberAioFax kept;
        kept.SetId(3);
        restored.Put(&kept);
        ui.m_fileToOpen = path("refused.abk");
        RefusedServerEntry refused;
        EXPECT_EQ(ResultCode::BackupRefused, exchange->Restore(&restored, refused));
        EXPECT_EQ(7, refused.id);
        EXPECT_EQ(server.GetName(), refused.name);
        EXPECT_EQ(c.field, refused.field);
        EXPECT_EQ(1, restored.faxEntryMap().getCount()) << "nothing of the backup is taken";
        EXPECT_NE(nullptr, restored.faxEntryMap().Lookup(3));
        EXPECT_EQ(0, restored.serverEntryMap().getCount());
        EXPECT_EQ(1, restored.pcFaxEntryMap().getCount());
    }
}
} // namespace

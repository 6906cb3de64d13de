// Two windows that read one device and both save: the second is told what the first changed and
// merges, reloads or keeps editing.
#include "DocumentOnDevice.h"
#include "document/EditSteps.h"
#include "exchange/AuditLog.h"

#include <QFile>

#include <optional>

namespace
{
class DocumentChangedDeviceTest : public DocumentOnDevice
{
protected:
    void SetUp() override
    {
        DocumentOnDevice::SetUp();
        first = startDocument(firstUi);
        ASSERT_TRUE(first);
        ASSERT_TRUE(first->isPrinterLoaded());
        document->setAuditLog(log);
    }

    void TearDown() override
    {
        first.reset();
        DocumentOnDevice::TearDown();
    }

    static void renameFax(CAddressEditorDoc& editor, quint16 id, const QString& name)
    {
        CAdrMemberAioFax fax;
        ASSERT_EQ(kAdrOk, editor.history().GetCurrent()->Get(id, &fax));
        fax.SetName(name);
        EditSteps steps;
        steps.put(fax);
        ASSERT_TRUE(editor.applyEdit(steps));
    }

    static QString faxNameIn(const CAdrData& books, quint16 id)
    {
        CAdrMemberAioFax fax;
        return books.Get(id, &fax) == kAdrOk ? fax.GetName() : QString();
    }

    PrinterBook deviceBook() const
    {
        ScopedSet set;
        PasswordBuffer password{};
        EXPECT_EQ(ABIF_OK, AbifDevice_ReadData(device.deviceId().c_str(), set, 8, password.data()));
        return printerBook(set);
    }

    // The first window renames a fax entry and saves it.
    void firstSaves(quint16 id, const QString& name)
    {
        renameFax(*first, id, name);
        ASSERT_TRUE(first->runCommand(kCmdSavePrinter));
        ASSERT_FALSE(first->isPrinterModified());
    }

    ClipboardDocumentUi firstUi;
    std::unique_ptr<CAddressEditorDoc> first;
    AuditLog log{home.filePath(QStringLiteral("audit/audit.jsonl"))};
};

struct ChoiceCase
{
    const char* name;
    quint16 secondRenames; // fax 1 (the record the first renamed too) or fax 2
    ChangedDeviceChoice choice;
    std::optional<MessageAnswer> keepMine; // the answer to "keep your version?", when asked
    ResultCode result;
    const char* fax1; // on the device and, after a save, in the second window
    const char* fax2; // null: as read
};

void PrintTo(const ChoiceCase& test, std::ostream* out)
{
    *out << test.name;
}

class DocumentChangedDeviceChoiceTest : public DocumentChangedDeviceTest,
                                        public testing::WithParamInterface<ChoiceCase>
{};

// The second window saves after the first: its save is refused, it is shown what the first
// changed, and the user's choice decides what the device and the window hold.
TEST_P(DocumentChangedDeviceChoiceTest, TheSecondWriterIsToldAndChooses)
{
    const ChoiceCase& test = GetParam();
    const QString readFax2 = faxNameIn(current(), 2);
    firstSaves(1, QStringLiteral("First"));

    renameFax(*document, test.secondRenames, QStringLiteral("Second"));
    ui.changedDeviceChoice = test.choice;
    if (test.keepMine)
        messages.queueAnswer(*test.keepMine);
    ASSERT_TRUE(document->runCommand(kCmdSavePrinter));

    ASSERT_EQ(1, ui.shownDeviceChanges.size()) << "the second writer is told";
    const BookDifference& shown = ui.shownDeviceChanges.first();
    ASSERT_EQ(1, shown.records.size());
    EXPECT_EQ(BookKind::Fax, shown.records.first().kind);
    EXPECT_EQ(1, shown.records.first().id);
    EXPECT_EQ(QStringLiteral("First"), shown.records.first().name);
    EXPECT_EQ(test.keepMine ? 1 : 0, messages.shownBoxes().size())
        << messages.shownTexts().join(QLatin1Char('|')).toStdString();

    const PrinterBook onDevice = deviceBook();
    const QString fax2 = test.fax2 ? QString::fromLatin1(test.fax2) : readFax2;
    EXPECT_EQ(QString::fromLatin1(test.fax1), faxName(onDevice.fax.at(1)));
    EXPECT_EQ(fax2, faxName(onDevice.fax.at(2)));
    if (test.result == ResultCode::Ok) {
        EXPECT_EQ(QString::fromLatin1(test.fax1), faxNameIn(current(), 1));
        EXPECT_EQ(fax2, faxNameIn(current(), 2));
        EXPECT_FALSE(document->isPrinterModified());
        EXPECT_TRUE(document->printerChanges().isEmpty()) << "the window shows what the device holds";
    } else {
        EXPECT_EQ(QStringLiteral("Second"), faxNameIn(current(), test.secondRenames)) << "the edit stays";
        EXPECT_TRUE(document->isPrinterModified());
    }
    const QList<AuditEntry> entries = log.read();
    ASSERT_FALSE(entries.isEmpty());
    EXPECT_TRUE(entries.first().result.startsWith(QStringLiteral("book changed by someone else")))
        << entries.first().result.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Choices, DocumentChangedDeviceChoiceTest,
    testing::Values(ChoiceCase{"merge, other records", 2, ChangedDeviceChoice::Merge, std::nullopt,
                               ResultCode::Ok, "First", "Second"},
                    ChoiceCase{"merge, one record, mine kept", 1, ChangedDeviceChoice::Merge,
                               MessageAnswer::Yes, ResultCode::Ok, "Second", nullptr},
                    ChoiceCase{"merge, one record, the device's kept", 1, ChangedDeviceChoice::Merge,
                               MessageAnswer::No, ResultCode::Ok, "First", nullptr},
                    ChoiceCase{"merge cancelled at the question", 1, ChangedDeviceChoice::Merge,
                               MessageAnswer::Cancel, ResultCode::Cancelled, "First", nullptr},
                    ChoiceCase{"reload", 2, ChangedDeviceChoice::Reload, std::nullopt, ResultCode::Ok,
                               "First", nullptr},
                    ChoiceCase{"cancel", 2, ChangedDeviceChoice::Cancel, std::nullopt, ResultCode::Cancelled,
                               "First", nullptr}));

// The first window saves again while the second's question is open: the merge, worked out
// against the book the refusal carried, is refused too, and the user is asked again with only
// what changed since.
TEST_F(DocumentChangedDeviceTest, AMergeOutrunByAnotherSaveIsAskedAboutAgain)
{
    firstSaves(1, QStringLiteral("First"));
    renameFax(*document, 2, QStringLiteral("Second"));
    ui.changedDeviceChoice = ChangedDeviceChoice::Merge;
    ui.whileAskingChangedDevice = [this] { firstSaves(3, QStringLiteral("Third")); };

    ASSERT_TRUE(document->runCommand(kCmdSavePrinter));

    ASSERT_EQ(2, ui.shownDeviceChanges.size());
    const BookDifference& again = ui.shownDeviceChanges.last();
    ASSERT_EQ(1, again.records.size());
    EXPECT_EQ(3, again.records.first().id);
    const PrinterBook onDevice = deviceBook();
    EXPECT_EQ(QStringLiteral("First"), faxName(onDevice.fax.at(1)));
    EXPECT_EQ(QStringLiteral("Second"), faxName(onDevice.fax.at(2)));
    EXPECT_EQ(QStringLiteral("Third"), faxName(onDevice.fax.at(3)));
}
} // namespace

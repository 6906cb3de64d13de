// "Device History" on the writes a real document made to a simulated device: the writes newest
// first with their changes and results, Restore only where the book before is kept, and the
// book it brings back through the document's preview and save.
#include "document/DocumentEdits.h"
#include "document/DocumentOnDevice.h"
#include "document/EditSteps.h"
#include "editors/DlgDeviceHistory.h"
#include "exchange/AuditFields.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"
#include "support/HelpDriver.h"
#include "support/QtPrinters.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTreeWidget>

namespace
{
// The document's Device History shown as the real dialog, driven by the test while it is open.
class DialogDocumentUi : public ClipboardDocumentUi
{
public:
    // The real dialog opens on the document's device and writes and waits to be exposed; drive
    // then acts on it. An unexposed window, or any result but Accepted, answers as a closed
    // dialog, and only an accepted one hands its chosen snapshot back to the document.
    bool runDeviceHistory(const QString& device, const QList<AuditEntry>& writes, QString& snapshot) override
    {
        CDlgDeviceHistory dialog(device, writes);
        dialog.show();
        if (!QTest::qWaitForWindowExposed(&dialog))
            return false;
        drive(dialog);
        // result is read right after drive returns, so drive must end the dialog itself, for
        // instance with Enter.
        if (dialog.result() != QDialog::Accepted)
            return false;
        snapshot = dialog.chosenSnapshot();
        return true;
    }

    // Called without a check, so a test sets it before running Device History.
    std::function<void(CDlgDeviceHistory&)> drive;
};

class DeviceHistoryDialogTest : public DocumentOnDevice
{
protected:
    // The base fixture's document is replaced by one started on dialogUi, so Device History
    // reaches the real dialog. The audit log is attached so the saves below are recorded in it.
    void SetUp() override
    {
        DocumentOnDevice::SetUp();
        document.reset();
        document = startDocument(dialogUi);
        ASSERT_TRUE(document);
        document->setAuditLog(log);
    }

    // Renames fax entry 1 in one edit step and saves to the device, which logs one successful
    // program save per call; any failing step ends the test at once.
    void renameFaxAndSave(const QString& name)
    {
        CAdrMemberAioFax fax;
        ASSERT_EQ(kAdrOk, current().Get(1, &fax));
        fax.SetName(name);
        EditSteps steps;
        steps.put(fax);
        ASSERT_TRUE(document->applyEdit(steps));
        ASSERT_TRUE(document->runCommand(kCmdSavePrinter));
    }

    static QPushButton* button(const CDlgDeviceHistory& dialog, const char* name)
    {
        // Null when the dialog has no button of that object name.
        return dialog.findChild<QPushButton*>(QLatin1String(name));
    }

    DialogDocumentUi dialogUi;
    AuditLog log{home.filePath(QStringLiteral("state/audit.jsonl"))};
};

TEST_F(DeviceHistoryDialogTest, RestoresTheBookBeforeAnOlderWriteChosenByKeyboard)
{
    // Read before both saves, so it is the book the older save replaced, and restoring that write
    // must bring it back.
    const PrinterBook original = printerBookOn(device.address());
    renameFaxAndSave(QStringLiteral("First"));
    renameFaxAndSave(QStringLiteral("Second"));
    // A write that failed kept no book: it shows, but cannot be restored.
    AuditEntry failed = newAuditEntry(QStringLiteral("abectl"), QStringLiteral("write"), device.address());
    failed.result = auditResult(ResultCode::PasswordRefused);
    ASSERT_TRUE(log.append(failed));

    QStringList shownRows;
    QList<bool> restorable;
    // Down moves through the rows top to bottom, recording columns 1 to 3 and whether Restore is
    // enabled; afterwards the current row is the last, the oldest write.
    dialogUi.drive = [&](CDlgDeviceHistory& dialog) {
        QTreeWidget* writes = dialog.writeList();
        ASSERT_EQ(3, writes->topLevelItemCount());
        writes->setFocus();
        for (int row = 0; row < writes->topLevelItemCount(); ++row) {
            if (row > 0)
                QTest::keyClick(writes, Qt::Key_Down);
            const QTreeWidgetItem* item = writes->currentItem();
            shownRows.append(QStringLiteral("%1 | %2 | %3").arg(item->text(1), item->text(2), item->text(3)));
            restorable.append(button(dialog, "restoreButton")->isEnabled());
        }
        // The oldest write is the current row: Enter restores what it replaced.
        QTest::keyClick(writes, Qt::Key_Return);
    };
    // The question comes after the restored book's changes are shown; Yes saves it to the device,
    // so the device book equals original and the document is left unmodified.
    messages.queueAnswer(MessageAnswer::Yes); // save the restored book now
    ASSERT_TRUE(document->runCommand(kCmdDeviceHistory));

    const QString faxChanged = QStringLiteral("Fax Speed Dials (0 added, 1 changed, 0 removed)");
    const QString successful = loadString(IDS_STATUS_SUCCESSFUL);
    // Newest first: the failed write, appended last, with no changes, then the two saves, each
    // with one fax entry changed.
    EXPECT_EQ((QStringList{QStringLiteral("abectl write | %1 | password refused (8)")
                               .arg(loadString(IDS_HISTORY_NO_CHANGES)),
                           QStringLiteral("program save | %1 | %2").arg(faxChanged, successful),
                           QStringLiteral("program save | %1 | %2").arg(faxChanged, successful)}),
              shownRows);
    // Only the failed write, which kept no book, cannot be restored.
    EXPECT_EQ((QList<bool>{false, true, true}), restorable);
    ASSERT_EQ(1, dialogUi.shownChanges.size()) << "the restored book's changes are shown before the save";
    EXPECT_EQ(original, printerBookOn(device.address()));
    EXPECT_FALSE(document->isPrinterModified());
}

TEST_F(DeviceHistoryDialogTest, WithoutWritesItSaysSoAndHelpAndCloseWork)
{
    // Opened directly, without a document, on an empty list of writes.
    CDlgDeviceHistory dialog(device.address(), {});
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(loadString(IDS_DEVICE_HISTORY_NONE),
              dialog.findChild<QLabel*>(QStringLiteral("intro"))->text());
    EXPECT_FALSE(dialog.writeList()->isVisible());
    EXPECT_FALSE(button(dialog, "restoreButton")->isEnabled());
    // Help opens the Device History page with text in it; Escape then rejects the dialog.
    QTest::mouseClick(button(dialog, "helpButton"), Qt::LeftButton);
    HelpWindow* help = shownHelpWindow();
    ASSERT_TRUE(help);
    EXPECT_EQ(HelpWindow::pageUrl(kHelpDeviceHistory), help->browser()->source());
    EXPECT_FALSE(help->browser()->toPlainText().isEmpty());
    help->close();
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(QDialog::Rejected, dialog.result());
}
} // namespace

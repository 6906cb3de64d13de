// "Show Changes" on the differences a real document works out against a simulated device: the
// kinds with their counts, each record with its fields side by side, passwords hidden.
#include "document/DocumentEdits.h"
#include "document/DocumentOnDevice.h"
#include "document/EditSteps.h"
#include "editors/DlgShowChanges.h"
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
// Used as the new server's login password; the first test checks that this text never shows up
// anywhere in the tree.
constexpr auto kPassword = "Secret-4711";

// Every row of the tree as "item | on the device | to be saved", indented by its depth.
QStringList rowsOf(const QTreeWidget& tree)
{
    QStringList rows;
    // The walker is a std::function rather than a plain lambda so it can call itself; it goes
    // depth-first and adds each parent before its children, so rows come out in tree order, and
    // only leaf rows carry columns 1 and 2, e.g. a field at depth 2 becomes "    Phone Number |
    // old | 0123456".
    const std::function<void(QTreeWidgetItem*, int)> walk = [&](QTreeWidgetItem* item, int depth) {
        QString row = QString(2 * depth, u' ') + item->text(0);
        if (item->childCount() == 0)
            row += QStringLiteral(" | %1 | %2").arg(item->text(1), item->text(2));
        rows.append(row);
        for (int i = 0; i < item->childCount(); ++i)
            walk(item->child(i), depth + 1);
    };
    // Top-level items are the kinds, at depth 0, so they get no indent and no columns.
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        walk(tree.topLevelItem(i), 0);
    return rows;
}

// An empty subclass that gives TEST_F a fixture of its own while reusing DocumentOnDevice's
// document and current().
class ShowChangesDialogTest : public DocumentOnDevice
{};

TEST_F(ShowChangesDialogTest, ListsAnEditedFaxAndANewServerUnderTheirKinds)
{
    CAdrMemberAioFax fax;
    // Reads record 1, which the expected rows list under the label "001".
    ASSERT_EQ(kAdrOk, current().Get(1, &fax));
    const QString oldNumber = fax.getPhoneNumber();
    fax.setPhoneNumber(QStringLiteral("0123456"));
    EditSteps steps;
    steps.put(fax);
    steps.putServer(archiveServer(QStringLiteral("operator"), QLatin1String(kPassword)), nullptr);
    // The edit has to be applied first, because printerChanges() is what the dialog is built from.
    ASSERT_TRUE(document->applyEdit(steps));

    CDlgShowChanges dialog(document->printerChanges());
    dialog.show();
    // Waits until the window is exposed, so the later isVisible() checks reflect a shown dialog.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(loadString(IDS_SHOW_CHANGES_INTRO),
              dialog.findChild<QLabel*>(QStringLiteral("summary"))->text());
    const auto* tree = dialog.findChild<QTreeWidget*>(QStringLiteral("changes"));
    ASSERT_TRUE(tree);
    EXPECT_TRUE(tree->isVisible());
    // Eight asterisks although kPassword has eleven characters, so the mask does not give away the
    // password's length.
    const QString hidden = QStringLiteral("********");
    // For the added server the device column is empty, which is why those rows read "Name |  |
    // Archive" with two spaces; the kind rows count one change each, matching the single edited
    // fax and the single new server.
    const QStringList expected{
        QStringLiteral("Fax Speed Dials (0 added, 1 changed, 0 removed)"),
        QStringLiteral("  001 %1 (changed)").arg(fax.GetName()),
        QStringLiteral("    Phone Number | %1 | 0123456").arg(oldNumber),
        QStringLiteral("Server Addresses (1 added, 0 changed, 0 removed)"),
        QStringLiteral("  003 Archive (added)"),
        QStringLiteral("    Name |  | Archive"),
        QStringLiteral("    Server Type |  | Computer (SMB)"),
        QStringLiteral("    Server Name / IP Address |  | archive.example.org"),
        QStringLiteral("    Share Name |  | scans"),
        QStringLiteral("    Login Name |  | operator"),
        QStringLiteral("    Login Password |  | %1").arg(hidden),
        QStringLiteral("    Port Number |  | 445"),
    };
    EXPECT_EQ(expected, rowsOf(*tree));
    // Joining all rows also covers the kind and record rows, not only the password field.
    EXPECT_FALSE(rowsOf(*tree).join(u'\n').contains(QLatin1String(kPassword)));
}

TEST_F(ShowChangesDialogTest, SaysNoChangesWhenTheDeviceHoldsTheBook)
{
    // No edit is made here, so the document's difference with the device is empty and the dialog
    // shows the "none" text with the tree hidden.
    CDlgShowChanges dialog(document->printerChanges());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(loadString(IDS_SHOW_CHANGES_NONE),
              dialog.findChild<QLabel*>(QStringLiteral("summary"))->text());
    EXPECT_FALSE(dialog.findChild<QTreeWidget*>(QStringLiteral("changes"))->isVisible());
}

TEST_F(ShowChangesDialogTest, HelpOpensItsPageAndCloseClosesTheDialog)
{
    // An empty difference is enough because only the buttons are exercised.
    CDlgShowChanges dialog(BookDifference{});
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("helpButton")), Qt::LeftButton);
    HelpWindow* help = shownHelpWindow();
    ASSERT_TRUE(help);
    EXPECT_EQ(HelpWindow::pageUrl(kHelpShowChanges), help->browser()->source());
    // A non-empty text shows the help page actually loaded, not just that its URL was set.
    EXPECT_FALSE(help->browser()->toPlainText().isEmpty());
    help->close();
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("closeButton")), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    // Closing through the Close button ends the dialog as Rejected.
    EXPECT_EQ(QDialog::Rejected, dialog.result());
}

// As the question of a save someone else's change refused: the device's changes under its own
// columns, and Merge (the default, Enter), Reload or Cancel (Escape too) as the answer.
TEST_F(ShowChangesDialogTest, AsTheDeviceChangedQuestionItAnswersTheChoice)
{
    CAdrMemberAioFax fax;
    ASSERT_EQ(kAdrOk, current().Get(1, &fax));
    fax.SetName(QStringLiteral("Renamed"));
    EditSteps steps;
    steps.put(fax);
    ASSERT_TRUE(document->applyEdit(steps));
    // The difference is computed once and shared by every case; each case builds a fresh dialog,
    // since each answer closes it.
    const BookDifference deviceChanges = document->printerChanges();

    struct Case
    {
        const char* name;
        const char* button; // null: the key instead
        Qt::Key key;
        ChangedDeviceChoice choice;
    };
    // Cases with a button leave key as Qt::Key_unknown, which is never sent; Enter must pick Merge
    // and Escape must pick Cancel.
    const Case cases[] = {
        {"merge", "mergeButton", Qt::Key_unknown, ChangedDeviceChoice::Merge},
        {"reload", "reloadButton", Qt::Key_unknown, ChangedDeviceChoice::Reload},
        {"cancel", "cancelButton", Qt::Key_unknown, ChangedDeviceChoice::Cancel},
        {"enter", nullptr, Qt::Key_Return, ChangedDeviceChoice::Merge},
        {"escape", nullptr, Qt::Key_Escape, ChangedDeviceChoice::Cancel},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        CDlgShowChanges dialog(deviceChanges, CDlgShowChanges::Purpose::DeviceChanged);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        EXPECT_EQ(loadString(IDS_DEVICE_CHANGED_TITLE), dialog.windowTitle());
        EXPECT_EQ(loadString(IDS_DEVICE_CHANGED_INTRO),
                  dialog.findChild<QLabel*>(QStringLiteral("summary"))->text());
        const auto* tree = dialog.findChild<QTreeWidget*>(QStringLiteral("changes"));
        ASSERT_TRUE(tree);
        // In this purpose the two value columns mean what was read earlier and what is on the
        // device now, instead of device versus to be saved.
        EXPECT_EQ(loadString(IDS_COLUMN_AS_READ), tree->headerItem()->text(1));
        EXPECT_EQ(loadString(IDS_COLUMN_ON_DEVICE_NOW), tree->headerItem()->text(2));
        EXPECT_TRUE(rowsOf(*tree).contains(QStringLiteral("  001 Renamed (changed)")));
        // The question offers no plain Close; it can only end through one of the three answers.
        EXPECT_FALSE(dialog.findChild<QPushButton*>(QStringLiteral("closeButton")));
        if (test.button)
            QTest::mouseClick(dialog.findChild<QPushButton*>(QLatin1String(test.button)), Qt::LeftButton);
        else
            QTest::keyClick(&dialog, test.key);
        // Each answer, clicked or keyed, must close the dialog and leave its choice readable
        // afterwards.
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(test.choice, dialog.choice());
    }
}
} // namespace

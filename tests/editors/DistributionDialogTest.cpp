/*
 * Exercises the dialog that sends one address book to many devices: rows added by hand or by
 * search, per-row passwords and ticks, the row and tick limits, help, and sends to local
 * simulators that accept, refuse, fail, stall or cannot be reached. The fixture opens the dialog
 * on a book and a temporary journal and finds its widgets by object name. Its message boxes are
 * answered from the queue in messages, in the order they appear. Each send is waited on until the
 * search button is enabled again. Tests check the rows, the questions asked and the bytes of the
 * saved results file, and the device port a test sets is reset afterwards.
 */
#include "editors/ChangeSummary.h"
#include "editors/DlgDistribution.h"
#include "exchange/DeviceBookRead.h"
#include "exchange/PrinterBookSend.h"
#include "model/AdrData.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"
#include "support/DistributionDevices.h"
#include "support/FullBooks.h"
#include "support/HelpDriver.h"
#include "support/HostileDevice.h"
#include "support/ScriptedMessageBox.h"
#include "support/SearchWaits.h"
#include "support/Simulators.h"
#include "support/TemporaryJournal.h"
#include "support/WidgetDriver.h"

#include <QAccessible>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace
{
// The longest wait, in milliseconds, for a send to end in sendWith and in the closing test; a
// longer send fails the test.
constexpr int kSendCeilingMs = 60000;

class DistributionDialogTest : public testing::Test
{
protected:
    // Every dialog opened takes criteria, so tests that start simulators change its subnet, port
    // or timeout before calling open; fillFullBooks gives open its book.
    void SetUp() override
    {
        // A search of these tests stays on the loopback network.
        criteria.subnet = QStringLiteral("127.0.0.9");
        criteria.discoveryTimeOut = 60;
        criteria.communityName = QStringLiteral("public");
        fillFullBooks(books);
    }
    // Tests that start simulators point Abif_SetDevicePorts at their ports; resetting here keeps
    // those ports from reaching the next test.
    void TearDown() override { Abif_SetDevicePorts(80, 60000); }

    void open() { openWith(books); }
    void openWith(const CAdrData& sent)
    {
        // The send is given the address of sent, so sent must outlive the dialog: the fixture's
        // books, or a local that lives through the whole test.
        dialog = std::make_unique<CDlgDistribution>(
            std::make_shared<const PrinterBookSend>(&sent, writes.journal()), criteria);
        list = child<QTreeWidget>(*dialog, "deviceList");
        password = child<QLineEdit>(*dialog, "passwordEdit");
        tickSelected = child<QCheckBox>(*dialog, "tickSelected");
        // The dialog is made shown and active so that the key clicks the tests send, such as F1
        // and Escape, reach it.
        showActive(*dialog);
    }

    QPushButton* button(const char* name) { return child<QPushButton>(*dialog, name); }

    // Types address into "Manually add using IP Address" and confirms it; a refused address
    // leaves the dialog open, and it is then cancelled.
    void addByHand(const QString& address)
    {
        // driveModal clicks Add and then runs the second function on the modal add dialog;
        // checking isVisible after OK is what lets a refused address end the modal through Cancel
        // instead of leaving it open.
        driveModal([&] { click(button("manualAddButton")); },
                   [&](QWidget& addDialog) {
                       child<QLineEdit>(addDialog, "addressEdit")->setText(address);
                       click(child<QPushButton>(addDialog, "okButton"));
                       if (addDialog.isVisible())
                           click(child<QPushButton>(addDialog, "cancelButton"));
                   });
    }

    // The selection decides which rows Apply, the password edit and the tick box refer to.
    void selectOnly(const QList<int>& rows)
    {
        list->clearSelection();
        for (int row : rows)
            list->topLevelItem(row)->setSelected(true);
    }

    void tick(int row, bool ticked = true)
    {
        // Column 0 holds each row's tick. Setting it goes through the dialog's own handling, which
        // is how the limit test sees a tick refused.
        list->topLevelItem(row)->setCheckState(0, ticked ? Qt::Checked : Qt::Unchecked);
    }
    bool isTicked(int row) const { return list->topLevelItem(row)->checkState(0) == Qt::Checked; }
    // Columns used below: 0 the name, 2 the masked password, 3 the status, 4 the changes.
    QString status(int row) const { return list->topLevelItem(row)->text(3); }

    // Applies text as the selected rows' password, with the tick box as it is.
    void applyPassword(const QString& text)
    {
        password->setText(text);
        click(button("applyButton"));
    }

    QString changes(int row) const { return list->topLevelItem(row)->text(4); }

    // Clicks the button, which reads the devices, asks, and sends when the user agrees; the
    // questions take the answers in order. Waits until the dialog is idle again.
    void sendWith(const char* buttonName, const QList<MessageAnswer>& answers)
    {
        // Answers are queued before the click because the questions come from inside its handling.
        // The first assertion proves reading started, since the search button went disabled; the
        // wait then lasts until it is enabled again.
        for (const MessageAnswer answer : answers)
            messages.queueAnswer(answer);
        click(button(buttonName));
        ASSERT_FALSE(button("searchButton")->isEnabled()) << "the devices are read first";
        ASSERT_TRUE(QTest::qWaitFor([&] { return button("searchButton")->isEnabled(); }, kSendCeilingMs));
    }

    // The bytes "Save Results..." writes.
    QByteArray savedResults()
    {
        QTemporaryDir folder;
        EXPECT_TRUE(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("results.csv"));
        // The chooser is replaced so no file dialog opens; answering true accepts path. The
        // temporary folder is removed when this returns, after the bytes were read.
        dialog->setResultsFileChooser([&](QString& chosen) {
            chosen = path;
            return true;
        });
        click(button("saveResultsButton"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    // The results' lines, each split into its fields.
    static QList<QStringList> resultLines(const QByteArray& results)
    {
        QList<QStringList> lines;
        // Lines are split on CRLF with empty ones dropped, so a final line break adds no line;
        // fields are split on every comma, and the values these tests write contain none.
        for (const QString& line :
             QString::fromUtf8(results).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
            lines.append(line.split(QLatin1Char(',')));
        return lines;
    }

    // Every field of the results file is written in double quotes, so an empty field reads as two
    // quote characters.
    static QString quoted(const QString& text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

    // Questions take their answers from this queue; shownTexts lists the texts shown since the
    // last clear.
    ScriptedMessageBox messages;
    DiscoverySettings criteria;
    TemporaryJournal writes;
    CAdrData books;
    std::unique_ptr<CDlgDistribution> dialog;
    QTreeWidget* list = nullptr;
    QLineEdit* password = nullptr;
    QCheckBox* tickSelected = nullptr;
};

TEST_F(DistributionDialogTest, ManualAddRefusesBadAndRepeatedAddresses)
{
    open();
    const struct
    {
        const char* address;
        StringId message; // 0: added
    } cases[] = {
        {"192.168.1.300", IDS_INVALID_IP_ADDRESS},
        {"127.0.0.5", StringId(0)},
        {"127.0.0.5", IDS_DEVICE_ALREADY_LISTED},
        {"fe80::1", StringId(0)},
        {"", StringId(0)},
    };
    int rows = 0;
    for (const auto& test : cases) {
        messages.clear();
        addByHand(QString::fromLatin1(test.address));
        const bool added = test.message == StringId(0) && *test.address != 0;
        rows += added ? 1 : 0;
        EXPECT_EQ(rows, dialog->rowCount()) << test.address;
        EXPECT_EQ(test.message == StringId(0) ? QStringList() : QStringList{loadString(test.message)},
                  messages.shownTexts())
            << test.address;
    }
    // Row 0 is the first accepted address. A hand-added row has no name yet, a manual flag of 1,
    // -1 as password and status, and no tick.
    const _DEVICEITEMDATA& manual = dialog->rowData(0);
    EXPECT_EQ(QStringLiteral("127.0.0.5"), manual.address);
    EXPECT_TRUE(manual.name.isEmpty());
    EXPECT_EQ(1u, manual.manual);
    EXPECT_EQ(-1, manual.password);
    EXPECT_EQ(-1, manual.status);
    EXPECT_FALSE(isTicked(0));
}

TEST_F(DistributionDialogTest, HelpAndF1OpenThePagesOfTheDialogAndOfItsManualAdd)
{
    open();
    // The help window is closed and deferred deletes are flushed, so the closed window is
    // destroyed before the next Help is checked.
    const auto expectShown = [](const char* page) {
        SCOPED_TRACE(page);
        HelpWindow* help = shownHelpWindow();
        ASSERT_NE(nullptr, help);
        EXPECT_EQ(QUrl(QLatin1String(page)), help->browser()->source());
        help->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    click(button("helpButton"));
    expectShown("qrc:/help/1033.html");
    // Help took the focus, so the dialog is made active again for F1 to reach its list.
    showActive(*dialog);
    QTest::keyClick(list, Qt::Key_F1);
    expectShown("qrc:/help/1033.html");

    showActive(*dialog);
    // The add dialog has its own help page, and its F1 leaves that dialog open until Cancel.
    driveModal([&] { click(button("manualAddButton")); },
               [&](QWidget& addDialog) {
                   // A modal dialog becomes the active window only once the event loop has run.
                   showActive(addDialog);
                   QTRY_COMPARE(QApplication::activeWindow(), &addDialog);
                   QTest::keyClick(child<QLineEdit>(addDialog, "addressEdit"), Qt::Key_F1);
                   expectShown("qrc:/help/1061.html");
                   EXPECT_TRUE(addDialog.isVisible());
                   click(child<QPushButton>(addDialog, "cancelButton"));
               });
}

TEST_F(DistributionDialogTest, PasswordShowsAsFourDigitsAndApplyRefusesShortOnes)
{
    open();
    addByHand(QStringLiteral("127.0.0.5"));
    addByHand(QStringLiteral("127.0.0.6"));
    // Apply needs a selected row.
    EXPECT_FALSE(button("applyButton")->isEnabled()) << "no row selected";

    selectOnly({0});
    ASSERT_TRUE(button("applyButton")->isEnabled());
    tickSelected->setChecked(true);
    // "0042" is stored as the number 42 and shown as four asterisks; with the tick box checked the
    // row is ticked, which enables Send.
    applyPassword(QStringLiteral("0042"));
    EXPECT_EQ(42, dialog->rowData(0).password);
    EXPECT_EQ(QStringLiteral("****"), list->topLevelItem(0)->text(2));
    EXPECT_TRUE(isTicked(0));
    EXPECT_TRUE(button("sendButton")->isEnabled());

    // The edit and the tick box follow the selected row: empty and unchecked for row 1, back to
    // 0042 and checked for row 0.
    selectOnly({1});
    EXPECT_TRUE(password->text().isEmpty());
    EXPECT_FALSE(tickSelected->isChecked());
    selectOnly({0});
    EXPECT_EQ(QStringLiteral("0042"), password->text());
    EXPECT_TRUE(tickSelected->isChecked());

    // Fewer than four digits are refused with a message, and the stored 42 stays.
    for (const char* tooShort : {"1", "12", "123"}) {
        messages.clear();
        applyPassword(QString::fromLatin1(tooShort));
        EXPECT_EQ(QStringList{loadString(IDS_ENTER_FOUR_DIGITS)}, messages.shownTexts()) << tooShort;
        EXPECT_EQ(42, dialog->rowData(0).password) << tooShort;
    }

    // Several rows: the edit empties, and an empty Apply takes every password away.
    selectOnly({0, 1});
    EXPECT_TRUE(password->text().isEmpty());
    EXPECT_FALSE(tickSelected->isChecked()) << "not every selected row is ticked";
    applyPassword(QString());
    EXPECT_EQ(-1, dialog->rowData(0).password);
    EXPECT_TRUE(list->topLevelItem(0)->text(2).isEmpty());
    // Taking the password away also unticks row 0; row 1 was never ticked, so with no ticked row
    // Send is disabled.
    EXPECT_FALSE(isTicked(0));
    EXPECT_FALSE(button("sendButton")->isEnabled());
}

// At most 100 rows are ticked, and manual adding stops at 260 rows.
TEST_F(DistributionDialogTest, TicksAndRowsHaveTheirLimits)
{
    open();
    for (int host = 0; host < CDlgDistribution::kMaxManualRows; ++host)
        addByHand(QStringLiteral("10.0.%1.%2").arg(host / 200).arg(host % 200 + 1));
    ASSERT_EQ(CDlgDistribution::kMaxManualRows, dialog->rowCount());
    EXPECT_FALSE(button("manualAddButton")->isEnabled());

    messages.clear();
    // Ticking the first kMaxTickedRows rows shows no message; the next tick is refused, shows one,
    // and leaves its row unticked.
    for (int row = 0; row < CDlgDistribution::kMaxTickedRows; ++row)
        tick(row);
    EXPECT_TRUE(messages.shownTexts().isEmpty());
    tick(CDlgDistribution::kMaxTickedRows);
    EXPECT_FALSE(isTicked(CDlgDistribution::kMaxTickedRows));
    EXPECT_EQ(QStringList{loadString(IDS_MAXIMUM_DATA_EXCEEDED)}, messages.shownTexts());
}

// A device added by its address is named as its agent answers, and its row reads well: the list
// has a name, an unticked row says it can be ticked, and rows leave room between their boxes.
TEST_F(DistributionDialogTest, DeviceAddedByAddressIsNamedByItsAgent)
{
    SimulatorFleet fleet;
    QString error;
    QList<SimulatedDevice> devices = SimulatorFleet::loopbackDevices(1, 30);
    devices[0].name = QStringLiteral("Branch North");
    ASSERT_TRUE(fleet.start(devices, &error)) << error.toStdString();
    criteria.snmpPort = fleet.snmpPort();
    criteria.discoveryTimeOut = kDeviceSearchSeconds;
    open();
    auto* nameSearch = dialog->findChild<DeviceSearch*>(QStringLiteral("deviceNameSearch"));
    ASSERT_NE(nullptr, nameSearch);
    // The name lookup is a search of its own, started by the manual add; the spy waits for it to
    // end before the name is checked.
    QSignalSpy asked(nameSearch, &DeviceSearch::searchEnded);
    addByHand(devices[0].address);
    ASSERT_EQ(1, dialog->rowCount());
    ASSERT_TRUE(asked.wait(kSearchCeilingMs));
    EXPECT_EQ(QStringLiteral("Branch North"), dialog->rowData(0).name);
    EXPECT_EQ(QStringLiteral("Branch North"), list->topLevelItem(0)->text(0));

    EXPECT_FALSE(list->accessibleName().isEmpty());
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(list);
    ASSERT_NE(nullptr, table);
    ASSERT_NE(nullptr, table->tableInterface());
    QAccessibleInterface* tick = table->tableInterface()->cellAt(0, 0);
    ASSERT_NE(nullptr, tick);
    EXPECT_TRUE(tick->state().checkable);
    EXPECT_FALSE(tick->state().checked);
    // Each row is at least one and a half font lines high.
    EXPECT_GE(list->visualItemRect(list->topLevelItem(0)).height(), list->fontMetrics().height() * 3 / 2);
}

// Rows typed by hand follow the devices a new search finds, with their password, tick and status.
TEST_F(DistributionDialogTest, ManualRowsOutliveANewSearch)
{
    SimulatorFleet fleet;
    QString error;
    ASSERT_TRUE(fleet.start(SimulatorFleet::loopbackDevices(2), &error)) << error.toStdString();
    criteria.subnet = QStringLiteral("127.0.0.0");
    criteria.discoveryTimeOut = kDeviceSearchSeconds;
    criteria.snmpPort = fleet.snmpPort();
    open();
    // Two hand rows: the first bare, the second with password 1234 and ticked.
    addByHand(QStringLiteral("127.0.0.200"));
    addByHand(QStringLiteral("127.0.0.201"));
    selectOnly({1});
    tickSelected->setChecked(true);
    applyPassword(QStringLiteral("1234"));

    auto* search = dialog->findChild<DeviceSearch*>(QStringLiteral("deviceSearch"));
    QSignalSpy found(search, &DeviceSearch::deviceFound);
    QSignalSpy ended(search, &DeviceSearch::searchEnded);
    click(button("searchButton"));
    ASSERT_TRUE(search->isRunning());
    // While the search runs, both adding by hand and searching again are disabled.
    EXPECT_FALSE(button("manualAddButton")->isEnabled());
    EXPECT_FALSE(button("searchButton")->isEnabled());
    ASSERT_TRUE(waitForDevices(found, 2));
    ASSERT_TRUE(endSearch(*search, ended));

    // The two devices found become rows 0 and 1, not manual; the hand rows follow in their order
    // and keep their password and tick.
    ASSERT_EQ(4, dialog->rowCount());
    EXPECT_EQ(0u, dialog->rowData(0).manual);
    EXPECT_EQ(0u, dialog->rowData(1).manual);
    EXPECT_EQ(QStringLiteral("127.0.0.200"), dialog->rowData(2).address);
    EXPECT_FALSE(isTicked(2));
    EXPECT_EQ(QStringLiteral("127.0.0.201"), dialog->rowData(3).address);
    EXPECT_EQ(1234, dialog->rowData(3).password);
    EXPECT_TRUE(isTicked(3));
    EXPECT_TRUE(button("manualAddButton")->isEnabled());
}

// One send to devices that answer every way; the failed ones are then sent again, alone, and the
// results saved.
TEST_F(DistributionDialogTest, SendShowsEachDevicesStatusRetriesTheFailedAndSavesResults)
{
    DistributionDevices devices;
    ASSERT_TRUE(devices.start());
    open();
    // The row order matches the expected statuses below: the device that takes the book, the
    // locked one, the unreachable address, the busy one and the delayed one.
    const QStringList addresses = {devices.taking.address(), devices.locked.address(),
                                   DistributionDevices::downAddress(), devices.busy.address(),
                                   devices.delayed.address()};
    for (const QString& address : addresses)
        addByHand(address);
    for (int row = 0; row < addresses.size(); ++row)
        tick(row);
    selectOnly({1});
    tickSelected->setChecked(true);
    applyPassword(QStringLiteral("4321"));

    // Three devices cannot be read: the user sends to them anyway. None would lose a record.
    messages.clear();
    QSignalSpy finished(dialog.get(), &CDlgDistribution::distributionFinished);
    // Three texts are shown: the question about sending to devices that could not be read, the
    // confirmation for 5 devices, and the notice that some were not updated.
    sendWith("sendButton", {MessageAnswer::Yes, MessageAnswer::Yes});
    ASSERT_EQ(1, finished.size());
    ASSERT_EQ(3, messages.shownTexts().size());
    EXPECT_EQ(formatResource(loadString(IDS_CONFIRM_DISTRIBUTE), {QStringLiteral("5")}),
              messages.shownTexts()[1]);
    EXPECT_EQ(loadString(IDS_SOME_NOT_UPDATED), messages.shownTexts()[2]);
    const StringId expected[] = {IDS_STATUS_SUCCESSFUL, IDS_STATUS_PASSWORD_ERROR,
                                 IDS_STATUS_CONNECTION_ERROR, IDS_STATUS_FAILED, IDS_STATUS_DELAYED_FAX};
    for (int row = 0; row < addresses.size(); ++row) {
        EXPECT_EQ(loadString(expected[row]), status(row)) << row;
        // Only the row that succeeded loses its tick, so the ticks left mark what a retry sends
        // to.
        EXPECT_EQ(row != 0, isTicked(row)) << "only the device that took the book is unticked";
    }
    EXPECT_TRUE(button("retryButton")->isEnabled());

    // The password put right and the scanner free: a retry goes to the four failed rows only.
    selectOnly({1});
    applyPassword(QStringLiteral("0042"));
    ASSERT_TRUE(devices.busy.setFaults(R"({"scannerBusy": false})"));
    messages.clear();
    // The retry confirmation counts 4, the rows still ticked. Row 1, now with 0042, and the freed
    // busy device succeed; the unreachable and delayed rows keep their status.
    sendWith("retryButton", {MessageAnswer::Yes, MessageAnswer::Yes});
    ASSERT_EQ(2, finished.size());
    EXPECT_EQ(formatResource(loadString(IDS_CONFIRM_DISTRIBUTE), {QStringLiteral("4")}),
              messages.shownTexts().value(1));
    const StringId afterRetry[] = {IDS_STATUS_SUCCESSFUL, IDS_STATUS_SUCCESSFUL, IDS_STATUS_CONNECTION_ERROR,
                                   IDS_STATUS_SUCCESSFUL, IDS_STATUS_DELAYED_FAX};
    for (int row = 0; row < addresses.size(); ++row)
        EXPECT_EQ(loadString(afterRetry[row]), status(row)) << row;

    const QByteArray bytes = savedResults();
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF")) << "marked as UTF-8 for spreadsheets";
    // The three leading marker bytes are dropped before the lines are split.
    const QList<QStringList> lines = resultLines(bytes.mid(3));
    // One header line and one line per device.
    ASSERT_EQ(6, lines.size());
    EXPECT_EQ((QStringList{quoted(QStringLiteral("Name")), quoted(QStringLiteral("Address")),
                           quoted(QStringLiteral("Status")), quoted(QStringLiteral("Time"))}),
              lines[0]);
    for (int row = 0; row < addresses.size(); ++row) {
        const QStringList& fields = lines[row + 1];
        ASSERT_EQ(4, fields.size()) << fields.join(QLatin1Char(',')).toStdString();
        // The name field of each row is empty.
        EXPECT_EQ(QStringLiteral("\"\""), fields[0]);
        EXPECT_EQ(quoted(addresses[row]), fields[1]);
        EXPECT_EQ(quoted(loadString(afterRetry[row])), fields[2]);
        // The time is an ISO date inside its quotes; mid strips the first and last character.
        EXPECT_TRUE(QDateTime::fromString(fields[3].mid(1, fields[3].size() - 2), Qt::ISODate).isValid())
            << fields[3].toStdString();
    }
}

// A small book: fax 1 as the demo book holds it, fax 2 renamed, fax 7 new, and nothing else.
void fillSmallBook(CAdrData& book)
{
    const struct
    {
        quint16 id;
        const char* name;
        const char* number;
    } entries[] = {{1, "Head Office", "0312345678"}, {2, "North Branch", "0223456789"}, {7, "Depot", "0411"}};
    for (const auto& entry : entries) {
        CAdrMemberAioFax fax;
        fax.SetId(entry.id);
        fax.SetName(QString::fromLatin1(entry.name));
        fax.setPhoneNumber(QString::fromLatin1(entry.number));
        book.Put(&fax);
    }
}

QString summaryOf(const QList<QPair<BookKind, KindCounts>>& kinds)
{
    QStringList texts;
    for (const auto& [kind, counts] : kinds)
        texts.append(kindCountsText(kind, counts));
    return texts.join(QStringLiteral("; "));
}

QString deviceLine(const QString& device, const QString& text)
{
    return formatResource(loadString(IDS_DEVICE_CHANGES), {device, text});
}

int faxEntriesOn(const QString& address)
{
    // The book is read from the device anew; -1 on a failed read keeps a failure apart from an
    // empty book.
    CAdrData read;
    return readBookAt(address, -1, read) == ABIF_OK ? read.faxEntryMap().getCount() : -1;
}

// Before anything is sent every device is read: each row counts what the send adds, changes and
// removes there, the records are shown on demand, the confirmation names the device that would
// lose records, and a device that cannot be read is left out unless the user says otherwise.
TEST_F(DistributionDialogTest, EachDeviceIsReadFirstAndTheConfirmationNamesWhatItLoses)
{
    DeviceSimulator empty;
    DeviceSimulator demo;
    ASSERT_TRUE(startSimulator(empty, {}, 0));
    ASSERT_TRUE(startSimulator(demo, {QStringLiteral("--demo")}, 1, empty.port()));
    ASSERT_EQ(ABIF_OK, Abif_SetDevicePorts(empty.port(), 60000));
    CAdrData sent;
    fillSmallBook(sent);
    openWith(sent);
    const QStringList addresses = {empty.address(), demo.address(), DistributionDevices::downAddress()};
    for (int row = 0; row < addresses.size(); ++row) {
        addByHand(addresses[row]);
        tick(row);
    }

    messages.clear();
    // Yes sends to the unread device, No declines the confirmation, so nothing is sent and every
    // status stays empty.
    sendWith("sendButton", {MessageAnswer::Yes, MessageAnswer::No});
    const QString emptyGains = summaryOf({{BookKind::Fax, {3, 0, 0}}});
    // Counts read added, changed, removed. The demo device holds 8 fax entries; the sent book
    // keeps 1, renames 2 and adds 7, giving 1 added, 1 changed and 6 removed.
    const QString demoLoses = summaryOf({{BookKind::Fax, {1, 1, 6}},
                                         {BookKind::FaxGroup, {0, 0, 2}},
                                         {BookKind::Mail, {0, 0, 5}},
                                         {BookKind::MailGroup, {0, 0, 2}},
                                         {BookKind::Server, {0, 0, 2}},
                                         {BookKind::SubComm, {0, 1, 0}}});
    const QString unreadable =
        formatResource(loadString(IDS_PREVIEW_UNREADABLE), {loadString(IDS_STATUS_CONNECTION_ERROR)});
    EXPECT_EQ(emptyGains, changes(0));
    EXPECT_EQ(demoLoses, changes(1));
    EXPECT_EQ(unreadable, changes(2));
    const QStringList asked = {
        formatResource(loadString(IDS_CONFIRM_SEND_UNREAD), {deviceLine(addresses[2], unreadable)}),
        formatResource(loadString(IDS_CONFIRM_DISTRIBUTE), {QStringLiteral("3")}) + QStringLiteral("\n\n")
            + loadString(IDS_DEVICES_WILL_LOSE) + QLatin1Char('\n') + deviceLine(addresses[1], demoLoses)};
    EXPECT_EQ(asked, messages.shownTexts());
    EXPECT_EQ(8, faxEntriesOn(demo.address())) << "declined: nothing was sent";
    for (int row = 0; row < addresses.size(); ++row)
        EXPECT_TRUE(status(row).isEmpty()) << row;

    // The records of one device, as Show Changes lists them.
    selectOnly({2});
    // A row whose device was not read has nothing to show.
    EXPECT_FALSE(button("viewChangesButton")->isEnabled()) << "a device not read has no changes to show";
    selectOnly({1});
    ASSERT_TRUE(button("viewChangesButton")->isEnabled());
    driveModal([&] { click(button("viewChangesButton")); },
               [&](QWidget& shown) {
                   auto* tree = child<QTreeWidget>(shown, "changes");
                   ASSERT_EQ(6, tree->topLevelItemCount());
                   EXPECT_EQ(kindCountsText(BookKind::Fax, {1, 1, 6}), tree->topLevelItem(0)->text(0));
                   // The fax node lists 8 records: 1 added, 1 changed and 6 removed.
                   EXPECT_EQ(8, tree->topLevelItem(0)->childCount());
                   click(child<QPushButton>(shown, "closeButton"));
               });

    // This time the device that cannot be read is left out.
    messages.clear();
    // No leaves the unreadable device out: the confirmation counts 2, its row reads Not sent, and
    // the demo device now holds the 3 fax entries sent.
    sendWith("sendButton", {MessageAnswer::No, MessageAnswer::Yes});
    EXPECT_EQ(formatResource(loadString(IDS_CONFIRM_DISTRIBUTE), {QStringLiteral("2")})
                  + QStringLiteral("\n\n") + loadString(IDS_DEVICES_WILL_LOSE) + QLatin1Char('\n')
                  + deviceLine(addresses[1], demoLoses),
              messages.shownTexts().value(1));
    EXPECT_EQ(loadString(IDS_STATUS_SUCCESSFUL), status(0));
    EXPECT_EQ(loadString(IDS_STATUS_SUCCESSFUL), status(1));
    EXPECT_EQ(loadString(IDS_STATUS_NOT_SENT), status(2));
    EXPECT_EQ(3, faxEntriesOn(demo.address()));
}

// A book without a single entry goes only to devices whose loss its own question named.
TEST_F(DistributionDialogTest, AnEmptyBookAsksWhatEachDeviceLoses)
{
    DeviceSimulator demo;
    ASSERT_TRUE(startSimulator(demo, {QStringLiteral("--demo")}, 0));
    ASSERT_EQ(ABIF_OK, Abif_SetDevicePorts(demo.port(), 60000));
    const CAdrData nothing;
    openWith(nothing);
    const QStringList addresses = {demo.address(), DistributionDevices::downAddress()};
    for (int row = 0; row < addresses.size(); ++row) {
        addByHand(addresses[row]);
        tick(row);
    }
    // With an empty book every record on the demo device counts as removed, its 8 fax entries
    // included.
    const QString demoLoses = summaryOf({{BookKind::Fax, {0, 0, 8}},
                                         {BookKind::FaxGroup, {0, 0, 2}},
                                         {BookKind::Mail, {0, 0, 5}},
                                         {BookKind::MailGroup, {0, 0, 2}},
                                         {BookKind::Server, {0, 0, 2}},
                                         {BookKind::SubComm, {0, 1, 0}}});
    const QString emptyQuestion =
        formatResource(loadString(IDS_CONFIRM_SEND_EMPTY), {deviceLine(addresses[0], demoLoses)});

    messages.clear();
    // Only the empty-book question is shown, naming just the device read; No ends the send, and
    // the demo device keeps its 8 entries.
    sendWith("sendButton", {MessageAnswer::No});
    EXPECT_EQ(QStringList{emptyQuestion}, messages.shownTexts())
        << "no offer to send to a device whose loss is unknown";
    EXPECT_EQ(8, faxEntriesOn(demo.address()));

    messages.clear();
    // Yes to the empty-book question, then Yes to the confirmation for the one device, which then
    // holds no fax entries.
    sendWith("sendButton", {MessageAnswer::Yes, MessageAnswer::Yes});
    EXPECT_EQ(emptyQuestion, messages.shownTexts().value(0));
    EXPECT_EQ(formatResource(loadString(IDS_CONFIRM_DISTRIBUTE), {QStringLiteral("1")})
                  + QStringLiteral("\n\n") + loadString(IDS_DEVICES_WILL_LOSE) + QLatin1Char('\n')
                  + deviceLine(addresses[0], demoLoses),
              messages.shownTexts().value(1));
    EXPECT_EQ(loadString(IDS_STATUS_SUCCESSFUL), status(0));
    EXPECT_EQ(loadString(IDS_STATUS_NOT_SENT), status(1));
    EXPECT_EQ(0, faxEntriesOn(demo.address()));
}

// Escape or Close while devices are being written asks first; stopping lets the devices under
// way finish, and the devices never reached read "Not sent", in the list and in the results file.
TEST_F(DistributionDialogTest, ClosingDuringASendStopsAfterTheDevicesUnderWay)
{
    // More devices than are written at once, each slow to answer: the last ones wait their turn.
    // They are more than a test's share of the usual loopback addresses, so they have their own.
    constexpr int kDevices = 51;
    const auto slowAddress = [](int index) { return QStringLiteral("127.0.7.%1").arg(index + 1); };
    constexpr int kAnswerMs = 1000;
    // Each device's script ends in an HTTP 500 reply that closes the connection, so no device
    // takes the book.
    const std::vector<HostileStep> slowRefusal = {
        {QByteArray(), 1, kAnswerMs},
        {QByteArrayLiteral(
            "HTTP/1.1 500 Internal Server Error\r\nContent-Length: 0\r\nConnection: close\r\n\r\n")}};
    std::vector<std::unique_ptr<HostileDevice>> devices;
    quint16 port = 0;
    QString error;
    for (int i = 0; i < kDevices; ++i) {
        devices.push_back(std::make_unique<HostileDevice>(slowRefusal));
        // The first device starts with port 0 and every later one with the port the previous one
        // got; the last port is then set as the device port.
        ASSERT_TRUE(devices.back()->start(slowAddress(i), port, &error)) << error.toStdString();
        port = devices.back()->port();
    }
    ASSERT_EQ(ABIF_OK, Abif_SetDevicePorts(port, 60000));
    open();
    for (int row = 0; row < kDevices; ++row) {
        addByHand(slowAddress(row));
        tick(row);
    }

    QSignalSpy finished(dialog.get(), &CDlgDistribution::distributionFinished);
    messages.clear();
    // The first Yes answers the question about unread devices, the second the confirmation.
    messages.queueAnswer(MessageAnswer::Yes); // send to the devices that could not be read
    messages.queueAnswer(MessageAnswer::Yes);
    click(button("sendButton"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return status(0) == loadString(IDS_STATUS_SENDING); }, kSendCeilingMs));

    // No to the stop question lets Escape leave the send running; Yes on Close stops it, yet the
    // dialog stays open.
    messages.queueAnswer(MessageAnswer::No);
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_TRUE(dialog->isVisible()) << "the send goes on";
    messages.queueAnswer(MessageAnswer::Yes);
    click(button("closeButton"));
    EXPECT_TRUE(dialog->isVisible()) << "the rows show what was sent and what was not";
    ASSERT_TRUE(finished.wait(kSendCeilingMs));
    const QStringList asked = messages.shownTexts();
    // Five texts: the two questions before sending, the two stop questions and the notice that
    // some devices were not updated.
    ASSERT_EQ(5, asked.size());
    EXPECT_EQ(loadString(IDS_CONFIRM_STOP_SENDING), asked[2]);
    EXPECT_EQ(loadString(IDS_CONFIRM_STOP_SENDING), asked[3]);
    EXPECT_EQ(loadString(IDS_SOME_NOT_UPDATED), asked[4]);

    int notSent = 0;
    const QList<QStringList> saved = resultLines(savedResults());
    ASSERT_EQ(kDevices + 1, saved.size());
    for (int row = 0; row < kDevices; ++row) {
        SCOPED_TRACE(row);
        // The preview read each device once; a device the send reached was asked again (for the
        // book it holds, which the send keeps before it writes).
        const bool reached = devices[static_cast<size_t>(row)]->requestHeads().size() > 1;
        EXPECT_NE(loadString(IDS_STATUS_SUCCESSFUL), status(row));
        EXPECT_EQ(!reached, status(row) == loadString(IDS_STATUS_NOT_SENT))
            << "a row reads \"Not sent\" exactly when its device was never sent the book";
        notSent += reached ? 0 : 1;
        ASSERT_EQ(4, saved[row + 1].size());
        EXPECT_EQ(quoted(status(row)), saved[row + 1][2]);
        EXPECT_EQ(reached, saved[row + 1][3] != quoted(QString()))
            << "a device not sent to has no answer time";
    }
    // At least one device was never reached, and at least one was, so stopping neither sent
    // everything nor cut off the devices under way.
    EXPECT_GE(notSent, 1);
    EXPECT_LE(notSent, kDevices - 1) << "the devices under way finished";
    // Once the send has ended, Close shuts the dialog without asking.
    click(button("closeButton"));
    EXPECT_FALSE(dialog->isVisible());
}
} // namespace

#include "editors/DlgDistribution.h"
#include "exchange/PrinterBookSend.h"
#include "model/AdrData.h"
#include "resources/StringTable.h"
#include "support/DistributionDevices.h"
#include "support/FullBooks.h"
#include "support/HelpDriver.h"
#include "support/ScriptedMessageBox.h"
#include "support/SearchWaits.h"
#include "support/Simulators.h"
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
constexpr int kSendCeilingMs = 60000;

class DistributionDialogTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // A search of these tests stays on the loopback network.
        criteria.subnet = QStringLiteral("127.0.0.9");
        criteria.discoveryTimeOut = 60;
        criteria.communityName = QStringLiteral("public");
        fillFullBooks(books);
    }
    void TearDown() override { Abif_SetDevicePorts(80, 60000); }

    void open()
    {
        dialog =
            std::make_unique<CDlgDistribution>(std::make_shared<const PrinterBookSend>(&books), criteria);
        list = child<QTreeWidget>(*dialog, "deviceList");
        password = child<QLineEdit>(*dialog, "passwordEdit");
        tickSelected = child<QCheckBox>(*dialog, "tickSelected");
        showActive(*dialog);
    }

    QPushButton* button(const char* name) { return child<QPushButton>(*dialog, name); }

    // Types address into "Manually add using IP Address" and confirms it; a refused address
    // leaves the dialog open, and it is then cancelled.
    void addByHand(const QString& address)
    {
        driveModal([&] { click(button("manualAddButton")); },
                   [&](QWidget& addDialog) {
                       child<QLineEdit>(addDialog, "addressEdit")->setText(address);
                       click(child<QPushButton>(addDialog, "okButton"));
                       if (addDialog.isVisible())
                           click(child<QPushButton>(addDialog, "cancelButton"));
                   });
    }

    void selectOnly(const QList<int>& rows)
    {
        list->clearSelection();
        for (int row : rows)
            list->topLevelItem(row)->setSelected(true);
    }

    void tick(int row, bool ticked = true)
    {
        list->topLevelItem(row)->setCheckState(0, ticked ? Qt::Checked : Qt::Unchecked);
    }
    bool isTicked(int row) const { return list->topLevelItem(row)->checkState(0) == Qt::Checked; }
    QString status(int row) const { return list->topLevelItem(row)->text(3); }

    // Applies text as the selected rows' password, with the tick box as it is.
    void applyPassword(const QString& text)
    {
        password->setText(text);
        click(button("applyButton"));
    }

    // Sends, confirming the question, and waits until every device answered.
    void sendWith(const char* buttonName)
    {
        QSignalSpy finished(dialog.get(), &CDlgDistribution::distributionFinished);
        messages.queueAnswer(MessageAnswer::Yes);
        click(button(buttonName));
        ASSERT_TRUE(finished.wait(kSendCeilingMs));
    }

    ScriptedMessageBox messages;
    DiscoverySettings criteria;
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
    showActive(*dialog);
    QTest::keyClick(list, Qt::Key_F1);
    expectShown("qrc:/help/1033.html");

    showActive(*dialog);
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
    EXPECT_FALSE(button("applyButton")->isEnabled()) << "no row selected";

    selectOnly({0});
    ASSERT_TRUE(button("applyButton")->isEnabled());
    tickSelected->setChecked(true);
    applyPassword(QStringLiteral("0042"));
    EXPECT_EQ(42, dialog->rowData(0).password);
    EXPECT_EQ(QStringLiteral("****"), list->topLevelItem(0)->text(2));
    EXPECT_TRUE(isTicked(0));
    EXPECT_TRUE(button("sendButton")->isEnabled());

    selectOnly({1});
    EXPECT_TRUE(password->text().isEmpty());
    EXPECT_FALSE(tickSelected->isChecked());
    selectOnly({0});
    EXPECT_EQ(QStringLiteral("0042"), password->text());
    EXPECT_TRUE(tickSelected->isChecked());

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
    EXPECT_FALSE(button("manualAddButton")->isEnabled());
    EXPECT_FALSE(button("searchButton")->isEnabled());
    ASSERT_TRUE(waitForDevices(found, 2));
    ASSERT_TRUE(endSearch(*search, ended));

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

    messages.clear();
    sendWith("sendButton");
    EXPECT_EQ(formatResource(loadString(IDS_CONFIRM_DISTRIBUTE), {QStringLiteral("5")}),
              messages.shownTexts().value(0));
    EXPECT_EQ(loadString(IDS_SOME_NOT_UPDATED), messages.shownTexts().value(1));
    const StringId expected[] = {IDS_STATUS_SUCCESSFUL, IDS_STATUS_PASSWORD_ERROR,
                                 IDS_STATUS_CONNECTION_ERROR, IDS_STATUS_FAILED, IDS_STATUS_DELAYED_FAX};
    for (int row = 0; row < addresses.size(); ++row) {
        EXPECT_EQ(loadString(expected[row]), status(row)) << row;
        EXPECT_EQ(row != 0, isTicked(row)) << "only the device that took the book is unticked";
    }
    EXPECT_TRUE(button("retryButton")->isEnabled());

    // The password put right and the scanner free: a retry goes to the four failed rows only.
    selectOnly({1});
    applyPassword(QStringLiteral("0042"));
    ASSERT_TRUE(devices.busy.setFaults(R"({"scannerBusy": false})"));
    messages.clear();
    sendWith("retryButton");
    EXPECT_EQ(formatResource(loadString(IDS_CONFIRM_DISTRIBUTE), {QStringLiteral("4")}),
              messages.shownTexts().value(0));
    const StringId afterRetry[] = {IDS_STATUS_SUCCESSFUL, IDS_STATUS_SUCCESSFUL, IDS_STATUS_CONNECTION_ERROR,
                                   IDS_STATUS_SUCCESSFUL, IDS_STATUS_DELAYED_FAX};
    for (int row = 0; row < addresses.size(); ++row)
        EXPECT_EQ(loadString(afterRetry[row]), status(row)) << row;

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("results.csv"));
    dialog->setResultsFileChooser([&](QString& chosen) {
        chosen = path;
        return true;
    });
    click(button("saveResultsButton"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF")) << "marked as UTF-8 for spreadsheets";
    const QStringList lines = QString::fromUtf8(bytes).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(6, lines.size());
    EXPECT_EQ(QStringLiteral("\"Name\",\"Address\",\"Status\",\"Time\""), lines[0]);
    for (int row = 0; row < addresses.size(); ++row) {
        const QStringList fields = lines[row + 1].split(QLatin1Char(','));
        ASSERT_EQ(4, fields.size()) << lines[row + 1].toStdString();
        EXPECT_EQ(QStringLiteral("\"\""), fields[0]);
        EXPECT_EQ(QLatin1Char('"') + addresses[row] + QLatin1Char('"'), fields[1]);
        EXPECT_EQ(QLatin1Char('"') + loadString(afterRetry[row]) + QLatin1Char('"'), fields[2]);
        EXPECT_TRUE(QDateTime::fromString(fields[3].mid(1, fields[3].size() - 2), Qt::ISODate).isValid())
            << fields[3].toStdString();
    }
}
} // namespace

// "IP Address Settings": the address it opens on and returns, the refusal of invalid addresses,
// the list of a search against real simulated printers, and stopping a running search however
// the dialog is closed.
#include "app/IPAddrDlg.h"
#include "distribution/DeviceSearch.h"
#include "support/ScriptedMessageBox.h"
#include "support/SearchWaits.h"
#include "support/Simulators.h"
#include "support/WidgetDriver.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMap>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace
{
// Each test builds its dialogs through open(), which replaces any earlier dialog. The widget
// pointers below therefore stay valid only until the next open() or dialog.reset(). The criteria
// set in SetUp are handed to every dialog this fixture opens.
class IPAddrDlgTest : public ::testing::Test
{
protected:
    // These defaults make a started search find nobody, so it stays running until the test stops
    // it. That is what lets the tests check the buttons, the list and isRunning() in the middle of
    // a search.
    void SetUp() override
    {
        // Every search of these tests stays on the loopback network. Nobody answers at
        // 127.0.0.9, so a search there runs for a quarter of a minute per find unless stopped.
        criteria.subnet = QStringLiteral("127.0.0.9");
        criteria.discoveryTimeOut = 60;
        criteria.communityName = QStringLiteral("public");
    }

    // Assigning the new unique_ptr destroys the previous dialog, and with it any search it owned.
    // The children are then found again by object name, and the dialog is shown active so that the
    // focus checks mean something.
    void open(const QString& address)
    {
        dialog = std::make_unique<CIPAddrDlg>(address, criteria);
        edit = child<QLineEdit>(*dialog, "ipAddressEdit");
        searchAll = child<QCheckBox>(*dialog, "searchAllPrinters");
        list = child<QTreeWidget>(*dialog, "deviceList");
        searchAgain = child<QPushButton>(*dialog, "searchAgain");
        // findChild gives a null pointer if no DeviceSearch carries this object name, so a search
        // test would crash rather than fail cleanly.
        search = dialog->findChild<DeviceSearch*>(QStringLiteral("deviceSearch"));
        showActive(*dialog);
    }

    // The edit takes the focus first so that the key events reach it. Select-all plus Delete
    // empties the box, so the typed text replaces the old address instead of being inserted into
    // it.
    void retype(const QString& text)
    {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }

    void pressOk() { QTest::mouseClick(child<QPushButton>(*dialog, "okButton"), Qt::LeftButton); }

    // This member is declared before the dialog, so it is destroyed after it. Any message box
    // shown while the dialog is torn down is still caught by the script.
    ScriptedMessageBox messages;
    DiscoverySettings criteria;
    std::unique_ptr<CIPAddrDlg> dialog;
    QLineEdit* edit = nullptr;
    QCheckBox* searchAll = nullptr;
    QTreeWidget* list = nullptr;
    QPushButton* searchAgain = nullptr;
    DeviceSearch* search = nullptr;
};

// The cases are a bracketed IPv6 address, an IPv4 address with blanks inside and around the
// brackets, and an empty address. In each case the box shows the bare address, fully selected,
// while address() still returns the opening text untouched.
TEST_F(IPAddrDlgTest, OpensOnTheAddressWithoutBracketsAllSelected)
{
    const struct
    {
        const char* address;
        const char* shown;
    } cases[] = {
        {"[fe80::1]", "fe80::1"},
        {" [ 192.168.0.1 ] ", "192.168.0.1"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        open(QLatin1String(c.address));
        EXPECT_EQ(edit->text(), QLatin1String(c.shown));
        EXPECT_EQ(edit->selectedText(), QLatin1String(c.shown));
        EXPECT_TRUE(edit->hasFocus());
        // The box is limited to 256 characters and has input methods switched off. The search
        // starts unticked, with the list and Search Again disabled until the box is ticked.
        EXPECT_EQ(edit->maxLength(), 256);
        EXPECT_FALSE(edit->testAttribute(Qt::WA_InputMethodEnabled));
        EXPECT_FALSE(searchAll->isChecked());
        EXPECT_TRUE(searchAll->isEnabled());
        EXPECT_FALSE(list->isEnabled());
        EXPECT_FALSE(searchAgain->isEnabled());
        EXPECT_EQ(dialog->address(), QLatin1String(c.address));
    }
}

// Half of the cases press Return in the edit instead of clicking OK, so Return must act as the
// default button. An IPv6 address is wrapped in brackets, including one with a zone suffix after
// '%'. An IPv4 address comes back exactly as typed.
TEST_F(IPAddrDlgTest, OkReturnsTheTypedAddressWithAnIpv6AddressInBrackets)
{
    const struct
    {
        const char* typed;
        bool byEnter;
        const char* returned;
    } cases[] = {
        {"fe80::1", false, "[fe80::1]"},
        {"fe80::1%4", true, "[fe80::1%4]"},
        {"192.168.0.20", false, "192.168.0.20"},
        {"10.1.2.3", true, "10.1.2.3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        open(QStringLiteral("192.168.0.5"));
        retype(QLatin1String(c.typed));
        if (c.byEnter)
            QTest::keyClick(edit, Qt::Key_Return);
        else
            pressOk();
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(dialog->address(), QLatin1String(c.returned));
    }
    // No case shows a message box, so a valid address is accepted without any warning.
    EXPECT_TRUE(messages.shownBoxes().isEmpty());
}

// The refused inputs are an out-of-range IPv4 octet, an IPv6 form the dialog rejects, a typed
// address in brackets, and an empty box. On refusal the box gets back the opening address with its
// brackets stripped. When the dialog opened empty, there is nothing to restore, so the refused
// text stays on show.
TEST_F(IPAddrDlgTest, InvalidAddressIsRefusedAndTheOpeningAddressComesBack)
{
    const struct
    {
        const char* address;
        const char* typed;
        const char* shownAfter;
    } cases[] = {
        {"192.168.0.5", "300.1.1.1", "192.168.0.5"}, {"[fe80::1]", "1::", "fe80::1"},
        {"192.168.0.5", "[fe80::2]", "192.168.0.5"}, {"", "300.1.1.1", "300.1.1.1"},
        {"192.168.0.5", "", "192.168.0.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        open(QLatin1String(c.address));
        QSignalSpy finished(dialog.get(), &QDialog::finished);
        // The scripted box records every box shown across all cases, so the count taken before
        // this case is what the new box is measured against.
        const qsizetype boxes = messages.shownBoxes().size();
        retype(QLatin1String(c.typed));
        pressOk();
        ASSERT_EQ(messages.shownBoxes().size(), boxes + 1);
        EXPECT_EQ(messages.shownBoxes().last().text, QStringLiteral("Invalid IP Address.Please re-enter."));
        EXPECT_EQ(messages.shownBoxes().last().icon, MessageIcon::Information);
        EXPECT_TRUE(dialog->isVisible());
        // No finished signal means the refusal kept the dialog open rather than closing and
        // reopening it.
        EXPECT_EQ(finished.count(), 0);
        EXPECT_EQ(edit->text(), QLatin1String(c.shownAfter));
        EXPECT_EQ(edit->selectedText(), QLatin1String(c.shownAfter));
        EXPECT_TRUE(edit->hasFocus());
        EXPECT_EQ(dialog->address(), QLatin1String(c.address));
    }
}

// The three columns share the width in the ratio 3:4:3 both at the opening size and 300 pixels
// wider. processEvents lets the resize reach the list before the columns are measured. For
// example, with 600 pixels inside the list, the columns are 180, 240 and 180, and 180*4 equals
// 240*3. The tolerances allow for rounding to whole pixels.
TEST_F(IPAddrDlgTest, ColumnsShareTheListWidthThreeToFourToThree)
{
    open(QString());
    for (const int extra : {0, 300}) {
        SCOPED_TRACE(extra);
        dialog->resize(dialog->width() + extra, dialog->height());
        QCoreApplication::processEvents();
        const int name = list->columnWidth(0);
        const int location = list->columnWidth(1);
        const int address = list->columnWidth(2);
        EXPECT_LE(std::abs(name * 4 - location * 3), 4) << name << " " << location;
        EXPECT_LE(std::abs(name - address), 2) << name << " " << address;
        // The space left for the scroll bar is taken off even when no bar is shown, because the
        // list is empty here.
        const int inner = list->width() - 2 * list->frameWidth()
                          - list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
        EXPECT_EQ(name + location + address, inner);
    }
    EXPECT_EQ(list->headerItem()->text(0), QStringLiteral("Name"));
    EXPECT_EQ(list->headerItem()->text(1), QStringLiteral("Location"));
    EXPECT_EQ(list->headerItem()->text(2), QStringLiteral("IP Address"));
}

// OK stops a running search before it judges the address. An invalid address keeps the dialog open
// with the search stopped and both search controls enabled again, so Search Again can restart it.
TEST_F(IPAddrDlgTest, OkWhileASearchRunsStopsTheSearchFirst)
{
    const struct
    {
        const char* typed;
        bool closes;
    } cases[] = {{"300.1.1.1", false}, {"192.168.0.9", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        open(QStringLiteral("192.168.0.5"));
        click(searchAll);
        ASSERT_TRUE(search->isRunning());
        EXPECT_FALSE(searchAll->isEnabled());
        EXPECT_FALSE(searchAgain->isEnabled());
        EXPECT_TRUE(list->isEnabled());
        // The lambda records isRunning() at the moment finished is emitted. When the dialog
        // closes, this proves the search ended before the close rather than after it.
        bool runningWhenClosed = true;
        QObject::connect(dialog.get(), &QDialog::finished, [&] { runningWhenClosed = search->isRunning(); });
        retype(QLatin1String(c.typed));
        pressOk();
        EXPECT_FALSE(search->isRunning());
        EXPECT_EQ(dialog->isVisible(), !c.closes);
        if (c.closes) {
            EXPECT_FALSE(runningWhenClosed);
            EXPECT_EQ(dialog->address(), QLatin1String(c.typed));
        } else {
            // Still open: the search can be started again.
            EXPECT_TRUE(searchAll->isEnabled());
            EXPECT_TRUE(searchAgain->isEnabled());
            QTest::mouseClick(searchAgain, Qt::LeftButton);
            EXPECT_TRUE(search->isRunning());
        }
    }
}

// The dialog is closed in five ways: Cancel, Escape in the edit, close(), deleting it, and
// deleting it while its modal Search Criteria window is open. The last two leave no dialog, so the
// checks turn to the search object's own lifetime.
TEST_F(IPAddrDlgTest, ClosingWhileASearchRunsStopsIt)
{
    const struct
    {
        const char* how;
        std::function<void()> close;
    } cases[] = {
        {"Cancel",
         [this] { QTest::mouseClick(child<QPushButton>(*dialog, "cancelButton"), Qt::LeftButton); }},
        {"Escape", [this] { QTest::keyClick(edit, Qt::Key_Escape); }},
        {"window close", [this] { dialog->close(); }},
        {"deleted", [this] { dialog.reset(); }},
        {"deleted with Search Criteria open",
         [this] {
             bool opened = false;
             QPointer<QWidget> criteriaDialog;
             // A direct click: the button goes with the dialog before a mouse event could end.
             driveModal([this] { child<QPushButton>(*dialog, "searchCriteria")->click(); },
                        [this, &opened, &criteriaDialog](QWidget& modal) {
                            opened = true;
                            criteriaDialog = &modal;
                            dialog.reset();
                        });
             EXPECT_TRUE(opened);
             EXPECT_TRUE(criteriaDialog.isNull());
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        open(QStringLiteral("192.168.0.5"));
        click(searchAll);
        ASSERT_TRUE(search->isRunning());
        // QPointer becomes null when the DeviceSearch object is destroyed. This is the only way to
        // see that deleting the dialog also deleted its search.
        const QPointer<DeviceSearch> watched(search);
        c.close();
        // A dialog that still exists was closed without being deleted, so its search must be
        // stopped and its result must be Rejected.
        if (dialog) {
            EXPECT_FALSE(search->isRunning());
            EXPECT_FALSE(dialog->isVisible());
            EXPECT_EQ(dialog->result(), QDialog::Rejected);
        } else {
            EXPECT_TRUE(watched.isNull());
        }
    }
}

// Three printers on 127.0.0.2 to 127.0.0.4 answering the community "public".
class IPAddrDlgSearchTest : public IPAddrDlgTest
{
protected:
    // The base setup runs first, then the subnet and timeout are replaced so a search reaches the
    // fleet. The SNMP port comes from the fleet, because the simulators answer on their own port.
    // The dialog opens with an empty address.
    void SetUp() override
    {
        IPAddrDlgTest::SetUp();
        QString error;
        ASSERT_TRUE(fleet.start(SimulatorFleet::loopbackDevices(3), &error)) << error.toStdString();
        criteria.subnet = QStringLiteral("127.0.0.0");
        criteria.discoveryTimeOut = kDeviceSearchSeconds;
        criteria.snmpPort = fleet.snmpPort();
        open(QString());
    }

    // Runs action, which starts a search, waits for the expected printers and ends the search.
    void searchWith(const std::function<void()>& action, int expected)
    {
        // Both spies are created before the action, so no found or ended signal emitted during the
        // action is missed.
        QSignalSpy found(search, &DeviceSearch::deviceFound);
        QSignalSpy ended(search, &DeviceSearch::searchEnded);
        action();
        ASSERT_TRUE(search->isRunning());
        EXPECT_FALSE(searchAll->isEnabled());
        EXPECT_FALSE(searchAgain->isEnabled());
        // The wait counts deviceFound signals, and endSearch then stops the search. Both search
        // controls must come back enabled once it has ended.
        ASSERT_TRUE(waitForDevices(found, expected));
        ASSERT_TRUE(endSearch(*search, ended));
        EXPECT_TRUE(searchAll->isEnabled());
        EXPECT_TRUE(searchAgain->isEnabled());
    }

    // The rows of the list by address: name and location.
    QMap<QString, QStringList> rows() const
    {
        // The map is keyed by the address column, so the comparison does not depend on the order
        // in which printers answered. An insert with a repeated address replaces the earlier row.
        QMap<QString, QStringList> found;
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = list->topLevelItem(i);
            found.insert(item->text(2), {item->text(0), item->text(1)});
        }
        return found;
    }

    SimulatorFleet fleet;
};

// The three simulated printers must each appear with their own name and location. The focus stays
// on whichever control started the search.
TEST_F(IPAddrDlgSearchTest, SearchListsThePrintersAndDoubleClickCopiesTheAddress)
{
    searchWith([this] { click(searchAll); }, 3);
    const QMap<QString, QStringList> expected = {
        {QStringLiteral("127.0.0.2"), {QStringLiteral("Quillon 1"), QStringLiteral("Floor 1")}},
        {QStringLiteral("127.0.0.3"), {QStringLiteral("Quillon 2"), QStringLiteral("Floor 2")}},
        {QStringLiteral("127.0.0.4"), {QStringLiteral("Quillon 3"), QStringLiteral("Floor 3")}},
    };
    EXPECT_EQ(rows(), expected);
    EXPECT_TRUE(searchAll->hasFocus());

    const QList<QTreeWidgetItem*> third = list->findItems(QStringLiteral("127.0.0.3"), Qt::MatchExactly, 2);
    ASSERT_EQ(third.size(), 1);
    // Through the window, as the platform delivers a double-click: press, release, press, release.
    const QPoint row = list->viewport()->mapTo(dialog.get(), list->visualItemRect(third.first()).center());
    QTest::mouseDClick(dialog->windowHandle(), Qt::LeftButton, {}, row);
    // Double-clicking a row copies its address into the edit without closing the dialog.
    EXPECT_EQ(edit->text(), QStringLiteral("127.0.0.3"));

    // Search again starts afresh rather than adding to the list.
    searchWith([this] { QTest::mouseClick(searchAgain, Qt::LeftButton); }, 3);
    EXPECT_EQ(rows(), expected);
    EXPECT_TRUE(searchAgain->hasFocus());

    // From the keyboard: Enter on a row takes its address and closes the dialog.
    list->setFocus();
    // value(0) gives a null item if the address is missing, instead of failing on an empty list.
    list->setCurrentItem(list->findItems(QStringLiteral("127.0.0.4"), Qt::MatchExactly, 2).value(0));
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->address(), QStringLiteral("127.0.0.4"));
}

// Accepting new criteria while the box is ticked starts a fresh search with them. Narrowing the
// subnet to one printer's address leaves exactly one row. The SNMP port is kept, and
// searchCriteriaChanged() turns true only after the change.
TEST_F(IPAddrDlgSearchTest, NewSearchCriteriaStartANewSearchWhileTheBoxIsTicked)
{
    searchWith([this] { click(searchAll); }, 3);
    ASSERT_EQ(rows().size(), 3);
    EXPECT_FALSE(dialog->searchCriteriaChanged());

    auto* criteriaButton = child<QPushButton>(*dialog, "searchCriteria");
    searchWith(
        [criteriaButton] {
            driveModal([criteriaButton] { QTest::mouseClick(criteriaButton, Qt::LeftButton); },
                       [](QWidget& modal) {
                           child<QLineEdit>(modal, "subnetEdit")->setText(QStringLiteral("127.0.0.4"));
                           QTest::mouseClick(child<QPushButton>(modal, "okButton"), Qt::LeftButton);
                       });
        },
        1);
    EXPECT_TRUE(dialog->searchCriteriaChanged());
    EXPECT_EQ(dialog->searchCriteria().subnet, QStringLiteral("127.0.0.4"));
    EXPECT_EQ(dialog->searchCriteria().snmpPort, fleet.snmpPort());
    EXPECT_EQ(rows().keys(), QStringList{QStringLiteral("127.0.0.4")});
    // The criteria window took the activation; the focus waits in the dialog for its return.
    EXPECT_EQ(dialog->focusWidget(), criteriaButton);

    // With the box clear the list is off, and new criteria start nothing.
    click(searchAll);
    EXPECT_FALSE(list->isEnabled());
    EXPECT_FALSE(searchAgain->isEnabled());
    driveModal(
        [criteriaButton] { QTest::mouseClick(criteriaButton, Qt::LeftButton); },
        [](QWidget& modal) { QTest::mouseClick(child<QPushButton>(modal, "okButton"), Qt::LeftButton); });
    EXPECT_FALSE(search->isRunning());
}

// The handler deletes the dialog, and the search it owns, from inside the deviceFound signal. The
// test then waits for the search object's destroyed signal, up to kSearchCeilingMs.
TEST_F(IPAddrDlgSearchTest, DeletingTheDialogWhileItHandlesAPrinterIsSafe)
{
    QPointer<CIPAddrDlg> watched(dialog.get());
    QObject::connect(search, &DeviceSearch::deviceFound, [this] { dialog.reset(); });
    click(searchAll);
    QSignalSpy destroyed(search, &QObject::destroyed);
    ASSERT_TRUE(destroyed.wait(kSearchCeilingMs));
    EXPECT_TRUE(watched.isNull());
}
} // namespace

// The connection dialogs: "Starting Address Book Editor", "Search Criteria" and "Unable to connect
// to the device" driven through their controls, and what all four share: texts, tab order,
// mnemonics and help pages. "IP Address Settings" has its own suite.
#include "app/DlgConnectCaution.h"
#include "app/DlgConnectionType.h"
#include "app/HelpWindow.h"
#include "app/IPAddrDlg.h"
#include "app/PreferenceDlg.h"
#include "support/ScriptedMessageBox.h"
#include "support/WidgetDriver.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <memory>

namespace
{
using DialogFactory = std::function<std::unique_ptr<QDialog>()>;

// Choice -1 and an empty address give the dialog with nothing chosen yet, which opens on USB as
// ConnectionTypeOpensOnTheCurrentChoice expects.
std::unique_ptr<QDialog> connectionType()
{
    return std::make_unique<CDlgConnectionType>(-1, QString(), false, DiscoverySettings());
}

// Given an address so the address field starts with text in it.
std::unique_ptr<QDialog> ipAddressSettings()
{
    return std::make_unique<CIPAddrDlg>(QStringLiteral("192.168.0.5"), DiscoverySettings());
}

std::unique_ptr<QDialog> searchCriteria()
{
    return std::make_unique<CPreferenceDlg>(DiscoverySettings());
}

std::unique_ptr<QDialog> connectCaution()
{
    return std::make_unique<CDlgConnectCaution>();
}

class ConnectionDialogsTest : public ::testing::Test
{
protected:
    // Records the message boxes the dialogs show; SearchCriteriaTest counts them and reads their
    // text through shownBoxes().
    ScriptedMessageBox messages;
};

TEST_F(ConnectionDialogsTest, TitlesAndTabOrderFollowTheDialogs)
{
    // Each row builds a fresh dialog and gives its expected title and its tab order as
    // space-separated object names.
    const struct
    {
        DialogFactory make;
        const char* title;
        const char* tabOrder;
    } cases[] = {
        {connectionType, "Starting Address Book Editor",
         "connectUsb connectNetwork connectOffline saveChoice okButton cancelButton helpButton"},
        {ipAddressSettings, "IP Address Settings",
         "ipAddressEdit searchAllPrinters deviceList searchAgain searchCriteria okButton cancelButton "
         "helpButton"},
        {searchCriteria, "Search Criteria",
         "subnetEdit searchTimeSpin communityNameEdit okButton cancelButton helpButton"},
        {connectCaution, "Unable to connect to the device", "doNotShowAgain okButton"},
    };
    for (const auto& c : cases) {
        // Labels any failure in this iteration with the dialog title.
        SCOPED_TRACE(c.title);
        const std::unique_ptr<QDialog> dialog = c.make();
        EXPECT_EQ(dialog->windowTitle(), QLatin1String(c.title));
        // The focus chain is compared as one string, so a missing, extra or swapped control shows
        // up in a single diff.
        EXPECT_EQ(tabOrder(*dialog).join(QLatin1Char(' ')), QLatin1String(c.tabOrder));
    }
}

TEST_F(ConnectionDialogsTest, MnemonicsReachTheirControls)
{
    // Each row gives the dialog, the letter pressed with Alt, and the object name that should then
    // hold focus.
    const struct
    {
        DialogFactory make;
        Qt::Key key;
        const char* focused;
    } cases[] = {
        {connectionType, Qt::Key_N, "connectNetwork"},    {connectionType, Qt::Key_O, "connectOffline"},
        {connectionType, Qt::Key_S, "saveChoice"},        {ipAddressSettings, Qt::Key_A, "ipAddressEdit"},
        {searchCriteria, Qt::Key_A, "subnetEdit"},        {searchCriteria, Qt::Key_T, "searchTimeSpin"},
        {searchCriteria, Qt::Key_C, "communityNameEdit"}, {connectCaution, Qt::Key_D, "doNotShowAgain"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.focused);
        const std::unique_ptr<QDialog> dialog = c.make();
        // Shown and activated first, since focus changes and key events need a visible, active
        // window.
        showActive(*dialog);
        // Start from a control the mnemonic does not lead to.
        child<QPushButton>(*dialog, "okButton")->setFocus();
        QTest::keyClick(dialog.get(), c.key, Qt::AltModifier);
        EXPECT_TRUE(child<QWidget>(*dialog, c.focused)->hasFocus());
    }
}

TEST_F(ConnectionDialogsTest, HelpAndF1OpenTheDialogsPage)
{
    // hasHelpButton is false for the caution dialog only: it has no Help button, yet F1 still has
    // to open its page.
    const struct
    {
        DialogFactory make;
        const char* page;
        const char* title;
        bool hasHelpButton;
    } cases[] = {
        {connectionType, "qrc:/help/1030.html", "Starting Address Book Editor", true},
        {ipAddressSettings, "qrc:/help/1031.html", "IP Address Settings", true},
        {searchCriteria, "qrc:/help/1034.html", "Search Criteria", true},
        {connectCaution, "qrc:/help/1060.html", "Unable to connect to the device", false},
    };
    // Finds the visible top-level window named helpWindow, checks its page and title and that the
    // dialog stayed open, then closes it so that the next check only finds a window opened afresh.
    const auto expectPageShown = [](const QDialog& dialog, const char* page, const char* title) {
        HelpWindow* help = nullptr;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName() == QLatin1String("helpWindow") && window->isVisible())
                help = qobject_cast<HelpWindow*>(window);
        }
        ASSERT_NE(help, nullptr);
        EXPECT_EQ(help->browser()->source(), QUrl(QLatin1String(page)));
        EXPECT_EQ(help->browser()->documentTitle(), QLatin1String(title));
        EXPECT_TRUE(dialog.isVisible());
        help->close();
        // Runs pending deferred deletions now, as no event loop runs between the steps of this
        // test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        const std::unique_ptr<QDialog> dialog = c.make();
        showActive(*dialog);
        // Checks both directions: the button exists where expected and is absent from the caution
        // dialog.
        EXPECT_EQ(c.hasHelpButton, dialog->findChild<QPushButton*>(QStringLiteral("helpButton")) != nullptr);
        if (c.hasHelpButton) {
            QTest::mouseClick(child<QPushButton>(*dialog, "helpButton"), Qt::LeftButton);
            expectPageShown(*dialog, c.page, c.title);
            // The help window was shown over the dialog; activating the dialog again makes the F1
            // key press reach it.
            showActive(*dialog);
        }
        QTest::keyClick(dialog.get(), Qt::Key_F1);
        expectPageShown(*dialog, c.page, c.title);
    }
}

TEST_F(ConnectionDialogsTest, ConnectionTypeOpensOnTheCurrentChoice)
{
    // Rows give the choice and save flag passed in and the radio button expected to be checked;
    // both -1 and the unknown value 7 open on USB.
    const struct
    {
        int choice;
        bool save;
        const char* checked;
    } cases[] = {
        {-1, false, "connectUsb"},   {0, true, "connectUsb"},  {1, false, "connectNetwork"},
        {2, true, "connectOffline"}, {7, false, "connectUsb"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.choice);
        CDlgConnectionType dialog(c.choice, QString(), c.save, DiscoverySettings());
        EXPECT_TRUE(child<QRadioButton>(dialog, c.checked)->isChecked());
        EXPECT_EQ(child<QCheckBox>(dialog, "saveChoice")->isChecked(), c.save);
    }
}

TEST_F(ConnectionDialogsTest, UsbAndOfflineCloseWithoutAskingForAnAddress)
{
    const struct
    {
        const char* radio;
        int choice;
    } cases[] = {{"connectUsb", 0}, {"connectOffline", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.radio);
        // Starts from the network choice with an address, then picks USB or offline and ticks
        // save, which opens unticked.
        CDlgConnectionType dialog(1, QStringLiteral("192.168.0.5"), false, DiscoverySettings());
        dialog.show();
        click(child<QRadioButton>(dialog, c.radio));
        click(child<QCheckBox>(dialog, "saveChoice"));
        // Counts modal windows opened while it lives; zero means OK closed the dialog without
        // asking for an address.
        const ModalRefuser asked;
        QTest::mouseClick(child<QPushButton>(dialog, "okButton"), Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_EQ(asked.refused(), 0);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.choice(), c.choice);
        EXPECT_TRUE(dialog.saveChoice());
        // With no address dialog run, the address passed in comes back unchanged.
        EXPECT_EQ(dialog.address(), QStringLiteral("192.168.0.5"));
    }
}

TEST_F(ConnectionDialogsTest, NetworkAsksTheAddressAndCancelThereKeepsTheDialogOpen)
{
    // The address is passed with brackets; the address dialog is expected to show it without them,
    // as fe80::1.
    CDlgConnectionType dialog(-1, QStringLiteral("[fe80::1]"), false, DiscoverySettings());
    dialog.show();
    click(child<QRadioButton>(dialog, "connectNetwork"));
    auto* ok = child<QPushButton>(dialog, "okButton");

    QString shown;
    // The first callback presses OK, which opens the address dialog modally; the second callback
    // works on that modal window.
    driveModal([ok] { QTest::mouseClick(ok, Qt::LeftButton); },
               [&shown](QWidget& modal) {
                   ASSERT_EQ(modal.objectName(), QLatin1String("ipAddressSettings"));
                   auto* edit = child<QLineEdit>(modal, "ipAddressEdit");
                   shown = edit->text();
                   edit->setText(QStringLiteral("10.0.0.1"));
                   QTest::mouseClick(child<QPushButton>(modal, "cancelButton"), Qt::LeftButton);
               });
    EXPECT_EQ(shown, QStringLiteral("fe80::1"));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(dialog.address(), QStringLiteral("[fe80::1]"));

    // A second try with OK there takes the new address and closes both.
    driveModal([ok] { QTest::mouseClick(ok, Qt::LeftButton); },
               [](QWidget& modal) {
                   child<QLineEdit>(modal, "ipAddressEdit")->setText(QStringLiteral("10.0.0.7"));
                   QTest::mouseClick(child<QPushButton>(modal, "okButton"), Qt::LeftButton);
               });
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.choice(), 1);
    EXPECT_FALSE(dialog.saveChoice());
    EXPECT_EQ(dialog.address(), QStringLiteral("10.0.0.7"));
    // The criteria dialog was never opened, so no changed criteria are reported.
    EXPECT_FALSE(dialog.searchCriteriaChanged());
}

TEST_F(ConnectionDialogsTest, CriteriaConfirmedBehindNetworkComeBackWhateverTheAddressAnswer)
{
    // All four criteria are set, including snmpPort, which the criteria dialog has no field for.
    DiscoverySettings opened;
    opened.subnet = QStringLiteral("192.168.1.0");
    opened.discoveryTimeOut = 7;
    opened.communityName = QStringLiteral("office");
    opened.snmpPort = 1161;
    CDlgConnectionType dialog(-1, QString(), false, opened);
    dialog.show();
    click(child<QRadioButton>(dialog, "connectNetwork"));
    auto* ok = child<QPushButton>(dialog, "okButton");

    QString shownSubnet;
    driveModal([ok] { QTest::mouseClick(ok, Qt::LeftButton); },
               [&shownSubnet](QWidget& address) {
                   auto* criteria = child<QPushButton>(address, "searchCriteria");
                   // A modal inside a modal: the criteria dialog opens from the address dialog,
                   // gets a new subnet and is confirmed, then the address dialog is cancelled.
                   driveModal([criteria] { QTest::mouseClick(criteria, Qt::LeftButton); },
                              [&shownSubnet](QWidget& modal) {
                                  auto* subnet = child<QLineEdit>(modal, "subnetEdit");
                                  shownSubnet = subnet->text();
                                  subnet->setText(QStringLiteral("10.0.0.0"));
                                  QTest::mouseClick(child<QPushButton>(modal, "okButton"), Qt::LeftButton);
                              });
                   QTest::mouseClick(child<QPushButton>(address, "cancelButton"), Qt::LeftButton);
               });
    EXPECT_EQ(shownSubnet, QStringLiteral("192.168.1.0"));
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    // Criteria confirmed in the nested dialog survive the address dialog's Cancel; only the subnet
    // changes, and the other three come back as opened.
    ASSERT_TRUE(dialog.searchCriteriaChanged());
    EXPECT_EQ(dialog.searchCriteria().subnet, QStringLiteral("10.0.0.0"));
    EXPECT_EQ(dialog.searchCriteria().discoveryTimeOut, 7);
    EXPECT_EQ(dialog.searchCriteria().communityName, QStringLiteral("office"));
    EXPECT_EQ(dialog.searchCriteria().snmpPort, 1161);
}

class SearchCriteriaTest : public ConnectionDialogsTest
{
protected:
    // Each test starts on a shown, active criteria dialog opened on known values, with its three
    // edit controls looked up once.
    void SetUp() override
    {
        opened.subnet = QStringLiteral("192.168.1.0");
        opened.discoveryTimeOut = 7;
        opened.communityName = QStringLiteral("office");
        opened.snmpPort = 1161;
        criteria = std::make_unique<CPreferenceDlg>(opened);
        subnet = child<QLineEdit>(*criteria, "subnetEdit");
        searchTime = child<QSpinBox>(*criteria, "searchTimeSpin");
        community = child<QLineEdit>(*criteria, "communityNameEdit");
        showActive(*criteria);
    }

    // Types text over the whole of field.
    static void retype(QWidget* field, const QString& text)
    {
        field->setFocus();
        // Ctrl+A then Delete empties the field before typing, so the text replaces what was there
        // instead of being inserted; on the spin box the keys reach its line edit.
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, text);
    }

    void pressOk() { QTest::mouseClick(child<QPushButton>(*criteria, "okButton"), Qt::LeftButton); }

    // Whatever the dialog refuses leaves these as they were.
    void expectOpenedCriteria() const
    {
        // snmpPort is not compared here; the dialog has no field for it.
        EXPECT_EQ(criteria->criteria().subnet, opened.subnet);
        EXPECT_EQ(criteria->criteria().discoveryTimeOut, opened.discoveryTimeOut);
        EXPECT_EQ(criteria->criteria().communityName, opened.communityName);
    }

    DiscoverySettings opened;
    std::unique_ptr<CPreferenceDlg> criteria;
    QLineEdit* subnet = nullptr;
    QSpinBox* searchTime = nullptr;
    QLineEdit* community = nullptr;
};

TEST_F(SearchCriteriaTest, OpensOnTheGivenCriteria)
{
    EXPECT_EQ(subnet->text(), QStringLiteral("192.168.1.0"));
    EXPECT_EQ(searchTime->text(), QStringLiteral("7"));
    EXPECT_EQ(community->text(), QStringLiteral("office"));
    // The community name is limited to 255 characters, and input methods are turned off for it.
    EXPECT_EQ(community->maxLength(), 255);
    EXPECT_FALSE(community->testAttribute(Qt::WA_InputMethodEnabled));
    // The arrows keep to 1 to 60 seconds.
    searchTime->setValue(60);
    // stepUp at 60 and stepDown at 1 leave the value where it is.
    searchTime->stepUp();
    EXPECT_EQ(searchTime->value(), 60);
    searchTime->setValue(1);
    searchTime->stepDown();
    EXPECT_EQ(searchTime->value(), 1);
}

TEST_F(SearchCriteriaTest, RefusedValuesKeepTheDialogOpenAndChangeNothing)
{
    // The rows run in order on one dialog that is never reopened, so each row begins with the text
    // the previous row left behind.
    const struct
    {
        const char* subnet;
        const char* seconds;
        const char* message;
        bool searchTimeFocused;
        const char* shownSeconds;
    } cases[] = {
        {"300.1.1.1", "10", "Invalid IP Address.Please re-enter.", false, "10"},
        {"192.168.1", "10", "Invalid IP Address.Please re-enter.", false, "10"},
        {"", "0", "Enter a value within the range of 1 - 60 seconds for Search Time.", true, "7"},
        {"10.0.0.0", "61", "Enter a value within the range of 1 - 60 seconds for Search Time.", true, "7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.subnet);
        // Counted before pressing OK, so each refusal must add exactly one box.
        const qsizetype boxes = messages.shownBoxes().size();
        retype(subnet, QLatin1String(c.subnet));
        retype(searchTime, QLatin1String(c.seconds));
        pressOk();
        ASSERT_EQ(messages.shownBoxes().size(), boxes + 1);
        EXPECT_EQ(messages.shownBoxes().last().text, QLatin1String(c.message));
        EXPECT_TRUE(criteria->isVisible());
        EXPECT_EQ(subnet->text(), QLatin1String(c.subnet));
        EXPECT_EQ(searchTime->text(), QLatin1String(c.shownSeconds));
        // The spin box's text lives in its child QLineEdit, so focus and selection are checked
        // there.
        QLineEdit* focused = c.searchTimeFocused ? searchTime->findChild<QLineEdit*>() : subnet;
        EXPECT_TRUE(focused->hasFocus());
        // The refused field gets focus with all of its text selected, ready to be typed over.
        EXPECT_EQ(focused->selectedText(), focused->text());
    }
    // None of the refusals accepted the dialog, and the criteria it returns still match what it
    // was opened with.
    EXPECT_NE(criteria->result(), QDialog::Accepted);
    expectOpenedCriteria();
}

TEST_F(SearchCriteriaTest, OkReturnsTheThreeCriteriaAndAnEmptySubnetIsAccepted)
{
    // Both rows use the same dialog, and show() reopens it after the first OK hid it. An empty
    // subnet and an IPv6 address are both accepted, and 1 and 60 are the two ends of the allowed
    // range.
    const struct
    {
        const char* subnet;
        const char* seconds;
        int returned;
    } cases[] = {{"", "1", 1}, {"fd00::1", "60", 60}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.subnet);
        criteria->show();
        retype(subnet, QLatin1String(c.subnet));
        retype(searchTime, QLatin1String(c.seconds));
        retype(community, QStringLiteral("kvorna2"));
        pressOk();
        // No message box was shown by either row.
        EXPECT_TRUE(messages.shownBoxes().isEmpty());
        EXPECT_EQ(criteria->result(), QDialog::Accepted);
        EXPECT_EQ(criteria->criteria().subnet, QLatin1String(c.subnet));
        EXPECT_EQ(criteria->criteria().discoveryTimeOut, c.returned);
        EXPECT_EQ(criteria->criteria().communityName, QStringLiteral("kvorna2"));
        // snmpPort has no control, so it comes back as the dialog was given it.
        EXPECT_EQ(criteria->criteria().snmpPort, 1161);
    }
}

TEST_F(SearchCriteriaTest, CancelChangesNothing)
{
    retype(subnet, QStringLiteral("10.1.1.0"));
    QTest::mouseClick(child<QPushButton>(*criteria, "cancelButton"), Qt::LeftButton);
    EXPECT_EQ(criteria->result(), QDialog::Rejected);
    expectOpenedCriteria();
}

TEST_F(ConnectionDialogsTest, CautionShowsTheWarningAndReturnsTheBoxState)
{
    // Runs once with the box left clear and once ticked; doNotShowAgain() must report which.
    for (const bool tick : {false, true}) {
        SCOPED_TRACE(tick);
        CDlgConnectCaution dialog;
        dialog.show();
        EXPECT_FALSE(child<QLabel>(dialog, "cautionIcon")->pixmap().isNull());
        EXPECT_EQ(child<QLabel>(dialog, "cautionText")->text(),
                  QStringLiteral("Unable to retrieve address data from the device.\nThe cable may be "
                                 "disconnected, or the power may be off.\nOnly PC Fax Address Book will be "
                                 "shown."));
        EXPECT_EQ(child<QCheckBox>(dialog, "doNotShowAgain")->text(),
                  QStringLiteral("&Do not show this message again."));
        // The caution dialog has only OK; there is no Cancel button to find.
        EXPECT_EQ(child<QPushButton>(dialog, "cancelButton"), nullptr);
        if (tick)
            click(child<QCheckBox>(dialog, "doNotShowAgain"));
        QTest::mouseClick(child<QPushButton>(dialog, "okButton"), Qt::LeftButton);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.doNotShowAgain(), tick);
    }
}

} // namespace

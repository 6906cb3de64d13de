// The shell's widgets: the Environmental Settings dialog in every language, its command logic
// driven through the real controls, its help, the message boxes and bringing a window to the
// front.
#include "app/AddressEditorApp.h"
#include "app/DlgConfiguration.h"
#include "app/HelpWindow.h"
#include "app/QtMessageBox.h"
#include "app/SettingsLocation.h"
#include "app/SingleInstance.h"
#include "app/UiLanguage.h"
#include "app/UserInfo.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"
#include "support/SettingsSandbox.h"
#include "support/WidgetDriver.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <optional>

namespace
{
// Writes the code under the machine-wide language key that GetUiLanguage and LanguageResource read
// in UiLanguageTest.
void setLanguage(const char* code)
{
    openMachineSettings()->setValue(QStringLiteral("ABELANG_QL518"), QLatin1String(code));
}

// Expected texts for one stored code; loaded says whether a translation file is expected to load
// for it.
struct LanguageCase
{
    const char* stored;
    bool loaded;
    const char* title;
    const char* speedDialGroup;
    const char* realTime;
    const char* ok;
};

TEST(DlgConfigurationLanguageTest, ShowsTheTextsOfTheChosenLanguage)
{
    SettingsSandbox sandbox;
    // KOR in capitals loads because codes are matched without regard to case; deu is outside the
    // supported languages, so nothing loads and the English texts must come back.
    const LanguageCase cases[] = {
        {"KOR", true, "환경 설정", "새 단축 다이얼 지정", "실시간(&T)", "확인"},
        {"sch", true, "环境设置", "新快速拨号分配", "实时(&T)", "确定"},
        {"tch", true, "環境設定", "新速撥指定", "即時(&T)", "確定"},
        {"deu", false, "Environmental Settings", "New Speed Dial Assignment", "Real-&time", "OK"},
    };
    // A single resource is reused across cases, so each load must replace the previous language's
    // texts, including the return to English after Traditional Chinese.
    LanguageResource language;
    for (const LanguageCase& c : cases) {
        SCOPED_TRACE(c.stored);
        setLanguage(c.stored);
        // Translation files are looked for next to the test executable.
        EXPECT_EQ(language.load(QCoreApplication::applicationDirPath()), c.loaded);
        // The dialog is built after the load, so it takes the texts of the language just loaded.
        CDlgConfiguration dialog(ConfigurationChoice{});
        EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(child<QGroupBox>(dialog, "speedDialGroup")->title(), QString::fromUtf8(c.speedDialGroup));
        // The ampersand marks the keyboard mnemonic and belongs to the expected text.
        EXPECT_EQ(child<QRadioButton>(dialog, "searchRealTime")->text(), QString::fromUtf8(c.realTime));
        EXPECT_EQ(child<QPushButton>(dialog, "okButton")->text(), QString::fromUtf8(c.ok));
    }
}

// Each test gets its own sandbox and CUserInfo; run returns whatever runConfigurationCommand
// returns.
class DlgConfigurationTest : public ::testing::Test
{
protected:
    // Runs the command with the real dialog, driven by drive before it is closed by closeButton.
    bool run(const std::function<void(CDlgConfiguration&)>& drive, const char* closeButton)
    {
        return runConfigurationCommand(info, [&](ConfigurationChoice& choice) {
            CDlgConfiguration dialog(choice);
            dialog.show();
            drive(dialog);
            QTest::mouseClick(child<QPushButton>(dialog, closeButton), Qt::LeftButton);
            // Only an accepted dialog copies its choice back; otherwise choice stays as it was and
            // the lambda answers false.
            if (dialog.result() != QDialog::Accepted)
                return false;
            choice = dialog.choice();
            return true;
        });
    }

    SettingsSandbox sandbox;
    CUserInfo info;
};

TEST_F(DlgConfigurationTest, OpensOnTheStoredChoices)
{
    // With fields in the order deviceAccess, searchMode, speedDialMode, flags, speedDialMode 2
    // appears as the largest radio button and searchMode 0 as search on Enter.
    ASSERT_TRUE(info.SetConfig({1, 0, 2, 0}));
    // ConTypeSave 0 leaves nothing to reset, so the reset button starts disabled.
    ASSERT_TRUE(info.SetConTypeSave(0));
    run(
        [](CDlgConfiguration& dialog) {
            EXPECT_TRUE(child<QRadioButton>(dialog, "speedDialLargest")->isChecked());
            EXPECT_FALSE(child<QRadioButton>(dialog, "speedDialSmallest")->isChecked());
            EXPECT_TRUE(child<QRadioButton>(dialog, "searchOnEnter")->isChecked());
            EXPECT_FALSE(child<QPushButton>(dialog, "resetDoNotShow")->isEnabled());
        },
        "cancelButton");
}

TEST_F(DlgConfigurationTest, OkStoresWhatTheControlsShow)
{
    // With ConTypeSave 1 the reset button starts enabled; clicking it disables it, and OK stores
    // 0.
    ASSERT_TRUE(info.SetConTypeSave(1));
    EXPECT_TRUE(run(
        [](CDlgConfiguration& dialog) {
            click(child<QRadioButton>(dialog, "speedDialLargest"));
            click(child<QRadioButton>(dialog, "searchOnEnter"));
            auto* reset = child<QPushButton>(dialog, "resetDoNotShow");
            ASSERT_TRUE(reset->isEnabled());
            QTest::mouseClick(reset, Qt::LeftButton);
            EXPECT_FALSE(reset->isEnabled());
        },
        "okButton"));
    // Both clicked choices reach the stored record: speedDialMode 2 and searchMode 0.
    EXPECT_EQ(info.GetConfig(), (ConfigRecord{1, 0, 2, 0}));
    EXPECT_EQ(info.GetConTypeSave(), 0);
}

// The prefix field takes digits only, and OK waits for one to four of them.
TEST_F(DlgConfigurationTest, InternationalPrefixFieldTakesOneToFourDigits)
{
    EXPECT_TRUE(run(
        [](CDlgConfiguration& dialog) {
            auto* prefix = child<QLineEdit>(dialog, "internationalPrefix");
            auto* ok = child<QPushButton>(dialog, "okButton");
            // With nothing stored, the field opens on the default prefix 00.
            EXPECT_EQ(prefix->text(), QStringLiteral("00"));
            EXPECT_TRUE(ok->isEnabled());
            prefix->selectAll();
            QTest::keyClick(prefix, Qt::Key_Backspace);
            EXPECT_FALSE(ok->isEnabled()) << "no prefix";
            // Of the input +0a1 12345 only the digits 0,1,1,2,3,4,5 are accepted, and input stops
            // at four of them, which leaves 0112.
            QTest::keyClicks(prefix, QStringLiteral("+0a1 12345"));
            EXPECT_EQ(prefix->text(), QStringLiteral("0112"));
            EXPECT_TRUE(ok->isEnabled());
        },
        "okButton"));
    // OK stores the filtered text.
    EXPECT_EQ(info.internationalPrefix(), QStringLiteral("0112"));
}

TEST_F(DlgConfigurationTest, CancelAfterResetStoresNothing)
{
    ASSERT_TRUE(info.SetConTypeSave(1));
    EXPECT_FALSE(run(
        [](CDlgConfiguration& dialog) {
            click(child<QRadioButton>(dialog, "speedDialLargest"));
            QTest::mouseClick(child<QPushButton>(dialog, "resetDoNotShow"), Qt::LeftButton);
        },
        "cancelButton"));
    // Cancel throws away the reset: ConTypeSave stays 1 and no Config key is written.
    EXPECT_EQ(info.GetConTypeSave(), 1);
    EXPECT_FALSE(openUserSettings()->contains(QStringLiteral("Config")));
}

TEST_F(DlgConfigurationTest, HelpShowsTheDialogsPage)
{
    CDlgConfiguration dialog(ConfigurationChoice{});
    dialog.show();
    // The help window is not returned by the click, so it is found among the top-level widgets by
    // object name.
    QTest::mouseClick(child<QPushButton>(dialog, "helpButton"), Qt::LeftButton);
    HelpWindow* help = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String("helpWindow") && window->isVisible())
            help = qobject_cast<HelpWindow*>(window);
    }
    ASSERT_NE(help, nullptr);
    // With no language chosen, kHelpEnvironmentalSettings maps to page 1010 in the English folder.
    EXPECT_EQ(help->browser()->source(), QUrl(QStringLiteral("qrc:/help/1010.html")));
    EXPECT_EQ(help->browser()->documentTitle(), QStringLiteral("Environmental Settings"));
    // A second request reuses the window.
    EXPECT_EQ(HelpWindow::showHelp(kHelpContents), help);
    EXPECT_EQ(help->browser()->source(), QUrl(QStringLiteral("qrc:/help/index.html")));
    // An id without a page shows the not-found string in the same window.
    EXPECT_EQ(HelpWindow::showHelp(4242), help);
    EXPECT_EQ(help->browser()->toPlainText(), loadString(IDS_HELP_NOT_FOUND));
    help->close();
}

TEST(HelpWindowTest, ShowsThePagesOfTheProgramsLanguage)
{
    // A help window closed by an earlier test goes first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The language code selects a subfolder of the help resources, here qrc:/help/kor/.
    HelpWindow::setLanguage(QStringLiteral("kor"));
    HelpWindow* help = HelpWindow::showHelp(kHelpEnvironmentalSettings);
    EXPECT_EQ(help->browser()->source(), QUrl(QStringLiteral("qrc:/help/kor/1010.html")));
    // A link of a translated page stays in its language: the only link of this page leads to the
    // contents, reached from the keyboard as a user would.
    showActive(*help);
    help->browser()->setFocus();
    // Tab moves focus to the page's only link, and Return follows it.
    QTest::keyClick(help->browser(), Qt::Key_Tab);
    QTest::keyClick(help->browser(), Qt::Key_Return);
    EXPECT_EQ(help->browser()->source(), QUrl(QStringLiteral("qrc:/help/kor/index.html")));
    EXPECT_TRUE(help->browser()->toPlainText().contains(QStringLiteral("도움말")));

    // A language without pages of its own shows the English ones.
    HelpWindow::setLanguage(QStringLiteral("xyz"));
    // The existing window is reused, so help still points to it.
    HelpWindow::showHelp(kHelpEnvironmentalSettings);
    EXPECT_EQ(help->browser()->source(), QUrl(QStringLiteral("qrc:/help/1010.html")));
    EXPECT_EQ(help->browser()->documentTitle(), QStringLiteral("Environmental Settings"));
    // The language is static and shared, so it is reset to English for the tests that follow.
    HelpWindow::setLanguage(QStringLiteral("eng"));
    help->close();
}

// Each case opens a box with one set of buttons, clicks one of them, and checks the answer it maps
// to; the caption comes from the service, not from the caller.
TEST(QtMessageBoxTest, ShowsTheProgramsCaptionAndReturnsTheChosenButton)
{
    const struct
    {
        MessageButtons buttons;
        QMessageBox::StandardButton click;
        MessageAnswer answer;
    } cases[] = {
        {MessageButtons::YesNoCancel, QMessageBox::No, MessageAnswer::No},
        {MessageButtons::OkCancel, QMessageBox::Cancel, MessageAnswer::Cancel},
        {MessageButtons::YesNo, QMessageBox::Yes, MessageAnswer::Yes},
        {MessageButtons::Ok, QMessageBox::Ok, MessageAnswer::Ok},
    };
    QtMessageBoxService service;
    for (const auto& c : cases) {
        QString caption;
        QString text;
        std::optional<MessageAnswer> answer;
        // The first lambda opens the box; the second receives the modal widget and closes it with
        // a click, after which answer holds the result.
        driveModal(
            [&] {
                answer = service.show(QStringLiteral("Do you want to delete the selected data?"), c.buttons,
                                      MessageIcon::Question);
            },
            [&](QWidget& modal) {
                auto* box = qobject_cast<QMessageBox*>(&modal);
                ASSERT_NE(box, nullptr);
                caption = box->windowTitle();
                text = box->text();
                QTest::mouseClick(box->button(c.click), Qt::LeftButton);
            });
        // An optional that was never set compares unequal, so a box that returned nothing fails
        // the check.
        EXPECT_EQ(answer, c.answer);
        EXPECT_EQ(caption, QStringLiteral("Address Book Editor"));
        EXPECT_EQ(text, QStringLiteral("Do you want to delete the selected data?"));
    }
}

// Starts the real program as a second process; it finds this process's instance, asks it to
// activate, and bringToFront must lift the minimised state.
TEST(BringToFrontTest, SecondStartOfTheProgramRestoresTheMinimisedWindow)
{
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
    // This process and the child share the temporary runtime folder, so the instance socket lies
    // there; SingleInstanceTest describes the same setup.
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    {
        QWidget window;
        window.showMinimized();
        ASSERT_TRUE(window.isMinimized());
        SingleInstance instance(CAddressEditorApp::instanceName);
        // This process has to be the first instance, or the child would become first and never ask
        // for activation.
        ASSERT_EQ(instance.start(), SingleInstance::Role::First);
        QObject::connect(&instance, &SingleInstance::activationRequested, &window,
                         [&window] { bringToFront(&window); });

        QProcess second;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        second.setProcessEnvironment(environment);
        QSignalSpy finished(&second, &QProcess::finished);
        second.start(QStringLiteral(ABE_PROGRAM_PATH), {});
        // Waiting through a signal spy keeps this process's event loop running, so the instance
        // can answer the child before it exits.
        ASSERT_TRUE(finished.wait(60000));
        EXPECT_EQ(second.exitCode(), 0);
        EXPECT_FALSE(window.isMinimized());
        EXPECT_TRUE(window.isVisible());
    }
    // Restored after the scope closes, so the instance and window are destroyed while the
    // temporary folder is still set.
    qputenv("XDG_RUNTIME_DIR", savedRuntime);
}
} // namespace

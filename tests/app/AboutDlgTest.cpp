// The About box: its texts, the version line built from a version, the layout on its picture, the
// web site button and the ways to close it.
#include "app/AboutDlg.h"
#include "app/SettingsLocation.h"
#include "app/UserInfo.h"
#include "app/Version.h"
#include "support/SettingsSandbox.h"
#include "support/WidgetDriver.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace
{
// Traced: "1, 0, 0, 1" gives "Version 1. 0. 0. 1", because each comma becomes a full stop and the
// following space is kept. An empty version leaves only the title and a trailing space, with no
// word "Version".
TEST(AboutVersionLineTest, ShowsTheTitleAndTheVersionWithFullStopsForCommas)
{
    const struct
    {
        const char* version;
        const char* line;
    } cases[] = {
        {"1, 0, 0, 1", "Address Book Editor Version 1. 0. 0. 1"},
        {"2.3.0", "Address Book Editor Version 2.3.0"},
        {"", "Address Book Editor "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        EXPECT_EQ(aboutVersionLine(QLatin1String(c.version)), QLatin1String(c.line));
    }
}

// The version line is built from programVersion(), so it follows the build. Asserting that the
// version is non-empty rules out the empty case, whose line drops "Version" as the table above
// shows.
TEST(AboutDlgTest, ShowsTheProductAndTheBuildsVersionInWhiteOnThePicture)
{
    CAboutDlg dialog(QStringLiteral("http://127.0.0.1/"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("About"));
    EXPECT_FALSE(dialog.windowIcon().isNull());
    EXPECT_EQ(child<QLabel>(dialog, "productName")->text(), QStringLiteral("Pelmora Quillon518"));
    EXPECT_FALSE(child<QLabel>(dialog, "legalLine")->text().isEmpty());

    auto* version = child<QLabel>(dialog, "versionLine");
    ASSERT_FALSE(programVersion().isEmpty());
    EXPECT_EQ(version->text(), QStringLiteral("Address Book Editor Version ") + programVersion());
    EXPECT_EQ(version->font().pointSize(), 9);
    EXPECT_EQ(version->font().weight(), QFont::Bold);

    auto* picture = child<QWidget>(dialog, "aboutPicture");
    // Each of the three labels must be a child of the picture widget and drawn in white, since
    // they sit on the picture rather than on the dialog's own background.
    for (const char* name : {"productName", "versionLine", "legalLine"}) {
        SCOPED_TRACE(name);
        auto* label = child<QLabel>(dialog, name);
        EXPECT_EQ(label->parentWidget(), picture);
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::white));
    }
}

// The dialog is shown first so that its layout is settled before any geometry is read.
TEST(AboutDlgTest, IsAsWideAsItsPicture)
{
    CAboutDlg dialog(QStringLiteral("http://127.0.0.1/"));
    showActive(dialog);
    auto* picture = child<QWidget>(dialog, "aboutPicture");
    EXPECT_GT(picture->width(), 0);
    EXPECT_EQ(picture->x(), 0);
    EXPECT_EQ(dialog.width(), picture->width());
    // The buttons lie below the picture, inside the dialog.
    auto* ok = child<QPushButton>(dialog, "okButton");
    EXPECT_GE(ok->y(), picture->height());
    EXPECT_LE(ok->geometry().right(), dialog.width());
}

// The first case stores no WebSite value, so the address comes from CUserInfo's default. The
// second case stores one and expects exactly that address to be opened. A fresh sandbox for each
// case keeps a stored value from reaching the next case.
TEST(AboutDlgTest, WebSiteButtonOpensTheConfiguredAddress)
{
    const struct
    {
        const char* stored;
        const char* opened;
    } cases[] = {
        {nullptr, "https://www.pelmora.example/"},
        {"http://127.0.0.1/maker/", "http://127.0.0.1/maker/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.opened);
        SettingsSandbox sandbox;
        ASSERT_TRUE(sandbox.isValid());
        if (c.stored)
            openUserSettings()->setValue(QStringLiteral("WebSite"), QLatin1String(c.stored));

        CAboutDlg dialog(CUserInfo().GetWebSiteAddress());
        QList<QUrl> opened;
        // The opener records each URL instead of launching a browser, and returns true to report
        // success.
        dialog.setUrlOpener([&opened](const QUrl& url) {
            opened.append(url);
            return true;
        });
        showActive(dialog);
        // The button's mnemonic, from OK where the dialog starts; it clicks the button once the
        // press has been shown.
        QSignalSpy clicked(child<QPushButton>(dialog, "webSiteButton"), &QPushButton::clicked);
        QTest::keyClick(&dialog, Qt::Key_W, Qt::AltModifier);
        // wait() runs the event loop until the click arrives, because the mnemonic shows the press
        // before clicking. Afterwards exactly one URL must have been opened, and the dialog must
        // stay open.
        ASSERT_TRUE(clicked.wait());
        ASSERT_EQ(opened.size(), 1);
        EXPECT_EQ(opened.front(), QUrl(QLatin1String(c.opened)));
        EXPECT_TRUE(dialog.isVisible());
    }
}

// The result is set to -1 before closing because QDialog's default result equals Rejected, which
// would let the Escape case pass without Escape doing anything. The opener flag confirms that none
// of the three ways of closing reaches the web site button.
TEST(AboutDlgTest, OkEnterAndEscapeClose)
{
    const struct
    {
        const char* name;
        std::function<void(QDialog&)> close;
        int result;
    } cases[] = {
        {"OK", [](QDialog& d) { click(child<QPushButton>(d, "okButton")); }, QDialog::Accepted},
        {"Enter", [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Return); }, QDialog::Accepted},
        {"Escape", [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }, QDialog::Rejected},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CAboutDlg dialog(QStringLiteral("http://127.0.0.1/"));
        bool opened = false;
        // The assignment both records the call and returns true as the opener's result.
        dialog.setUrlOpener([&opened](const QUrl&) { return opened = true; });
        showActive(dialog);
        dialog.setResult(-1);
        c.close(dialog);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), c.result);
        EXPECT_FALSE(opened);
    }
}
} // namespace

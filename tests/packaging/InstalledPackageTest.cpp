// The Debian package of this tree, unpacked with dpkg -x into a clean root as a fresh machine
// would get it: what it holds and declares, the desktop's own checks of its menu entry and
// description, and the installed program finding its parts there and nowhere else.
#include "app/AddressEditorApp.h"
#include "app/SingleInstance.h"
#include "distribution/LoadDiscoveryLibrary.h"
#include "distribution/Vantor.h"
#include "support/DeviceSimulator.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace
{
constexpr int kTimeoutMs = 60000;
const QString kApplicationId = QStringLiteral(ABE_APPLICATION_ID);
// The program reaches a network device on the HTTP port; this address is the test's own.
const QString kDeviceAddress = QStringLiteral("127.0.6.1");
constexpr quint16 kDevicePort = 80;

struct ToolRun
{
    int exitCode = -1;
    QByteArray output;
};

// Starts the tool and waits up to kTimeoutMs for it to finish. The output merges stdout and
// stderr, so the messages on a failed check show everything the tool printed. If the tool cannot
// be started, the exit code stays -1 and the output is empty.
ToolRun runTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    ToolRun run;
    // The exit code is recorded only for a normal exit within the timeout. A timeout or a crash
    // leaves -1, which fails every expectation of 0.
    if (process.waitForFinished(kTimeoutMs) && process.exitStatus() == QProcess::NormalExit)
        run.exitCode = process.exitCode();
    // The output is read whatever the outcome, so a failing test still shows what the tool said
    // before it stopped.
    run.output = process.readAll();
    return run;
}

// Reads the program's merged output until it holds text; false when the program ended or stayed
// silent first.
bool waitForOutput(QProcess& program, QByteArray& output, const QByteArray& text)
{
    // Each wait runs the event loop until the next chunk of output arrives, so every chunk is
    // appended and checked.
    QSignalSpy arrived(&program, &QProcess::readyReadStandardOutput);
    for (;;) {
        // The text is searched in the accumulated output because the awaited line can arrive split
        // across two chunks.
        output += program.readAllStandardOutput();
        if (output.contains(text))
            return true;
        // A program that has ended will never signal again, so this returns at once instead of
        // waiting out the timeout. Its last output was already read and searched at the top of
        // this pass.
        if (program.state() == QProcess::NotRunning || !arrived.wait(kTimeoutMs))
            return false;
    }
}

// SetUp unpacks the one built package into a new temporary root for every test. The helpers below
// build paths under the canonical install prefix inside that root.
class InstalledPackage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Without dpkg-deb the tests are skipped rather than failed.
        if (QStandardPaths::findExecutable(QStringLiteral("dpkg-deb")).isEmpty())
            GTEST_SKIP() << "dpkg-deb is missing (bash scripts/install-deps.sh test installs it)";
        const QDir folder(QStringLiteral(ABE_PACKAGE_FOLDER));
        const QStringList packages =
            folder.entryList({QStringLiteral("address-book-editor_*.deb")}, QDir::Files);
        // Exactly one package must match. With none there is nothing to test, and with several the
        // choice of which one to unpack would be arbitrary.
        ASSERT_EQ(1, packages.size())
            << "the package fixture left " << packages.size() << " packages in " << qPrintable(folder.path());
        m_package = folder.filePath(packages.first());
        ASSERT_TRUE(m_root.isValid());
        const ToolRun unpacked =
            runTool(QStringLiteral("dpkg"), {QStringLiteral("-x"), m_package, m_root.path()});
        ASSERT_EQ(0, unpacked.exitCode) << unpacked.output.constData();
        // canonicalFilePath is empty when the prefix does not exist in the unpacked tree, which
        // the next assertion reports. It also resolves links, so the paths built from m_prefix
        // compare equal to other canonical paths, as the discovery library test relies on.
        m_prefix = QFileInfo(m_root.path() + QStringLiteral(ABE_INSTALL_PREFIX)).canonicalFilePath();
        ASSERT_FALSE(m_prefix.isEmpty()) << "nothing under the install prefix " << ABE_INSTALL_PREFIX;
    }

    // Joins a path relative to the prefix, so "bin/abectl" becomes m_prefix + "/bin/abectl".
    QString installed(const QString& relative) const { return m_prefix + QLatin1Char('/') + relative; }
    QString programFolder() const { return installed(QStringLiteral(ABE_PROGRAM_INSTALL_DIR)); }
    QString desktopFile() const
    {
        return installed(QStringLiteral("share/applications/%1.desktop").arg(kApplicationId));
    }
    QString metainfoFile() const
    {
        return installed(QStringLiteral("share/metainfo/%1.metainfo.xml").arg(kApplicationId));
    }
    // Prints one control field of the package. The exit code is ignored; callers only search the
    // returned text with contains.
    QString controlField(const QString& field) const
    {
        return QString::fromUtf8(
            runTool(QStringLiteral("dpkg-deb"), {QStringLiteral("-f"), m_package, field}).output);
    }

    QString m_package;
    // The directory is removed when the fixture is destroyed, so no test sees another test's
    // unpacked files.
    QTemporaryDir m_root;
    QString m_prefix;
};

TEST_F(InstalledPackage, HoldsEveryPartOfTheProgramAndNoSimulator)
{
    const QString program = QStringLiteral(ABE_PROGRAM_INSTALL_DIR) + QLatin1Char('/');
    QStringList expected{
        QStringLiteral("bin/address-book-editor"),
        program + QStringLiteral("address-book-editor"),
        program + QStringLiteral("libabxchgif.so.1"),
        program + QStringLiteral("libabediscovery.so"),
        program + QStringLiteral("AddressEditorRes_sch.qm"),
        program + QStringLiteral("AddressEditorRes_tch.qm"),
        program + QStringLiteral("AddressEditorRes_kor.qm"),
        QStringLiteral("libexec/address-book-editor/abe-sharing-helper"),
        QStringLiteral("share/polkit-1/actions/com.pelmora.addressbookeditor.sharing.policy"),
        QStringLiteral("share/applications/%1.desktop").arg(kApplicationId),
        QStringLiteral("share/metainfo/%1.metainfo.xml").arg(kApplicationId),
        QStringLiteral("share/icons/hicolor/scalable/apps/%1.svg").arg(kApplicationId),
        QStringLiteral("share/man/man1/address-book-editor.1.gz"),
        QStringLiteral("bin/abectl"),
        program + QStringLiteral("abectl"),
        QStringLiteral("share/man/man1/abectl.1.gz"),
        QStringLiteral("share/ansible/collections/ansible_collections/pelmora/quillon518/galaxy.yml"),
        QStringLiteral("share/ansible/collections/ansible_collections/pelmora/quillon518/plugins/modules/"
                       "address_book.py"),
    };
    // isFile follows links, so the entry in bin passes only when its target was unpacked too. A
    // missing file or a folder fails.
    for (const QString& relative : expected)
        EXPECT_TRUE(QFileInfo(installed(relative)).isFile()) << qPrintable(relative) << " is missing";

    // The link in bin starts the program in its own folder, where its libraries are.
    EXPECT_EQ(QFileInfo(installed(program + QStringLiteral("address-book-editor"))).canonicalFilePath(),
              QFileInfo(installed(QStringLiteral("bin/address-book-editor"))).canonicalFilePath());

    // Each icon must decode at exactly its nominal square size. A missing or unreadable file
    // yields a null image, whose size never matches.
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString icon =
            installed(QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(kApplicationId));
        EXPECT_EQ(QSize(size, size), QImage(icon).size()) << qPrintable(icon);
    }

    // The archive's listing is searched rather than the unpacked tree, so "mfpsim" anywhere in any
    // path or name fails the test.
    const ToolRun contents = runTool(QStringLiteral("dpkg-deb"), {QStringLiteral("--contents"), m_package});
    ASSERT_EQ(0, contents.exitCode) << contents.output.constData();
    EXPECT_FALSE(contents.output.contains("mfpsim")) << contents.output.constData();
}

TEST_F(InstalledPackage, DeclaresTheLibrariesItLinksAndTheSharingTools)
{
    // Read from the linked libraries: the GUI, the device link's HTTP client, the discovery's SNMP.
    const QString depends = controlField(QStringLiteral("Depends"));
    // A substring match lets versioned package names pass: for example, any name beginning with
    // "libsnmp" satisfies "libsnmp".
    for (const char* library : {"libqt6widgets6", "libcurl4", "libsnmp"})
        EXPECT_TRUE(depends.contains(QLatin1String(library)))
            << library << " is not in " << qPrintable(depends);
    const QString recommends = controlField(QStringLiteral("Recommends"));
    for (const char* tool : {"samba", "smbclient", "acl", "pkexec"})
        EXPECT_TRUE(recommends.contains(QLatin1String(tool)))
            << tool << " is not in " << qPrintable(recommends);
}

TEST_F(InstalledPackage, PassesTheDesktopChecks)
{
    struct Check
    {
        QString tool;
        QStringList arguments;
    };
    const Check checks[] = {
        {QStringLiteral("desktop-file-validate"), {desktopFile()}},
        {QStringLiteral("appstreamcli"),
         {QStringLiteral("validate"), QStringLiteral("--no-net"), metainfoFile()}},
    };
    // A missing validator fails the test here, whereas a missing dpkg-deb only skips the tests in
    // SetUp.
    for (const Check& check : checks) {
        ASSERT_FALSE(QStandardPaths::findExecutable(check.tool).isEmpty())
            << qPrintable(check.tool) << " is missing (bash scripts/install-deps.sh test installs it)";
        const ToolRun run = runTool(check.tool, check.arguments);
        EXPECT_EQ(0, run.exitCode) << qPrintable(check.tool) << ":\n" << run.output.constData();
    }

    // The menu shows the entry only when its command and icon are installed under these names.
    const QSettings entry(desktopFile(), QSettings::IniFormat);
    // Takes the first space-separated word of Exec: "address-book-editor %F" gives
    // "address-book-editor", which must then exist in bin.
    const QString command =
        entry.value(QStringLiteral("Desktop Entry/Exec")).toString().section(QLatin1Char(' '), 0, 0);
    EXPECT_TRUE(QFileInfo::exists(installed(QStringLiteral("bin/") + command))) << qPrintable(command);
    EXPECT_EQ(kApplicationId, entry.value(QStringLiteral("Desktop Entry/Icon")).toString());
}

TEST_F(InstalledPackage, DiscoveryLibraryBindsFromTheProgramFolder)
{
    CVantor engine;
    // Passes only the installed program folder, and the library path the engine reports must
    // resolve into that folder, not into the build tree.
    ASSERT_TRUE(LoadDiscoveryLibrary(programFolder(), &engine));
    EXPECT_EQ(programFolder() + QStringLiteral("/libabediscovery.so"),
              QFileInfo(engine.moduleFileName()).canonicalFilePath());
    EXPECT_TRUE(engine.open());
}

TEST_F(InstalledPackage, ProgramRunsWithItsTranslationsFromTheInstalledFolder)
{
    DeviceSimulator device;
    QString error;
    if (!device.start(kDeviceAddress, kDevicePort, {QStringLiteral("--demo")}, &error)) {
        // Port 80 is privileged. Without root the failure to bind is expected and the test skips;
        // as root any failure is real.
        if (::geteuid() != 0)
            GTEST_SKIP() << "the device's HTTP port " << kDevicePort << " needs root: " << qPrintable(error);
        FAIL() << qPrintable(error);
    }

    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString runtime = home.filePath(QStringLiteral("runtime"));
    ASSERT_TRUE(QDir().mkpath(runtime));
    // The runtime folder is owner-only, as the XDG base directory rules require of
    // XDG_RUNTIME_DIR.
    ASSERT_TRUE(QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    // The machine-wide language choice an installer makes.
    const QString system = home.filePath(QStringLiteral("system"));
    // Written under the folder that XDG_CONFIG_DIRS points to below, so the program reads "kor" as
    // the system-wide setting.
    QSettings(system + QStringLiteral("/Pelmora/Address Book Editor.conf"), QSettings::IniFormat)
        .setValue(QStringLiteral("ABELANG_QL518"), QStringLiteral("kor"));

    // Nothing of the build tree is on a search path: what the program loads comes from the root.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
    // Libraries may be found only in the installed program folder.
    environment.insert(QStringLiteral("LD_LIBRARY_PATH"), programFolder());
    environment.remove(QStringLiteral("QT_PLUGIN_PATH"));
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    // An empty user configuration folder, so no user setting can override the system language
    // choice.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("user")));
    environment.insert(QStringLiteral("XDG_CONFIG_DIRS"), system);
    environment.insert(QStringLiteral("XDG_STATE_HOME"), home.filePath(QStringLiteral("state")));
    // The offscreen platform lets the window open without a display.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Enables the info messages this test waits for and searches: the close-request line and the
    // translation line.
    environment.insert(QStringLiteral("QT_LOGGING_RULES"),
                       QStringLiteral("abe.language.info=true;abe.instance.info=true"));

    QProcess program;
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::MergedChannels);
    // Started through the link in bin, as the menu entry would start it, and connected over the
    // network to the simulated device.
    program.start(installed(QStringLiteral("bin/address-book-editor")),
                  {QStringLiteral("/NET"), kDeviceAddress});
    QByteArray output;
    // From this line on, the main window is up and a close request is answered.
    ASSERT_TRUE(waitForOutput(program, output, "answering close requests")) << output.constData();

    // requestClose runs in this test process. The variable is pointed at the program's runtime
    // folder for the call and restored afterwards, so the request reaches the instance the program
    // registered there.
    const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
    const int answer = SingleInstance::requestClose(CAddressEditorApp::instanceName);
    qputenv("XDG_RUNTIME_DIR", savedRuntime);
    EXPECT_EQ(SingleInstance::kClosing, answer);
    // A program that does not close in time is killed. The exit checks below then fail instead of
    // the test hanging.
    if (!program.waitForFinished(kTimeoutMs))
        program.kill();
    output += program.readAllStandardOutput();
    EXPECT_EQ(QProcess::NormalExit, program.exitStatus()) << output.constData();
    EXPECT_EQ(0, program.exitCode()) << output.constData();

    // The logged path must be the installed copy of the Korean translation, proving the texts were
    // loaded from the root and not from the build tree.
    const QString translation = programFolder() + QStringLiteral("/AddressEditorRes_kor.qm");
    EXPECT_TRUE(output.contains(QStringLiteral("texts of \"kor\" from \"%1\"").arg(translation).toUtf8()))
        << output.constData();
}
} // namespace

// The desktop's secret store as the program uses it: a real Secret Service (GNOME Keyring) on a
// private D-Bus session bus, and no store at all. Each case runs this test program again in the
// session it needs, as a process keeps the first session bus it connects to until it ends.
#include "scanfolder/KeychainSecretStore.h"
#include "scanfolder/ScanAccountFile.h"
#include "scanfolder/ScanAccountStorage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{
const char* const kSessionVariable = "ABE_SECRET_STORE_SESSION";
const QByteArray kKey("Qn518Sk\0", 8);
const ScanAccount kAccount{true, QStringLiteral("PM_a1B2c3D4"), QStringLiteral("x9Y8z7W6v5U4t3")};
constexpr int kRunTimeoutMs = 120000;

QString currentTestFilter()
{
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    return QStringLiteral("--gtest_filter=%1.%2")
        .arg(QString::fromUtf8(test->test_suite_name()), QString::fromUtf8(test->name()));
}

// What the run of the test in its own session printed, and how it ended.
struct SessionRun
{
    bool passed = false;
    bool skipped = false;
    QString output;
};

// Runs the current test again as `wrapper... <this program> --gtest_filter=<test>`, with its home,
// data and runtime folders in folder, no display, and kSessionVariable set to session.
SessionRun runInSession(const QString& session, const QStringList& wrapper, const QTemporaryDir& folder,
                        const QString& busAddress)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XDG_CURRENT_DESKTOP",
                             "DESKTOP_SESSION", "KDE_FULL_SESSION", "GNOME_KEYRING_CONTROL"})
        environment.remove(QString::fromLatin1(name));
    if (!busAddress.isEmpty())
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress);
    environment.insert(QStringLiteral("HOME"), folder.path());
    environment.insert(QStringLiteral("XDG_DATA_HOME"), folder.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder.path());
    environment.insert(QString::fromLatin1(kSessionVariable), session);

    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    const QStringList command =
        wrapper + QStringList{QCoreApplication::applicationFilePath(), currentTestFilter()};
    process.start(command.first(), command.mid(1));
    SessionRun run;
    const bool finished = process.waitForFinished(kRunTimeoutMs);
    run.output = QString::fromLocal8Bit(process.readAll());
    run.skipped = run.output.contains(QStringLiteral("[  SKIPPED ]"));
    run.passed = finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    return run;
}

QString dataFile(const QTemporaryDir& folder)
{
    return folder.filePath(QStringLiteral("Data.dat"));
}

// Starts GNOME Keyring's Secret Service on the session bus of this process, its login keyring
// unlocked with a password of the test's. False, with the reason, when it does not start.
bool startKeyring(QString& reason)
{
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("gnome-keyring-daemon"));
    if (daemon.isEmpty()) {
        reason =
            QStringLiteral("gnome-keyring-daemon is missing (bash scripts/install-deps.sh test installs it)");
        return false;
    }
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(daemon, {QStringLiteral("--daemonize"), QStringLiteral("--unlock"),
                           QStringLiteral("--components=secrets")});
    process.write("keyring-of-the-test");
    process.closeWriteChannel();
    if (!process.waitForFinished(kRunTimeoutMs) || process.exitCode() != 0) {
        reason = QStringLiteral("gnome-keyring-daemon did not start: ")
                 + QString::fromLocal8Bit(process.readAll());
        return false;
    }
    return true;
}
} // namespace

TEST(KeychainSecretStore, KeepsThePasswordInASecretServiceOfAPrivateSession)
{
    if (qEnvironmentVariable(kSessionVariable) == QStringLiteral("private")) {
        QString reason;
        if (!startKeyring(reason))
            GTEST_SKIP() << reason.toStdString();
        KeychainSecretStore store;
        QString secret;
        EXPECT_EQ(SecretStore::Outcome::NotFound, store.load(QStringLiteral("nothing-here"), secret));

        QTemporaryDir folder;
        const ScanAccountFile dataDat(dataFile(folder), kKey);
        const ScanAccountStorage storage(dataDat, store);
        ASSERT_EQ(ScanAccountStorage::Written::Kept, storage.write(kAccount));
        QFile written(dataDat.path());
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        QByteArray version;
        const std::optional<ScanAccount> inFile = dataDat.decode(written.readAll(), version);
        ASSERT_TRUE(inFile.has_value());
        EXPECT_NE(kAccount.loginPassword, inFile->loginPassword) << "the password is not in the file";

        // A new store object, as the next run of the program has, finds the password again.
        KeychainSecretStore nextRun;
        const ScanAccountFile::ReadResult read = ScanAccountStorage(dataDat, nextRun).read();
        EXPECT_EQ(ScanAccountFile::Outcome::Read, read.outcome);
        EXPECT_EQ(kAccount.loginName, read.account.loginName);
        EXPECT_EQ(kAccount.loginPassword, read.account.loginPassword);
        return;
    }
    const QString session = QStandardPaths::findExecutable(QStringLiteral("dbus-run-session"));
    if (session.isEmpty())
        GTEST_SKIP() << "dbus-run-session is missing (bash scripts/install-deps.sh test installs it)";
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const SessionRun run =
        runInSession(QStringLiteral("private"), {session, QStringLiteral("--")}, folder, {});
    if (run.skipped)
        GTEST_SKIP() << run.output.toStdString();
    EXPECT_TRUE(run.passed) << run.output.toStdString();
}

TEST(KeychainSecretStore, WithoutAStoreThePasswordStaysInTheOwnerOnlyFile)
{
    if (qEnvironmentVariable(kSessionVariable) == QStringLiteral("none")) {
        KeychainSecretStore store;
        QString secret;
        EXPECT_EQ(SecretStore::Outcome::Unavailable,
                  store.store(QStringLiteral("key"), QStringLiteral("secret")));
        EXPECT_EQ(SecretStore::Outcome::Unavailable, store.load(QStringLiteral("key"), secret));

        QTemporaryDir folder;
        const ScanAccountFile dataDat(dataFile(folder), kKey);
        const ScanAccountStorage storage(dataDat, store);
        ASSERT_EQ(ScanAccountStorage::Written::PasswordInFile, storage.write(kAccount));
        EXPECT_EQ(QFileDevice::ReadOwner | QFileDevice::WriteOwner,
                  QFileInfo(dataDat.path()).permissions()
                      & (QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                         | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther));
        const ScanAccountFile::ReadResult read = storage.read();
        EXPECT_EQ(ScanAccountFile::Outcome::Read, read.outcome);
        EXPECT_EQ(kAccount.loginPassword, read.account.loginPassword);
        return;
    }
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // A session bus address where no bus listens: no store can answer, and none is started.
    const QString noBus = QStringLiteral("unix:path=") + folder.filePath(QStringLiteral("no-bus"));
    const SessionRun run = runInSession(QStringLiteral("none"), {}, folder, noBus);
    EXPECT_TRUE(run.passed) << run.output.toStdString();
}

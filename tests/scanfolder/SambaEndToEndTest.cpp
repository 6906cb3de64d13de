// The whole set-up against a real Samba server: the operations the wizard and the upkeep use make
// a scanner account and share a folder, and a client logging on as that account, as the scanner
// does, can store files there and nowhere else.
#include "scanfolder/SambaSharing.h"
#include "scanfolder/SharingOperations.h"
#include "support/PrivateSamba.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

namespace
{
// An unreadable or missing file reads as empty, so a refused download compares unequal to the
// expected content.
QByteArray fileContent(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    // Counts as success only when the file opens and every byte is written.
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// Runs a Samba or system tool as the test (root); its exit code and output.
QPair<int, QString> runTool(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(tool, arguments);
    // Uses the default wait of QProcess. On a timeout or a failed start, -1 is returned with the
    // process's error text in place of output.
    if (!process.waitForFinished())
        return {-1, process.errorString()};
    // A crashed tool also yields -1, so a caller never mistakes a crash for exit code 0.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAll())};
}

// SetUp starts a private smbd and builds the sharing objects on its configuration. The test body
// records the account and share it makes in m_account and m_share, so TearDown removes exactly
// those.
class SambaEndToEndTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (::geteuid() != 0)
            GTEST_SKIP()
                << "the end-to-end test of Samba sharing makes a local account and runs smbd: run it as root";
        QString error;
        // Every later step needs the server's configuration path, so a server that does not start
        // skips the case rather than failing it.
        if (!m_server.start(&error))
            GTEST_SKIP() << "smbd cannot start here: " << error.toStdString();
        // SharingOperations is given *m_sharing, so m_sharing is made first. Its earlier
        // declaration also makes it outlive m_operations.
        m_sharing = std::make_unique<SambaSharing>(settings());
        m_operations = std::make_unique<SharingOperations>(*m_sharing);
        // Both folders live in the server's folder. The shared folder receives the scanner's
        // files, and the client folder holds the client's local files for put and get.
        m_folder = m_server.filePath(QStringLiteral("Scans"));
        m_clientFolder = m_server.filePath(QStringLiteral("client"));
        ASSERT_TRUE(QDir().mkpath(m_folder));
        ASSERT_TRUE(QDir().mkpath(m_clientFolder));
    }

    // Removes what the test made on this computer, also after a failure, and checks it is gone.
    void TearDown() override
    {
        // Runs only when a share name was generated. The delete's own result is ignored; the
        // case-insensitive listing check is what decides that the share is gone.
        if (!m_share.isEmpty()) {
            runTool(QStringLiteral("net"), {QStringLiteral("-s"), m_server.configPath(),
                                            QStringLiteral("usershare"), QStringLiteral("delete"), m_share});
            const auto listing =
                runTool(QStringLiteral("net"), {QStringLiteral("-s"), m_server.configPath(),
                                                QStringLiteral("usershare"), QStringLiteral("list")});
            EXPECT_FALSE(listing.second.contains(m_share, Qt::CaseInsensitive)) << "the share is still there";
        }
        // The account is first removed from Samba's password database, then from the system. Both
        // results are ignored, and the two checks after them decide.
        if (!m_account.isEmpty()) {
            runTool(QStringLiteral("smbpasswd"),
                    {QStringLiteral("-c"), m_server.configPath(), QStringLiteral("-x"), m_account});
            runTool(QStringLiteral("userdel"), {m_account});
            const auto samba = runTool(QStringLiteral("pdbedit"),
                                       {QStringLiteral("-s"), m_server.configPath(), QStringLiteral("-L")});
            EXPECT_FALSE(samba.second.contains(m_account)) << "Samba still knows the account";
            // getpwnam returns null once no system user of that name exists.
            EXPECT_EQ(::getpwnam(m_account.toUtf8().constData()), nullptr) << "the account is still there";
        }
    }

    // The test runs as root: the helper runs as it is for every call.
    SambaSharingSettings settings() const
    {
        // The helper path comes from the build as a macro; the same path fills both the command
        // list and the helper field.
        const QString helper = QStringLiteral(ABE_SHARING_HELPER_PATH);
        return {{helper}, helper, m_server.configPath()};
    }

    PrivateSamba::ClientRun logOn(const QString& password, const QString& commands) const
    {
        // Logs on to the current share as the current account with the given password, running the
        // client's commands in m_clientFolder.
        return m_server.runClient(m_share, m_account, password, commands, m_clientFolder);
    }

    PrivateSamba m_server;
    std::unique_ptr<SambaSharing> m_sharing;
    std::unique_ptr<SharingOperations> m_operations;
    QString m_folder;
    QString m_clientFolder;
    QString m_account;
    QString m_share;
};

TEST_F(SambaEndToEndTest, ScannerStoresFilesInTheSharedFolderOnly)
{
    const ScanLogin login = m_operations->GenerateScanAccount();
    // Set before creation, so TearDown tries to remove the account even if creation fails.
    m_account = login.name;
    ASSERT_TRUE(m_operations->CreateScanAccount(login.name, login.password));
    EXPECT_TRUE(m_operations->IsScanServiceAccount(login.name));
    m_share = m_operations->GenerateShareName();
    ASSERT_FALSE(m_share.isEmpty());
    ASSERT_TRUE(m_operations->ShareFolder(m_folder, m_share, login.name, login.password));
    EXPECT_EQ(m_operations->FindShareOfFolder(m_folder), m_share);
    // The share is looked up both ways, folder to share and computer plus share to folder, and
    // both must agree with what was made.
    EXPECT_EQ(m_operations->FindFolderOfShare(m_operations->GetLocalComputerName(), m_share), m_folder);
    EXPECT_TRUE(m_operations->IsAccountEnabled(login.name));

    // The scanner stores a page, and may read it back.
    ASSERT_TRUE(writeFile(m_clientFolder + QStringLiteral("/page.pdf"), "scanned page"));
    // Both commands run in one session. put stores the local page.pdf under a new name in the
    // share, and get copies it back to back.pdf in the client folder.
    const auto stored =
        logOn(login.password, QStringLiteral("put page.pdf scan0001.pdf; get scan0001.pdf back.pdf"));
    EXPECT_EQ(stored.exitCode, 0) << stored.output.toStdString();
    EXPECT_EQ(fileContent(m_folder + QStringLiteral("/scan0001.pdf")), QByteArray("scanned page"));
    EXPECT_EQ(fileContent(m_clientFolder + QStringLiteral("/back.pdf")), QByteArray("scanned page"));

    // One extra character makes the password wrong; the server must answer with a logon failure
    // rather than an empty listing.
    const auto wrongPassword = logOn(login.password + QLatin1Char('x'), QStringLiteral("ls"));
    EXPECT_NE(wrongPassword.exitCode, 0);
    EXPECT_TRUE(wrongPassword.output.contains(QStringLiteral("NT_STATUS_LOGON_FAILURE")))
        << wrongPassword.output.toStdString();

    // Neither a path above the share nor a link out of it reaches the file beside the folder.
    ASSERT_TRUE(writeFile(m_server.filePath(QStringLiteral("outside.txt")), "not for the scanner"));
    ASSERT_TRUE(QFile::link(m_server.filePath(QStringLiteral("outside.txt")),
                            m_folder + QStringLiteral("/link.txt")));
    // The first path climbs above the share with the SMB separator. The second is a symlink
    // planted inside the share that points to the file beside it.
    for (const QString& escape : {QStringLiteral("..\\outside.txt"), QStringLiteral("link.txt")}) {
        const auto fetched = logOn(login.password, QStringLiteral("get %1 escaped.txt").arg(escape));
        EXPECT_NE(fetched.exitCode, 0) << escape.toStdString();
        EXPECT_FALSE(QFile::exists(m_clientFolder + QStringLiteral("/escaped.txt"))) << escape.toStdString();
    }

    ASSERT_TRUE(m_operations->SetAccountEnabled(login.name, false));
    // A new SambaSharing reads the account state afresh, so the disabled answer cannot come from
    // anything m_sharing kept from the call before.
    SambaSharing freshPlatform(settings());
    EXPECT_FALSE(SharingOperations(freshPlatform).IsAccountEnabled(login.name));
    const auto disabled = logOn(login.password, QStringLiteral("ls"));
    EXPECT_NE(disabled.exitCode, 0);
    EXPECT_TRUE(disabled.output.contains(QStringLiteral("NT_STATUS_ACCOUNT_DISABLED")))
        << disabled.output.toStdString();
}
} // namespace

// The helper's steps on the folder: which folders it accepts for sharing, that the ACL it sets
// reaches the folder it checked, never the target of a link swapped in after the checks, and that
// a share that fails takes the ACL back, whether root or the user ran the helper.
#include "scanfolder/helper/FolderAccess.h"
#include "scanfolder/helper/HelperChecks.h"
#include "scanfolder/helper/OpenFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <acl/libacl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/acl.h>
#include <unistd.h>

namespace
{
// An account that needs no entry in the account list: ACL entries name users by number.
constexpr uid_t kScannerUid = 4242;

// The ACL of the folder as text, access entries then default ones.
std::string aclText(const QString& folder)
{
    std::string text;
    for (const acl_type_t type : {ACL_TYPE_ACCESS, ACL_TYPE_DEFAULT}) {
        acl_t acl = acl_get_file(QFile::encodeName(folder).constData(), type);
        if (acl == nullptr)
            return "unreadable";
        char* entries =
            acl_to_any_text(acl, type == ACL_TYPE_DEFAULT ? "default:" : nullptr, ' ', TEXT_NUMERIC_IDS);
        text += std::string(entries != nullptr ? entries : "unreadable") + ' ';
        if (entries != nullptr)
            acl_free(entries);
        acl_free(acl);
    }
    return text;
}

bool hasScannerEntry(const QString& folder)
{
    return aclText(folder).find("user:" + std::to_string(kScannerUid) + ":") != std::string::npos;
}

class HelperFolderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_root.isValid());
        for (const char* folder : {"home/ann/Scans/2026", "home/ann/.config/scans", "home/bob", "elsewhere"})
            ASSERT_TRUE(QDir(m_root.path()).mkpath(QLatin1String(folder)));
        ASSERT_TRUE(QFile::link(path("home/ann/.config"), path("home/ann/settings")));
        // The home lets nobody else pass, as many do.
        ASSERT_TRUE(QFile::setPermissions(path("home/ann"), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                                | QFileDevice::ExeOwner));
        m_user.uid = ::geteuid();
        m_user.gid = ::getegid();
        m_user.name = "ann";
        m_user.home = QFile::encodeName(QFileInfo(path("home/ann")).canonicalFilePath()).toStdString();
    }

    QString path(const char* relative) const { return m_root.filePath(QLatin1String(relative)); }
    std::string stdPath(const char* relative) const
    {
        return QFile::encodeName(path(relative)).toStdString();
    }

    QTemporaryDir m_root;
    InvokingUser m_user;
};

struct FolderCase
{
    const char* folder; // below the test's folder
    bool accepted;
};

// clang-format off
const FolderCase kFolderCases[] = {
    {"home/ann/Scans", true},
    {"home/ann/Scans/2026", true},
    {"home/ann", false},                 // the home itself: start-up files, keys, mail
    {"home", false},                     // above the home
    {"", false},                         // above it too
    {"home/ann/.config", false},         // hidden
    {"home/ann/.config/scans", false},   // inside a hidden folder
    {"home/ann/settings", false},        // a link to a hidden folder
    {"home/ann/Scans/../.config", false},
};
// clang-format on

TEST_F(HelperFolderTest, AcceptsOnlyFoldersOfTheirOwnBelowTheHome)
{
    for (const FolderCase& folderCase : kFolderCases) {
        const std::string folder = stdPath(folderCase.folder);
        EXPECT_EQ(acceptedFolder(folder, m_user).has_value(), folderCase.accepted) << folderCase.folder;
    }
}

TEST_F(HelperFolderTest, AccountNamesStartWithALetterOrUnderscore)
{
    for (const char* accepted : {"PM_a1B2c3D4", "scanner", "_scan", "a-1.b"})
        EXPECT_TRUE(isAcceptedAccountName(accepted)) << accepted;
    for (const char* refused : {"4242", "0", "1scanner", "-x", ".x", ""})
        EXPECT_FALSE(isAcceptedAccountName(refused)) << refused;
}

TEST_F(HelperFolderTest, FolderSwappedForALinkAfterTheChecksIsNeverOpened)
{
    const std::optional<std::string> checked = acceptedFolder(stdPath("home/ann/Scans"), m_user);
    ASSERT_TRUE(checked);
    const std::string target = aclText(path("elsewhere"));
    ASSERT_TRUE(QDir().rename(path("home/ann/Scans"), path("home/ann/Scans.moved")));
    ASSERT_TRUE(QFile::link(path("elsewhere"), path("home/ann/Scans")));

    EXPECT_FALSE(OpenFolder::open(*checked).has_value());
    EXPECT_EQ(aclText(path("elsewhere")), target);
}

TEST_F(HelperFolderTest, AclGoesToTheOpenFolderWhateverThePathNamesNow)
{
    const std::optional<std::string> checked = acceptedFolder(stdPath("home/ann/Scans"), m_user);
    ASSERT_TRUE(checked);
    const std::optional<OpenFolder> opened = OpenFolder::open(*checked);
    ASSERT_TRUE(opened);
    const std::string target = aclText(path("elsewhere"));
    ASSERT_TRUE(QDir().rename(path("home/ann/Scans"), path("home/ann/Scans.moved")));
    ASSERT_TRUE(QFile::link(path("elsewhere"), path("home/ann/Scans")));

    FolderAccess access;
    ASSERT_TRUE(access.grant(*opened, kScannerUid, m_user));
    EXPECT_EQ(aclText(path("elsewhere")), target);
    EXPECT_TRUE(hasScannerEntry(path("home/ann/Scans.moved")));
}

TEST_F(HelperFolderTest, GrantReachesTheFolderAndPassesTheHomeAndIsTakenBackWhole)
{
    const std::string folderBefore = aclText(path("home/ann/Scans/2026"));
    const std::string homeBefore = aclText(path("home/ann"));
    const std::string aboveBefore = aclText(path("home"));
    const std::optional<std::string> checked = acceptedFolder(stdPath("home/ann/Scans/2026"), m_user);
    ASSERT_TRUE(checked);
    const std::optional<OpenFolder> opened = OpenFolder::open(*checked);
    ASSERT_TRUE(opened);

    FolderAccess access;
    ASSERT_TRUE(access.grant(*opened, kScannerUid, m_user));
    const std::string granted = aclText(path("home/ann/Scans/2026"));
    EXPECT_NE(granted.find("user:4242:rwx"), std::string::npos) << granted;
    EXPECT_NE(granted.find("default:user:4242:rwx"), std::string::npos) << granted;
    const std::string home = aclText(path("home/ann"));
    EXPECT_NE(home.find("user:4242:--x"), std::string::npos) << home;
    // Scans lets others pass already; nothing above the home is touched.
    EXPECT_FALSE(hasScannerEntry(path("home/ann/Scans")));
    EXPECT_EQ(aclText(path("home")), aboveBefore);

    access.takeBack();
    EXPECT_EQ(aclText(path("home/ann/Scans/2026")), folderBefore);
    EXPECT_EQ(aclText(path("home/ann")), homeBefore);
}

// The helper run as a process for a scanner account of its own, with a Samba configuration under
// which `net usershare add` fails: nothing may stay behind of what the helper set before.
class HelperFailedShareTest : public ::testing::TestWithParam<uid_t>
{
protected:
    void SetUp() override
    {
        if (::geteuid() != 0)
            GTEST_SKIP()
                << "the test makes a scanner account and runs the helper as another user: run it as root";
        ASSERT_TRUE(m_root.isValid());
        // Test runs at the same time each make their own.
        m_account = QStringLiteral("PM_AclTest%1").arg(QCoreApplication::applicationPid());
        // The helper, run as the user, must reach the folder and the configuration.
        ASSERT_TRUE(QFile::setPermissions(m_root.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                             | QFileDevice::ExeOwner
                                                             | QFileDevice::ExeOther));
        ASSERT_TRUE(QDir(m_root.path()).mkpath(QStringLiteral("private/Scans")));
        const QByteArray parent = QFile::encodeName(m_root.filePath(QStringLiteral("private")));
        const QByteArray folder = QFile::encodeName(m_root.filePath(QStringLiteral("private/Scans")));
        ASSERT_EQ(::chown(parent.constData(), GetParam(), GetParam()), 0);
        ASSERT_EQ(::chown(folder.constData(), GetParam(), GetParam()), 0);
        // The owner's folder above lets nobody else pass: the helper gives the account a way through.
        ASSERT_EQ(::chmod(parent.constData(), 0700), 0);
        QFile config(m_root.filePath(QStringLiteral("smb.conf")));
        ASSERT_TRUE(config.open(QIODevice::WriteOnly));
        config.write(QStringLiteral("[global]\nusershare path = %1/missing\nusershare max shares = 10\n")
                         .arg(m_root.path())
                         .toUtf8());
        config.close();
        ASSERT_TRUE(
            config.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther));
        ASSERT_EQ(QProcess::execute(QStringLiteral("useradd"),
                                    {QStringLiteral("--system"), QStringLiteral("--no-create-home"),
                                     QStringLiteral("--comment"), QString::fromLatin1(kScannerAccountComment),
                                     m_account}),
                  0);
        m_madeAccount = true;
    }

    void TearDown() override
    {
        if (m_madeAccount)
            QProcess::execute(QStringLiteral("userdel"), {m_account});
    }

    // The helper's exit code, run as the test's user id without pkexec.
    int shareFolder() const
    {
        QProcess helper;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("PKEXEC_UID"));
        helper.setProcessEnvironment(environment);
        helper.setProcessChannelMode(QProcess::ForwardedChannels);
        const uid_t user = GetParam();
        if (user != 0) {
            helper.setChildProcessModifier([user] {
                if (::setgroups(0, nullptr) != 0 || ::setgid(user) != 0 || ::setuid(user) != 0)
                    ::_exit(99);
            });
        }
        helper.start(QStringLiteral(ABE_SHARING_HELPER_PATH),
                     {QStringLiteral("--config"), m_root.filePath(QStringLiteral("smb.conf")),
                      QStringLiteral("share-folder"), m_root.filePath(QStringLiteral("private/Scans")),
                      QStringLiteral("SCAN_A$"), m_account});
        if (!helper.waitForFinished() || helper.exitStatus() != QProcess::NormalExit)
            return -1;
        return helper.exitCode();
    }

    QTemporaryDir m_root;
    QString m_account;
    bool m_madeAccount = false;
};

TEST_P(HelperFailedShareTest, LeavesNoAclBehind)
{
    const QString folder = m_root.filePath(QStringLiteral("private/Scans"));
    const QString parent = m_root.filePath(QStringLiteral("private"));
    const std::string folderBefore = aclText(folder);
    const std::string parentBefore = aclText(parent);

    EXPECT_EQ(shareFolder(), 2) << "a failed tool, after every check";
    EXPECT_EQ(aclText(folder), folderBefore);
    EXPECT_EQ(aclText(parent), parentBefore);
}

// Sharing a folder needs no root: the user starts the helper directly.
INSTANTIATE_TEST_SUITE_P(RootOrTheUser, HelperFailedShareTest, ::testing::Values(uid_t(0), uid_t(65534)),
                         [](const ::testing::TestParamInfo<uid_t>& info) {
                             return info.param == 0 ? std::string("AsRoot") : std::string("AsTheUser");
                         });
} // namespace

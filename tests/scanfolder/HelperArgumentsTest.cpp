// The helper refuses, whoever starts it, every argument that would let it act outside what the
// scan-folder set-up needs. It is run as a real process, as root, the way pkexec runs it.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cctype>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace
{
// Exit code 1 answers a refused argument. Code 4 answers a PKEXEC_UID that is not a known user id,
// as in the rows "0x0" and "4000000000".
constexpr int kRefused = 1;
constexpr int kNotPrivileged = 4;
// Never made by any case; should a check break, the fixture removes them.
const QString kUnusedAccount = QStringLiteral("PM_NeverMade");
// Only the "account name of digits" row names it. TearDown removes it if a run ever creates it.
const QString kDigitsAccount = QStringLiteral("4242");

// Every field is given in each row; kRoot as the user id: root starts the helper directly, without
// PKEXEC_UID. withConfig: the test points the helper at a Samba configuration of its own.
struct RefusedCall
{
    const char* what;
    // Each "FOLDER" becomes the test's temporary folder before the call.
    std::vector<const char*> arguments; // FOLDER stands for the test's temporary folder
    const char* input;
    // kRoot, a null pointer, means PKEXEC_UID is left out. Any other text is set as the variable's
    // value.
    const char* pkexecUid;
    // When true, --config and the test's smb.conf come before the operation.
    bool withConfig;
    int expectedExit;
};

// One line with its newline, written to the helper's standard input and never passed as an
// argument.
constexpr const char* kPassword = "Secret12345678\n";
constexpr const char* kRoot = nullptr;

// One call a line.
// clang-format off
const RefusedCall kRefusedCalls[] = {
    {"no operation", {}, "", kRoot, true, kRefused},
    {"unknown operation", {"remove-everything"}, "", kRoot, true, kRefused},
    {"missing argument", {"share-folder", "FOLDER/scans"}, "", kRoot, true, kRefused},
    {"extra argument", {"is-enabled", "PM_NeverMade", "x"}, "", kRoot, true, kRefused},
    {"empty account name", {"create-account", ""}, kPassword, kRoot, true, kRefused},
    {"account name like an option", {"create-account", "-rf"}, kPassword, kRoot, true, kRefused},
    {"hidden account name", {"create-account", ".hidden"}, kPassword, kRoot, true, kRefused},
    {"account name with space", {"create-account", "a b"}, kPassword, kRoot, true, kRefused},
    {"account name with slash", {"create-account", "a/b"}, kPassword, kRoot, true, kRefused},
    {"account name with colon", {"create-account", "a:0:0"}, kPassword, kRoot, true, kRefused},
    {"account name of 21", {"create-account", "aaaaaaaaaaaaaaaaaaaaa"}, kPassword, kRoot, true, kRefused},
    {"account name not ASCII", {"create-account", "Ann\u00e9e"}, kPassword, kRoot, true, kRefused},
    {"account name of digits", {"create-account", "4242"}, kPassword, kRoot, true, kRefused},
    {"existing account", {"create-account", "root"}, kPassword, kRoot, true, kRefused},
    {"empty password", {"create-account", "PM_NeverMade"}, "\n", kRoot, true, kRefused},
    {"password with control", {"create-account", "PM_NeverMade"}, "Secret\x01pass\n", kRoot, true, kRefused},
    {"password too long", {"create-account", "PM_NeverMade"}, "pppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppp\n", kRoot, true, kRefused},
    {"password of two lines", {"create-account", "PM_NeverMade"}, "Secret\nSecond\n", kRoot, true, kRefused},
    {"disable a system account", {"set-enabled", "root", "off"}, "", kRoot, true, kRefused},
    {"disable nobody", {"set-enabled", "nobody", "off"}, "", kRoot, true, kRefused},
    {"enable with a bad switch", {"set-enabled", "root", "yes"}, "", kRoot, true, kRefused},
    {"query a system account", {"is-enabled", "root"}, "", kRoot, true, kRefused},
    {"query an option", {"is-enabled", "-h"}, "", kRoot, true, kRefused},
    {"share the root", {"share-folder", "/", "SCAN_A$", "root"}, "", kRoot, true, kRefused},
    {"relative folder", {"share-folder", "tmp", "SCAN_A$", "root"}, "", kRoot, true, kRefused},
    {"empty folder", {"share-folder", "", "SCAN_A$", "root"}, "", kRoot, true, kRefused},
    {"system folder", {"share-folder", "/etc", "SCAN_A$", "root"}, "", kRoot, true, kRefused},
    {"inside a system folder", {"share-folder", "/usr/share", "SCAN_A$", "root"}, "", kRoot, true, kRefused},
    {"system folder through dots", {"share-folder", "FOLDER/../../etc", "SCAN_A$", "root"}, "", kRoot, true, kRefused},
    {"missing folder", {"share-folder", "FOLDER/missing", "SCAN_A$", "root"}, "", kRoot, true, kRefused},
    {"a file", {"share-folder", "FOLDER/file.txt", "SCAN_A$", "root"}, "", kRoot, true, kRefused},
    {"link to a system folder", {"share-folder", "FOLDER/link", "SCAN_A$", "root"}, "", kRoot, true, kRefused},
    {"hidden folder", {"share-folder", "FOLDER/.hidden", "SCAN_A$", "root"}, "", kRoot, true, kRefused},
    {"share for an account no scanner has", {"share-folder", "FOLDER/scans", "SCAN_A$", "root"}, "", kRoot, true, kRefused},
    {"empty share name", {"share-folder", "FOLDER/scans", "", "root"}, "", kRoot, true, kRefused},
    {"share name like an option", {"share-folder", "FOLDER/scans", "-s/etc/x", "root"}, "", kRoot, true, kRefused},
    {"share name with slash", {"share-folder", "FOLDER/scans", "a/b", "root"}, "", kRoot, true, kRefused},
    {"share name with percent", {"share-folder", "FOLDER/scans", "a%U", "root"}, "", kRoot, true, kRefused},
    {"share name with backslash", {"share-folder", "FOLDER/scans", "a\\b", "root"}, "", kRoot, true, kRefused},
    {"share name with leading space", {"share-folder", "FOLDER/scans", " a", "root"}, "", kRoot, true, kRefused},
    {"share name of dots", {"share-folder", "FOLDER/scans", "..", "root"}, "", kRoot, true, kRefused},
    {"share name with tab", {"share-folder", "FOLDER/scans", "a\tb", "root"}, "", kRoot, true, kRefused},
    {"share name of 33", {"share-folder", "FOLDER/scans", "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", "root"}, "", kRoot, true, kRefused},
    {"missing account", {"share-folder", "FOLDER/scans", "SCAN_A$", "PM_NeverMade"}, "", kRoot, true, kRefused},
    {"account like an option", {"share-folder", "FOLDER/scans", "SCAN_A$", "-x"}, "", kRoot, true, kRefused},
    {"a folder of another user", {"share-folder", "FOLDER/scans", "SCAN_A$", "nobody"}, "", "65534", false, kRefused},
    {"another configuration through pkexec", {"is-enabled", "PM_NeverMade"}, "", "65534", true, kRefused},
    {"a user id that is no number", {"is-enabled", "PM_NeverMade"}, "", "0x0", false, kNotPrivileged},
    {"a user id nobody has", {"is-enabled", "PM_NeverMade"}, "", "4000000000", false, kNotPrivileged},
};
// clang-format on

class HelperArgumentsTest : public ::testing::TestWithParam<RefusedCall>
{
protected:
    void SetUp() override
    {
        // Skips rather than fails when not run as root, since the helper serves only root.
        if (::geteuid() != 0)
            GTEST_SKIP() << "the helper runs as root only; run the tests as root";
        ASSERT_TRUE(m_folder.isValid());
        QDir folder(m_folder.path());
        // The folder rows need real objects: a folder to share, a hidden folder, a link to /etc
        // and a plain file. Each is then refused by its own check rather than for being missing.
        ASSERT_TRUE(folder.mkdir(QStringLiteral("scans")));
        ASSERT_TRUE(folder.mkdir(QStringLiteral(".hidden")));
        ASSERT_TRUE(QFile::link(QStringLiteral("/etc"), m_folder.filePath(QStringLiteral("link"))));
        QFile file(m_folder.filePath(QStringLiteral("file.txt")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // A configuration of the test's own: were a check to fail, the system's Samba stays as it is.
        QFile config(m_folder.filePath(QStringLiteral("smb.conf")));
        ASSERT_TRUE(config.open(QIODevice::WriteOnly));
        // Points both the usershare path and the passdb at the temporary folder, so the check at
        // the end of each case looks at the test's own usershares folder.
        config.write(QStringLiteral(
                         "[global]\nusershare path = %1/usershares\npassdb backend = tdbsam:%1/passdb.tdb\n")
                         .arg(m_folder.path())
                         .toUtf8());
    }

    void TearDown() override
    {
        // userdel runs only for an account that exists, so a clean run starts no process.
        for (const QString& account : {kUnusedAccount, kDigitsAccount}) {
            if (::getpwnam(account.toUtf8().constData()) != nullptr)
                QProcess::execute(QStringLiteral("userdel"), {account});
        }
    }

    QTemporaryDir m_folder;
};

TEST_P(HelperArgumentsTest, IsRefused)
{
    const RefusedCall& call = GetParam();
    QStringList arguments;
    // The options come before the operation, giving for example "--config <temp>/smb.conf
    // is-enabled PM_NeverMade".
    if (call.withConfig)
        arguments << QStringLiteral("--config") << m_folder.filePath(QStringLiteral("smb.conf"));
    for (const char* argument : call.arguments)
        arguments << QString::fromUtf8(argument).replace(QStringLiteral("FOLDER"), m_folder.path());
    QProcess helper;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Removed first so a PKEXEC_UID inherited from the test's own environment never decides a
    // case. Only the row's value is set.
    environment.remove(QStringLiteral("PKEXEC_UID"));
    if (call.pkexecUid != kRoot)
        environment.insert(QStringLiteral("PKEXEC_UID"), QString::fromLatin1(call.pkexecUid));
    helper.setProcessEnvironment(environment);
    // With merged channels, the password check below covers both standard output and standard
    // error.
    helper.setProcessChannelMode(QProcess::MergedChannels);
    helper.start(QStringLiteral(ABE_SHARING_HELPER_PATH), arguments);
    ASSERT_TRUE(helper.waitForStarted());
    const QByteArray input = call.input;
    helper.write(input);
    // Closing the write channel ends the input, so a helper reading its password line sees end of
    // input instead of waiting.
    helper.closeWriteChannel();
    // waitForFinished gives up after Qt's default of 30 seconds and returns false, which ends the
    // case.
    ASSERT_TRUE(helper.waitForFinished());
    const QByteArray output = helper.readAll();

    EXPECT_EQ(helper.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(helper.exitCode(), call.expectedExit) << output.constData();
    // Only rows that pass input are checked. trimmed drops the newline, so "Secret12345678" itself
    // is searched for.
    if (!input.trimmed().isEmpty()) {
        EXPECT_FALSE(output.contains(input.trimmed())) << "the helper showed the password";
    }
    // After every case, neither account may exist and no share may have been written, whatever
    // exit code came back.
    EXPECT_EQ(::getpwnam(kUnusedAccount.toUtf8().constData()), nullptr);
    EXPECT_EQ(::getpwnam(kDigitsAccount.toUtf8().constData()), nullptr);
    EXPECT_TRUE(QDir(m_folder.filePath(QStringLiteral("usershares"))).isEmpty());
}

// Lets googletest print a failing parameter by its description instead of the raw bytes of the
// struct.
void PrintTo(const RefusedCall& call, std::ostream* stream)
{
    *stream << call.what;
}

// Test names may hold only letters, digits and underscores, so "account name of 21" becomes
// "account_name_of_21".
std::string caseName(const ::testing::TestParamInfo<RefusedCall>& info)
{
    std::string name = info.param.what;
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(EveryCaller, HelperArgumentsTest, ::testing::ValuesIn(kRefusedCalls), caseName);
} // namespace

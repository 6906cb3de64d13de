// What SambaSharing hands the helper: the password on its input only, never in its arguments or
// environment (where other users of the machine could read them), no call at all where the
// answer is known already, and root's rights for the account calls only. A stand-in helper records
// every call.
#include "scanfolder/SambaSharing.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace
{
const QString kPassword = QStringLiteral("s3cretPassw0rd");
const QString kAccount = QStringLiteral("PM_Abcd1234");

class HelperCallsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        QFile script(m_folder.filePath(QStringLiteral("helper")));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        // The script works from the test's folder. For each run it appends one line of arguments,
        // each followed by "|", plus its environment and its standard input. It exits with the
        // number stored in exit-code, or 0 when there is none, so "create-account PM_Abcd1234" is
        // recorded as "create-account|PM_Abcd1234|".
        script.write(QStringLiteral("#!/bin/sh\n"
                                    "cd '%1' || exit 99\n"
                                    "printf '%s|' \"$@\" >> calls; echo >> calls\n"
                                    "env >> environment\n"
                                    "cat >> input\n"
                                    "exit \"$(cat exit-code 2>/dev/null || echo 0)\"\n")
                         .arg(m_folder.path())
                         .toUtf8());
        // The script must be executable to be started. Only the owner may read, write or run it.
        script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    // The stand-in runs for both; root's calls carry a mark, as pkexec would stand before them.
    SambaSharing sharing()
    {
        // Both the privileged command and the plain helper run this same script. The privileged
        // command adds "AS-ROOT" as the first argument, so recorded lines show which calls asked
        // for root.
        const QString helper = m_folder.filePath(QStringLiteral("helper"));
        return SambaSharing(
            {{helper, QStringLiteral("AS-ROOT")}, helper, m_folder.filePath(QStringLiteral("smb.conf"))});
    }

    // Truncating matters: writing "0" over "126" without it would leave "026".
    void answerWith(int exitCode)
    {
        QFile file(m_folder.filePath(QStringLiteral("exit-code")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray::number(exitCode));
    }

    QByteArray recorded(const char* name) const
    {
        QFile file(m_folder.filePath(QString::fromLatin1(name)));
        // A missing file reads as empty, which means the script never ran or never wrote that
        // record.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QStringList calls() const
    {
        // One line per run of the helper, in order. SkipEmptyParts drops the empty piece after the
        // final newline.
        return QString::fromUtf8(recorded("calls")).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    QString withConfig(const QString& call) const
    {
        return QStringLiteral("--config|") + m_folder.filePath(QStringLiteral("smb.conf")) + QLatin1Char('|')
               + call;
    }
    // Root calls start with the mark and are followed by the same --config arguments.
    QString asRoot(const QString& call) const { return QStringLiteral("AS-ROOT|") + withConfig(call); }

    QTemporaryDir m_folder;
};

TEST_F(HelperCallsTest, PasswordGoesOnlyToTheInput)
{
    SambaSharing platform = sharing();
    ASSERT_TRUE(platform.createAccount(kAccount, kPassword, QStringLiteral("comment")));
    ASSERT_TRUE(platform.shareFolder({QStringLiteral("/home/ann/Scans"), QStringLiteral("SCAN_ABCDEFGH$"),
                                      kAccount, kPassword, QStringLiteral("remark")}));

    // Only the account call runs as root. The share call goes straight to the helper.
    EXPECT_EQ(calls(),
              QStringList(
                  {asRoot(QStringLiteral("create-account|PM_Abcd1234|")),
                   withConfig(QStringLiteral("share-folder|/home/ann/Scans|SCAN_ABCDEFGH$|PM_Abcd1234|"))}));
    // The input holds a single password line, so only the create-account call wrote to it, and the
    // share call passed nothing on input.
    EXPECT_EQ(recorded("input"), kPassword.toUtf8() + '\n');
    EXPECT_FALSE(recorded("calls").contains(kPassword.toUtf8()));
    EXPECT_FALSE(recorded("environment").contains(kPassword.toUtf8()));
}

// Expected trace: the first is-enabled asks and learns disabled. The second is-enabled is answered
// from what is known, and so is disabling an already disabled account. Enabling calls the helper,
// after which is-enabled and a second enable need no call. An account created by this object
// counts as enabled, so enabling it needs no call either: three calls in all.
TEST_F(HelperCallsTest, KnownAnswersAskNoConsent)
{
    SambaSharing platform = sharing();
    answerWith(3); // disabled
    EXPECT_FALSE(platform.isAccountEnabled(kAccount));
    EXPECT_FALSE(platform.isAccountEnabled(kAccount));
    EXPECT_TRUE(platform.setAccountEnabled(kAccount, false));
    answerWith(0);
    EXPECT_TRUE(platform.setAccountEnabled(kAccount, true));
    EXPECT_TRUE(platform.isAccountEnabled(kAccount));
    EXPECT_TRUE(platform.setAccountEnabled(kAccount, true));
    ASSERT_TRUE(platform.createAccount(QStringLiteral("PM_New12345"), kPassword, QString()));
    EXPECT_TRUE(platform.setAccountEnabled(QStringLiteral("PM_New12345"), true));

    EXPECT_EQ(calls(), QStringList({asRoot(QStringLiteral("is-enabled|PM_Abcd1234|")),
                                    asRoot(QStringLiteral("set-enabled|PM_Abcd1234|on|")),
                                    asRoot(QStringLiteral("create-account|PM_New12345|"))}));
}

// A call that ends with 126 teaches nothing, so both calls are repeated once the answer is 0,
// giving four calls.
TEST_F(HelperCallsTest, RefusedConsentIsAskedAgain)
{
    SambaSharing platform = sharing();
    answerWith(126); // pkexec: the user dismissed the dialog
    EXPECT_FALSE(platform.isAccountEnabled(kAccount));
    EXPECT_FALSE(platform.setAccountEnabled(kAccount, false));
    answerWith(0);
    EXPECT_TRUE(platform.isAccountEnabled(kAccount));
    EXPECT_TRUE(platform.setAccountEnabled(kAccount, false));

    EXPECT_EQ(calls().size(), 4);
}

TEST_F(HelperCallsTest, MissingHelperFailsEveryCall)
{
    const QString missing = m_folder.filePath(QStringLiteral("missing"));
    // A default settings object and one naming a missing file must both make every operation fail,
    // not only the privileged ones.
    for (const SambaSharingSettings& settings :
         {SambaSharingSettings{}, SambaSharingSettings{{missing}, missing, QString()}}) {
        SambaSharing platform(settings);
        EXPECT_FALSE(platform.isAccountEnabled(kAccount));
        EXPECT_FALSE(platform.setAccountEnabled(kAccount, true));
        EXPECT_FALSE(platform.createAccount(kAccount, kPassword, QString()));
        EXPECT_FALSE(platform.shareFolder(
            {QStringLiteral("/tmp"), QStringLiteral("S"), kAccount, kPassword, QString()}));
    }
}
// pkexec runs a helper as root: only the installed one, never a file a user may have written, such
// as one beside the program in a build tree. A developer names another through a variable, which
// a program running as root ignores.
TEST(ProductionSambaSettingsTest, RunsTheInstalledHelperUnlessADeveloperNamesAnother)
{
    const QString development = QStringLiteral("/home/dev/build/bin/abe-sharing-helper");
    qunsetenv(kDevelopmentHelperVariable);
    const SambaSharingSettings installed = productionSambaSettings();
    // The installed helper must not lie beside the running program, as it would in a build tree.
    EXPECT_FALSE(installed.helper.startsWith(QCoreApplication::applicationDirPath()));
    // Either no privileged command is set, or it ends with the installed helper's path.
    EXPECT_TRUE(installed.privilegedCommand.isEmpty()
                || installed.privilegedCommand.last() == installed.helper);

    qputenv(kDevelopmentHelperVariable, development.toUtf8());
    const SambaSharingSettings named = productionSambaSettings();
    qunsetenv(kDevelopmentHelperVariable);
    // The variable takes effect only for a program not running as root.
    EXPECT_EQ(named.helper, ::geteuid() == 0 ? installed.helper : development);
    if (::geteuid() == 0) {
        // As root, the privileged command is only the helper, with nothing in front of it.
        EXPECT_EQ(named.privilegedCommand, QStringList{installed.helper}) << "root runs the helper as it is";
    }
}
} // namespace

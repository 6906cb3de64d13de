/*
 * Creates a local account for a test by running useradd as root, reads its uid and gid from the
 * password database, and removes the account with userdel in the destructor. runTool finds a tool,
 * runs it with its output merged, and puts that output in the caller's string. The constructor's
 * failures, including a failed useradd, end up in m_reason.
 */
#include "support/TemporaryUser.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>

#include <pwd.h>
#include <unistd.h>

namespace
{
constexpr int kToolTimeoutMs = 30000;

bool runTool(const QString& tool, const QStringList& arguments, QString* output)
{
    // Only /usr/sbin and /sbin are searched, not PATH.
    const QString program =
        QStandardPaths::findExecutable(tool, {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
    if (program.isEmpty()) {
        *output = tool + QStringLiteral(" is missing");
        return false;
    }
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // A tool still running after 30 seconds counts as failed, but whatever it printed by then is
    // still read.
    const bool finished = process.waitForFinished(kToolTimeoutMs);
    *output = QString::fromLocal8Bit(process.readAll());
    return finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}
} // namespace

// The process id in the name gives concurrent test processes different accounts.
TemporaryUser::TemporaryUser() : m_name(QStringLiteral("abetest%1").arg(QCoreApplication::applicationPid()))
{
    if (::geteuid() != 0) {
        m_reason = QStringLiteral("making a local account needs root");
        return;
    }
    // A regular account (the next free uid from UID_MIN), no home, no login.
    if (!runTool(QStringLiteral("useradd"),
                 {QStringLiteral("--no-create-home"), QStringLiteral("--user-group"),
                  QStringLiteral("--shell"), QStringLiteral("/usr/sbin/nologin"), m_name},
                 &m_reason))
        return;
    // Set before the lookup, so the destructor removes the account even when getpwnam then fails.
    m_created = true;
    const passwd* entry = ::getpwnam(m_name.toLocal8Bit().constData());
    if (!entry) {
        m_reason = QStringLiteral("the new account %1 cannot be found").arg(m_name);
        return;
    }
    m_uid = entry->pw_uid;
    m_gid = entry->pw_gid;
    // Drops useradd's output so that isValid() sees an empty reason.
    m_reason.clear();
}

TemporaryUser::~TemporaryUser()
{
    if (!m_created)
        return;
    QString output;
    // The exit status and output are not checked.
    runTool(QStringLiteral("userdel"), {m_name}, &output);
}

/*
 * Runs the abectl executable at ABE_ABECTL_PATH as a child process for tests, with HOME and
 * XDG_STATE_HOME pointed into the instance's own m_folder so its state and audit log land in a
 * known place. Any password must be set with setPanelPassword before run. Two free helpers write
 * and read whole files.
 */
#include "AbectlProcess.h"

#include <QFile>
#include <QProcess>

namespace
{
// Far above what any command takes; a run that reaches it has hung.
constexpr int kRunLimitMs = 120000;
} // namespace

AbectlProcess::AbectlProcess() : m_environment(QProcessEnvironment::systemEnvironment())
{
    m_environment.insert(QStringLiteral("HOME"), m_folder.path());
    m_environment.insert(QStringLiteral("XDG_STATE_HOME"), m_folder.filePath(QStringLiteral("state")));
    // Drops any inherited value, so the child sees a password only after setPanelPassword.
    m_environment.remove(QStringLiteral("ABECTL_PASSWORD"));
}

QString AbectlProcess::auditLogPath() const
{
    // Lies under the XDG_STATE_HOME set in the constructor, so the two must change together.
    return m_folder.filePath(QStringLiteral("state/address-book-editor/audit.jsonl"));
}

void AbectlProcess::setPanelPassword(const QString& password)
{
    m_environment.insert(QStringLiteral("ABECTL_PASSWORD"), password);
}

AbectlResult AbectlProcess::run(const QStringList& arguments) const
{
    QProcess process;
    process.setProcessEnvironment(m_environment);
    // Standard input is not a terminal: abectl must never wait for a prompt's answer.
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(QStringLiteral(ABE_ABECTL_PATH), arguments);
    AbectlResult result;
    // A crash also counts as unfinished, not just a timeout.
    result.finished = process.waitForFinished(kRunLimitMs) && process.exitStatus() == QProcess::NormalExit;
    if (!result.finished)
        process.kill();
    result.exitCode = process.exitCode();
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

bool writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    // A short write fails, while empty content with a successful open returns true.
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    // A missing or unreadable file gives the same empty array as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

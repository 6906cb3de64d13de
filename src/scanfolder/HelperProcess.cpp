#include "scanfolder/HelperProcess.h"

#include <QEventLoop>
#include <QProcess>

int runHelperProcess(const QStringList& command, const QStringList& arguments, const QByteArray& input)
{
    if (command.isEmpty())
        return -1;
    QProcess process;
    process.setProgram(command.first());
    process.setArguments(command.mid(1) + arguments);
    process.setStandardOutputFile(QProcess::nullDevice());
    // The helper says on stderr why it refused or which tool failed; it never writes the password.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&process, &QProcess::errorOccurred, &loop, [&loop](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            loop.quit();
    });
    process.start();
    if (!process.waitForStarted())
        return -1;
    process.write(input);
    process.closeWriteChannel();
    // pkexec's consent dialog may take as long as the user does, so there is no deadline.
    if (process.state() != QProcess::NotRunning)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (process.state() != QProcess::NotRunning || process.exitStatus() != QProcess::NormalExit)
        return -1;
    return process.exitCode();
}

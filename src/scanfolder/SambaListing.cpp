/*
 * Runs Samba's command-line tools and parses their section listings into shares. runSambaTool
 * returns a tool's standard output, or nothing on any failure. sharesWithPath turns that output
 * into name and path pairs.
 */
#include "scanfolder/SambaListing.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>

namespace
{
// Ten seconds; a tool still running then is killed and counts as failed.
constexpr int kToolDeadlineMs = 10000;
const QStringList kSystemProgramFolders = {QStringLiteral("/usr/bin"), QStringLiteral("/usr/sbin"),
                                           QStringLiteral("/bin"), QStringLiteral("/sbin")};
} // namespace

std::optional<QByteArray> runSambaTool(const QString& tool, const QStringList& arguments)
{
    const QString program = QStandardPaths::findExecutable(tool, kSystemProgramFolders);
    if (program.isEmpty())
        return std::nullopt;
    QProcess process;
    // The listing is parsed, so it must not change with the user's language.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    process.setProcessEnvironment(environment);
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(program, arguments);
    // A tool that reads standard input sees its end at once instead of waiting.
    process.closeWriteChannel();
    if (!process.waitForFinished(kToolDeadlineMs)) {
        process.kill();
        // Waits after the kill so the process is reaped before QProcess goes away.
        process.waitForFinished();
        return std::nullopt;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return process.readAllStandardOutput();
}

QList<ShareInfo> sharesWithPath(const QByteArray& listing)
{
    QList<ShareInfo> shares;
    QString section;
    for (const QByteArray& rawLine : listing.split('\n')) {
        const QString line = QString::fromUtf8(rawLine).trimmed();
        // A "[name]" line opens a section; the name is kept as written, without its brackets.
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            section = line.mid(1, line.size() - 2);
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // Lines before the first section and lines in "[global]" are skipped.
        if (equals < 0 || section.isEmpty()
            || section.compare(QLatin1String("global"), Qt::CaseInsensitive) == 0)
            continue;
        // Only the first '=' splits the line: "[scans]" then "path = /srv/scans" gives {scans,
        // /srv/scans}.
        if (line.left(equals).trimmed().compare(QLatin1String("path"), Qt::CaseInsensitive) == 0)
            shares.append({section, line.mid(equals + 1).trimmed()});
    }
    return shares;
}

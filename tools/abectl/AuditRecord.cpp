#include "AuditRecord.h"

#include "Console.h"

#include <pwd.h>
#include <unistd.h>

namespace
{
QString localUser()
{
    if (const passwd* account = ::getpwuid(::getuid()))
        return QString::fromLocal8Bit(account->pw_name);
    return QString::number(::getuid());
}
} // namespace

void noteDeviceWrite(const QString& command, const QString& device, const QMap<QString, KindCounts>& counts,
                     const QString& result)
{
    AuditEntry entry;
    entry.time = QDateTime::currentDateTimeUtc();
    entry.user = localUser();
    entry.deviceAddress = device;
    entry.command = command;
    entry.source = QStringLiteral("abectl");
    entry.counts = counts;
    entry.result = result;
    const AuditLog log;
    if (!log.append(entry))
        printError(
            QStringLiteral("could not add to the audit log %1: check that its folder is yours and writable")
                .arg(log.path()));
}

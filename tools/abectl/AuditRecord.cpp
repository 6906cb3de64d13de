/*
 * Gives abectl its device-write journal and notes each device write in it, reporting through
 * printError when the log cannot be added to.
 */
#include "AuditRecord.h"

#include "Console.h"

DeviceWriteJournal abectlJournal()
{
    return DeviceWriteJournal(QStringLiteral("abectl"));
}

void noteDeviceWrite(const DeviceWriteJournal& journal, const QString& command, const QString& device,
                     const QString& snapshot, const QMap<QString, KindCounts>& counts, ResultCode result)
{
    // A failed note is only printed; nothing is returned, so the caller's own result stands.
    if (!journal.note(command, device, snapshot, counts, result))
        printError(
            QStringLiteral("could not add to the audit log %1: check that its folder is yours and writable")
                .arg(journal.log().path()));
}

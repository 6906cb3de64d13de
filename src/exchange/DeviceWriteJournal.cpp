/*
 * Records device writes by pairing a snapshot store kept in the log's folder with audit log lines;
 * keepBefore runs before a write and note after it.
 */
#include "exchange/DeviceWriteJournal.h"

#include "exchange/AuditFields.h"

#include <QFileInfo>

DeviceWriteJournal::DeviceWriteJournal(QString source, AuditLog log)
    : m_source(std::move(source)), m_log(std::move(log)),
      m_snapshots(QFileInfo(m_log.path()).absolutePath() + QStringLiteral("/snapshots"))
{}

QString DeviceWriteJournal::keepBefore(const QString& device, const CAdrData& before) const
{
    return m_snapshots.keep(device, before);
}

bool DeviceWriteJournal::note(const QString& command, const QString& device, const QString& snapshot,
                              const QMap<QString, KindCounts>& counts, ResultCode result) const
{
    AuditEntry entry = newAuditEntry(m_source, command, device);
    entry.snapshot = snapshot;
    entry.counts = counts;
    entry.result = auditResult(result);
    return m_log.append(entry);
}

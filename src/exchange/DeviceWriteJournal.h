#pragma once

#include "exchange/AuditLog.h"
#include "exchange/DeviceSnapshots.h"
#include "exchange/ExchangeResult.h"

#include <QMap>
#include <QString>

class CAdrData;

// What every write that changes a device's book leaves behind: before it, the book the device
// held, kept as a snapshot; after it, the audit log's line that names the snapshot, counts what
// changed and tells the result. The snapshots are kept in the audit log's folder. Copies are
// independent and may be used from several threads at once.
class DeviceWriteJournal
{
public:
    // source: "program" or "abectl", as the log names who wrote.
    explicit DeviceWriteJournal(QString source, AuditLog log = AuditLog());

    // Keeps before, the device's book just read, as the snapshot of device; its id, or an empty
    // one when it could not be kept (and the write must not go ahead).
    QString keepBefore(const QString& device, const CAdrData& before) const;
    // Appends the line of one write; false when the log could not be written.
    bool note(const QString& command, const QString& device, const QString& snapshot,
              const QMap<QString, KindCounts>& counts, ResultCode result) const;

    const AuditLog& log() const { return m_log; }
    const DeviceSnapshots& snapshots() const { return m_snapshots; }

private:
    QString m_source;
    AuditLog m_log;
    DeviceSnapshots m_snapshots;
};

#pragma once

#include "exchange/DeviceWriteJournal.h"

#include <QTemporaryDir>

// The audit log and the snapshots of device writes in a temporary folder of the caller's own, so
// that writes of tests and benchmarks never reach the user's.
class TemporaryJournal
{
public:
    bool isValid() const { return m_folder.isValid(); }
    QString logPath() const { return m_folder.filePath(QStringLiteral("audit.jsonl")); }
    DeviceWriteJournal journal(const QString& source = QStringLiteral("program")) const
    {
        return DeviceWriteJournal(source, AuditLog(logPath()));
    }

private:
    QTemporaryDir m_folder;
};

#pragma once

#include "exchange/AuditLog.h"

// Notes one of abectl's device writes in the audit log. A log that cannot be written is said on
// stderr; the write itself has happened all the same.
void noteDeviceWrite(const QString& command, const QString& device, const QMap<QString, KindCounts>& counts,
                     const QString& result);

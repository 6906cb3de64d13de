#pragma once

#include "exchange/DeviceWriteJournal.h"

// What abectl's device writes leave behind: the user's audit log and the snapshots beside it.
DeviceWriteJournal abectlJournal();

// Notes one of abectl's device writes in the audit log. A log that cannot be written is said on
// stderr; the write itself has happened all the same.
void noteDeviceWrite(const DeviceWriteJournal& journal, const QString& command, const QString& device,
                     const QString& snapshot, const QMap<QString, KindCounts>& counts, ResultCode result);

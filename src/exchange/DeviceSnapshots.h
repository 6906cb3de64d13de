#pragma once

#include <QString>

class CAdrData;

// The books devices held before they were written, kept so that any write can be undone: one
// backup file (.abk) each, readable by its owner only, in a folder per device. Only the newest
// kKeptPerDevice of a device stay; a new one removes the oldest. Each has an id of its own
// ("20240501-081500-123-9f3c2a1b": when it was kept, UTC, and a random part), by which the
// audit log names it. Keeping is safe from several threads and processes at once.
class DeviceSnapshots
{
public:
    static constexpr int kKeptPerDevice = 30;

    explicit DeviceSnapshots(QString folder, int keptPerDevice = kKeptPerDevice);

    // Keeps the printer book of books as the device's (named as the audit log names it); the new
    // snapshot's id, or an empty one when it could not be written.
    QString keep(const QString& device, const CAdrData& books) const;
    // The file of the snapshot; empty when id is no snapshot id or the snapshot is no longer kept.
    QString fileOf(const QString& id) const;
    // The device the snapshot was kept of; empty when it is not kept.
    QString deviceOf(const QString& id) const;

    const QString& folder() const { return m_folder; }

private:
    QString deviceFolder(const QString& device) const;
    void removeOldest(const QString& deviceFolder) const;

    QString m_folder;
    int m_keptPerDevice;
};

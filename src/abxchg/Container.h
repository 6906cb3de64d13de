#pragma once

#include "abxchg/DataSet.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <array>

class QIODevice;

// The one binary container for data sets: PC Fax address book files, printer backups and the
// payloads exchanged with the device. Layout and rules: docs/container-format.md.
enum class ContainerContent : quint16 {
    PcFaxBook = 1,
    PrinterBackup = 2,
    DevicePayload = 3,
    // The differences sent to a device: the added and changed records of the printer kinds, the
    // subject and body only when changed, and per kind the ids of the records removed.
    DeviceChanges = 4,
    // Records handed from one program to another (the clipboard): any kind.
    Records = 5,
};

// The ids of the records removed, per kind; only a changes container holds them.
using RemovedIds = std::array<QList<quint16>, kRecordKindCount>;

// Whether a container of this content may hold records of the kind.
bool contentHolds(ContainerContent content, RecordKind kind);

// Writes the container of the set's records of the kinds given (each must be one the content
// holds) and, for a changes container, the removed ids. The records go to the device straight
// from the set, without a copy of the whole. False when the device refused a write.
bool writeContainer(QIODevice& out, const DataSet& set, ContainerContent content,
                    const QList<RecordKind>& kinds, const RemovedIds* removed = nullptr);
QByteArray encodeContainer(const DataSet& set, ContainerContent content, const QList<RecordKind>& kinds,
                           const RemovedIds* removed = nullptr);

// Reads a container of the expected content from the device's position to its end (the device
// must know its size: a file or a buffer) into set, whose records are replaced by the
// container's (limits are kept), and for a changes container the removed ids into *removed.
// Each section is read straight into the set's storage. ABIF_OK, or ABIF_E_CORRUPT with set and
// *removed untouched for anything damaged, truncated, of another content or of an unknown format
// version.
int32_t readContainer(QIODevice& in, ContainerContent expected, DataSet& set, RemovedIds* removed = nullptr);
int32_t decodeContainer(QByteArrayView bytes, ContainerContent expected, DataSet& set,
                        RemovedIds* removed = nullptr);

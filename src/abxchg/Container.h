#pragma once

#include "abxchg/DataSet.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

// The one binary container for data sets: PC Fax address book files, printer backups and the
// payloads exchanged with the device. Layout and rules: docs/container-format.md.
enum class ContainerContent : quint16 {
    PcFaxBook = 1,
    PrinterBackup = 2,
    DevicePayload = 3,
};

// Whether a container of this content may hold records of the kind.
bool contentHolds(ContainerContent content, RecordKind kind);

// The container of the set's records of the kinds given (each must be one the content holds).
QByteArray encodeContainer(const DataSet& set, ContainerContent content, const QList<RecordKind>& kinds);

// Reads a container of the expected content into set, whose records are replaced by the
// container's (limits are kept). ABIF_OK, or ABIF_E_CORRUPT with set untouched for anything
// damaged, truncated, of another content or of an unknown format version.
int32_t decodeContainer(QByteArrayView bytes, ContainerContent expected, DataSet& set);

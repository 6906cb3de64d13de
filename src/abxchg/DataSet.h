#pragma once

#include "abxchg/RecordKind.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

// The content of one data set: the records of every kind, each kind's records back to back in
// one byte array (copies are cheap and share the bytes until one side changes), and the import
// import options (limits, the international dialling prefix), and the version of the printer
// book when the set holds one as a device answered it.
class DataSet
{
public:
    // Most records of one kind a set holds; far above every address book, low enough that a
    // damaged count can never make a reader allocate without bound.
    static constexpr int kMaxRecordsPerKind = 65535;

    int count(RecordKind kind) const;
    // The record at index, or null when there is none.
    const uint8_t* at(RecordKind kind, int index) const;
    const QByteArray& bytes(RecordKind kind) const { return m_records.at(index(kind)); }

    // Appends count records; subject and body replace the one held. False, with the set
    // unchanged, when the records would exceed kMaxRecordsPerKind (or one for subject and body).
    bool append(RecordKind kind, const uint8_t* records, int count);
    void setBytes(RecordKind kind, const QByteArray& records);
    void clear(RecordKind kind) { setBytes(kind, QByteArray()); }

    // The version of the book the device answered with, while the printer records are the
    // device's: any other change of them forgets it, as the set then no longer is that book.
    const std::optional<uint64_t>& deviceVersion() const { return m_deviceVersion; }
    void setDeviceVersion(const std::optional<uint64_t>& version) { m_deviceVersion = version; }

    // The import limit of the PC Fax (MyFax), fax or e-mail entries.
    int limit(RecordKind kind) const;
    void setLimit(RecordKind kind, int limit);
    // What an import dials in place of a number's leading "+".
    const QString& internationalPrefix() const { return m_internationalPrefix; }
    void setInternationalPrefix(const QString& prefix) { m_internationalPrefix = prefix; }

private:
    static size_t index(RecordKind kind) { return static_cast<size_t>(kind); }

    std::array<QByteArray, kRecordKindCount> m_records;
    std::array<int, kRecordKindCount> m_limits = {-1, -1, -1, -1, -1, -1, -1, -1, -1};
    QString m_internationalPrefix = QStringLiteral("00");
    std::optional<uint64_t> m_deviceVersion;
};

#pragma once

#include "abxchg/abxchgif.h"

#include <QList>
#include <QString>
#include <QtEndian>

#include <cstdint>
#include <cstring>

// Field access for the library's records: little-endian numbers at any offset (the records are
// packed, so numbers are often unaligned) and fixed-size UTF-16LE text fields with terminator.
// Shared by the library and by the converters of the program, so both read the same bytes the
// same way.
namespace abif
{
inline quint16 readU16(const uint8_t* record, int offset)
{
    return qFromLittleEndian<quint16>(record + offset);
}

inline void writeU16(uint8_t* record, int offset, quint16 value)
{
    qToLittleEndian(value, record + offset);
}

inline qint64 readI64(const uint8_t* record, int offset)
{
    return qFromLittleEndian<qint64>(record + offset);
}

inline void writeI64(uint8_t* record, int offset, qint64 value)
{
    qToLittleEndian(value, record + offset);
}

// The text of a field of `chars` UTF-16 characters (terminator included). False when the field
// holds no terminator: such a field was never written by a sound writer.
inline bool readText(const uint8_t* record, int offset, int chars, QString& text)
{
    const uint8_t* field = record + offset;
    for (int length = 0; length < chars; ++length) {
        if (readU16(field, 2 * length) == 0) {
            text.resize(length);
            for (int i = 0; i < length; ++i)
                text[i] = QChar(readU16(field, 2 * i));
            return true;
        }
    }
    return false;
}

// Writes the text with its terminator and zero-fills the rest of the field. False, with the
// field untouched, when the text does not fit (at most chars - 1 characters) or holds a NUL,
// which would cut it short on reading.
inline bool writeText(uint8_t* record, int offset, int chars, const QString& text)
{
    if (text.size() >= chars || text.contains(QChar(0)))
        return false;
    uint8_t* field = record + offset;
    std::memset(field, 0, static_cast<size_t>(chars) * 2);
    for (int i = 0; i < text.size(); ++i)
        writeU16(field, 2 * i, text.at(i).unicode());
    return true;
}

// Where a group record keeps its name and its member list: one description that serves the fax,
// e-mail and PC Fax groups, whose records differ only in where these fields lie.
struct GroupLayout
{
    int name;
    int nameChars;
    int count;
    int members;
    int capacity;
};

inline constexpr GroupLayout kFaxGroupLayout{ABIF_FAXGROUP_NAME, ABIF_FAXGROUP_NAME_CHARS,
                                             ABIF_FAXGROUP_COUNT, ABIF_FAXGROUP_MEMBERS,
                                             ABIF_FAXGROUP_CAPACITY};
inline constexpr GroupLayout kEMailGroupLayout{ABIF_EMAILGROUP_NAME, ABIF_EMAILGROUP_NAME_CHARS,
                                               ABIF_EMAILGROUP_COUNT, ABIF_EMAILGROUP_MEMBERS,
                                               ABIF_EMAILGROUP_CAPACITY};
inline constexpr GroupLayout kMyFaxGroupLayout{ABIF_MYFAXGROUP_NAME, ABIF_MYFAXGROUP_NAME_CHARS,
                                               ABIF_MYFAXGROUP_COUNT, ABIF_MYFAXGROUP_MEMBERS,
                                               ABIF_MYFAXGROUP_CAPACITY};

// Whether the member count fits the list: a larger one was never written by a sound writer.
inline bool memberCountFits(const uint8_t* record, const GroupLayout& layout)
{
    return readU16(record, layout.count) <= layout.capacity;
}

// The member ids the record lists: as many as its count says, but never more than its list holds.
inline QList<quint16> readMembers(const uint8_t* record, const GroupLayout& layout)
{
    const int count = qMin<int>(readU16(record, layout.count), layout.capacity);
    QList<quint16> members;
    members.reserve(count);
    for (int i = 0; i < count; ++i)
        members.append(readU16(record, layout.members + 2 * i));
    return members;
}

// Writes the count and the member ids and zero-fills the rest of the list. False, with the record
// untouched, for more members than the list holds.
inline bool writeMembers(uint8_t* record, const GroupLayout& layout, const QList<quint16>& members)
{
    if (members.size() > layout.capacity)
        return false;
    writeU16(record, layout.count, static_cast<quint16>(members.size()));
    for (int i = 0; i < layout.capacity; ++i)
        writeU16(record, layout.members + 2 * i, i < members.size() ? members.at(i) : 0);
    return true;
}
} // namespace abif

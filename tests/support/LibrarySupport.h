/*
 * Bridges Qt types and the interface library's C API for tests: it turns text into UTF-16 strings,
 * owns a data set for a test's scope, builds and reads fixed-layout fax records through the abif
 * field writers, and reads or writes whole files.
 */
#pragma once

#include "abxchg/RecordFields.h"
#include "abxchg/abxchgif.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <string>

// Helpers for the tests and benchmarks that drive the interface library through its C API.

// A path or text as the library takes it.
inline std::u16string text16(const QString& text)
{
    // QString stores UTF-16, so its code units serve as char16_t directly; size() counts code
    // units, not characters.
    return std::u16string(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<size_t>(text.size()));
}

// A data set deleted at the end of the test.
class ScopedSet
{
public:
    ScopedSet() : m_handle(ABIFData_Create()) {}
    ~ScopedSet() { ABIFData_Delete(m_handle); }
    ScopedSet(const ScopedSet&) = delete;
    ScopedSet& operator=(const ScopedSet&) = delete;
    // Converts implicitly, so a ScopedSet can be passed wherever the C API takes an
    // AbifDataHandle; ownership stays here.
    operator AbifDataHandle() const { return m_handle; }

private:
    AbifDataHandle m_handle;
};

inline AbifMyFaxRecord makeMyFax(quint16 id, const QString& name,
                                 const QString& number = QStringLiteral("0123"),
                                 const QString& note = QString())
{
    // Value-initialised, so every field not written below is zero bytes.
    AbifMyFaxRecord record{};
    abif::writeU16(record.bytes, ABIF_MYFAX_ID, id);
    abif::writeText(record.bytes, ABIF_MYFAX_NAME, ABIF_MYFAX_NAME_CHARS, name);
    abif::writeText(record.bytes, ABIF_MYFAX_NUMBER, ABIF_MYFAX_NUMBER_CHARS, number);
    abif::writeText(record.bytes, ABIF_MYFAX_NOTE, ABIF_MYFAX_NOTE_CHARS, note);
    // Adding the id gives each id its own update value: id 3 writes 1700000003.
    abif::writeI64(record.bytes, ABIF_MYFAX_UPDATED_ON, 1700000000 + id);
    return record;
}

inline AbifMyFaxGroupRecord makeMyFaxGroup(quint16 id, const QString& name,
                                           std::initializer_list<quint16> members)
{
    AbifMyFaxGroupRecord record{};
    abif::writeU16(record.bytes, ABIF_MYFAXGROUP_ID, id);
    abif::writeText(record.bytes, ABIF_MYFAXGROUP_NAME, ABIF_MYFAXGROUP_NAME_CHARS, name);
    abif::writeU16(record.bytes, ABIF_MYFAXGROUP_COUNT, static_cast<quint16>(members.size()));
    int i = 0;
    for (const quint16 member : members)
        abif::writeU16(record.bytes, ABIF_MYFAXGROUP_MEMBERS + 2 * i++, member);
    return record;
}

inline QString myFaxName(const AbifMyFaxRecord& record)
{
    QString name;
    abif::readText(record.bytes, ABIF_MYFAX_NAME, ABIF_MYFAX_NAME_CHARS, name);
    return name;
}

inline QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, the same as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool writeFileBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // Also false when only part of the bytes was written.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

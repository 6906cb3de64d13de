#include "abxchg/ImportBuilder.h"

#include "abxchg/DialableNumber.h"
#include "abxchg/RecordFields.h"

namespace
{
static_assert(ABIF_FAX_NUMBER_CHARS == ABIF_MYFAX_NUMBER_CHARS, "both fax books hold numbers of one length");

// The fax books' number of a contact: its first fax number the device can dial, else its first
// other number the device can dial.
QString faxBookNumber(const ImportRow& row, const QString& internationalPrefix)
{
    return firstDialableNumber(row.faxNumbers + row.phoneNumbers, internationalPrefix,
                               ABIF_FAX_NUMBER_CHARS - 1);
}

bool isMailAddressText(const QString& address)
{
    if (address.isEmpty())
        return false;
    for (const QChar c : address) {
        if (c.unicode() <= 0x20 || c.unicode() >= 0x7F)
            return false;
    }
    return true;
}

// The communication mode of our own PC Fax export; empty is the default mode 0.
bool commModeOf(const QString& text, int& mode)
{
    if (text.isEmpty()) {
        mode = 0;
        return true;
    }
    bool ok = false;
    mode = text.toInt(&ok);
    return ok && mode >= 0 && mode <= 255;
}

// Fills the record for the target; false when the row cannot be used.
bool buildRecord(const ImportRow& row, uint32_t target, const QString& internationalPrefix, quint16 id,
                 uint8_t* record)
{
    if (row.damaged || row.name.isEmpty())
        return false;
    if (target == ABIF_IMPORT_EMAIL) {
        abif::writeU16(record, ABIF_EMAIL_ID, id);
        return isMailAddressText(row.email)
               && abif::writeText(record, ABIF_EMAIL_NAME, ABIF_EMAIL_NAME_CHARS, row.name)
               && abif::writeText(record, ABIF_EMAIL_ADDRESS, ABIF_EMAIL_ADDRESS_CHARS, row.email);
    }
    const QString number = faxBookNumber(row, internationalPrefix);
    if (number.isEmpty())
        return false;
    if (target == ABIF_IMPORT_FAX) {
        abif::writeU16(record, ABIF_FAX_ID, id);
        return abif::writeText(record, ABIF_FAX_NAME, ABIF_FAX_NAME_CHARS, row.name)
               && abif::writeText(record, ABIF_FAX_NUMBER, ABIF_FAX_NUMBER_CHARS, number);
    }
    int mode = 0;
    if (!commModeOf(row.commMode, mode))
        return false;
    abif::writeU16(record, ABIF_MYFAX_ID, id);
    record[ABIF_MYFAX_COMM_MODE] = static_cast<uint8_t>(mode);
    return abif::writeText(record, ABIF_MYFAX_NAME, ABIF_MYFAX_NAME_CHARS, row.name)
           && abif::writeText(record, ABIF_MYFAX_NUMBER, ABIF_MYFAX_NUMBER_CHARS, number)
           && abif::writeText(record, ABIF_MYFAX_COMPANY, ABIF_MYFAX_COMPANY_CHARS, row.company)
           && abif::writeText(record, ABIF_MYFAX_NOTE, ABIF_MYFAX_NOTE_CHARS, row.note);
}

} // namespace

RecordKind importKind(uint32_t target)
{
    if (target == ABIF_IMPORT_EMAIL)
        return RecordKind::EMail;
    return target == ABIF_IMPORT_FAX ? RecordKind::Fax : RecordKind::MyFax;
}

ImportBuilder::ImportBuilder(uint32_t target, int limit, const QString& internationalPrefix)
    : m_target(target), m_kind(importKind(target)), m_limit(limit),
      m_internationalPrefix(internationalPrefix), m_record(static_cast<size_t>(recordSize(m_kind)))
{}

bool ImportBuilder::take(const ImportRow& row)
{
    ++m_report.rowsRead;
    std::fill(m_record.begin(), m_record.end(), 0);
    if (!buildRecord(row, m_target, m_internationalPrefix, static_cast<quint16>(m_report.rowsImported + 1),
                     m_record.data())) {
        ++m_report.rowsSkipped;
        return true;
    }
    if (static_cast<int>(m_report.rowsImported) >= m_limit) {
        ++m_report.rowsOverLimit;
        return false;
    }
    m_records.insert(m_records.end(), m_record.begin(), m_record.end());
    ++m_report.rowsImported;
    return true;
}

void ImportBuilder::appendTo(DataSet& set) const
{
    set.append(m_kind, m_records.data(), static_cast<int>(m_report.rowsImported));
}

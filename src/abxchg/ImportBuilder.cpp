/*
 * Builds the fixed-size records of one address book from judged rows and hands them to a DataSet
 * in a single append. Each take zeroes one scratch record, fills it through buildRecord and, when
 * the texts fit and the limit allows, copies its bytes onto the end of one flat buffer, so the
 * buffer holds rowsImported records back to back.
 */
#include "abxchg/ImportBuilder.h"

#include "abxchg/RecordFields.h"

namespace
{
// judgeImportRow cuts every number to the fax book's length, and that length must also fit the PC
// Fax book's number field.
static_assert(ABIF_FAX_NUMBER_CHARS == ABIF_MYFAX_NUMBER_CHARS, "both fax books hold numbers of one length");

// Fills the record for the target from the row's verdict; false when a text does not fit.
bool buildRecord(const ImportVerdict& verdict, quint16 id, uint8_t* record)
{
    const uint32_t target = verdict.target();
    if (target == ABIF_IMPORT_EMAIL) {
        abif::writeU16(record, ABIF_EMAIL_ID, id);
        return abif::writeText(record, ABIF_EMAIL_NAME, ABIF_EMAIL_NAME_CHARS, verdict.name())
               && abif::writeText(record, ABIF_EMAIL_ADDRESS, ABIF_EMAIL_ADDRESS_CHARS, verdict.email());
    }
    if (target == ABIF_IMPORT_FAX) {
        abif::writeU16(record, ABIF_FAX_ID, id);
        return abif::writeText(record, ABIF_FAX_NAME, ABIF_FAX_NAME_CHARS, verdict.name())
               && abif::writeText(record, ABIF_FAX_NUMBER, ABIF_FAX_NUMBER_CHARS, verdict.number());
    }
    // Any target other than the e-mail or fax book builds a PC Fax record. The judge keeps
    // commMode within 0 to 255, so the byte holds it whole.
    abif::writeU16(record, ABIF_MYFAX_ID, id);
    record[ABIF_MYFAX_COMM_MODE] = static_cast<uint8_t>(verdict.commMode());
    return abif::writeText(record, ABIF_MYFAX_NAME, ABIF_MYFAX_NAME_CHARS, verdict.name())
           && abif::writeText(record, ABIF_MYFAX_NUMBER, ABIF_MYFAX_NUMBER_CHARS, verdict.number())
           && abif::writeText(record, ABIF_MYFAX_COMPANY, ABIF_MYFAX_COMPANY_CHARS, verdict.company())
           && abif::writeText(record, ABIF_MYFAX_NOTE, ABIF_MYFAX_NOTE_CHARS, verdict.note());
}
} // namespace

RecordKind importKind(uint32_t target)
{
    if (target == ABIF_IMPORT_EMAIL)
        return RecordKind::EMail;
    return target == ABIF_IMPORT_FAX ? RecordKind::Fax : RecordKind::MyFax;
}

ImportBuilder::ImportBuilder(const ImportRules& rules, int limit)
    : m_rules(rules), m_kind(importKind(rules.target)), m_limit(limit),
      m_record(static_cast<size_t>(recordSize(m_kind)))
{}

bool ImportBuilder::take(const ImportRow& row)
{
    return take(judgeImportRow(row, m_rules));
}

bool ImportBuilder::take(const ImportVerdict& verdict)
{
    ++m_report.rowsRead;
    // Zeroing first leaves unwritten fields and the rest of each text field at zero, whatever the
    // previous row wrote there.
    std::fill(m_record.begin(), m_record.end(), 0);
    // A row is skipped when its verdict skips it, when it was judged for another book, or when a
    // text does not fit. Its id is the next free number, so skipped rows leave no gap.
    if (verdict.skipReason() != ABIF_SKIP_NONE || verdict.target() != m_rules.target
        || !buildRecord(verdict, static_cast<quint16>(m_report.rowsImported + 1), m_record.data())) {
        ++m_report.rowsSkipped;
        return true;
    }
    // With a limit of 2 and three usable rows, the first two get ids 1 and 2. The third is built
    // but counted both over the limit and skipped.
    if (static_cast<int>(m_report.rowsImported) >= m_limit) {
        ++m_report.rowsOverLimit;
        ++m_report.rowsSkipped;
        return true;
    }
    m_records.insert(m_records.end(), m_record.begin(), m_record.end());
    ++m_report.rowsImported;
    return true;
}

void ImportBuilder::appendTo(DataSet& set) const
{
    // The buffer holds exactly rowsImported records, so that count is the number of records
    // appended.
    set.append(m_kind, m_records.data(), static_cast<int>(m_report.rowsImported));
}

#pragma once

#include "abxchg/DataSet.h"
#include "abxchg/ImportRow.h"
#include "abxchg/ImportVerdict.h"
#include "abxchg/abxchgif.h"

#include <vector>

// Turns imported contacts into records of one address book (ABIF_IMPORT_ target), at most as
// many as the set's limit for that kind. A contact is usable when it has a name and the book's
// address (for the fax books the first of its numbers the device can dial, fax numbers before the
// others, with "+" dialled as internationalPrefix: see dialableNumber; for the e-mail book its
// e-mail address) and every text fits its record field. Records are numbered from 1 in file
// order; the program gives them their final ids.
//
// The import ends at the first usable row the book has no room for: no row after it could be
// imported either, and reading on through a huge file would only cost time. The report then
// counts the rows up to and including that one, and rowsOverLimit is 1.
class ImportBuilder
{
public:
    ImportBuilder(uint32_t target, int limit, const QString& internationalPrefix);

    // Judges the next row; false once the book is full and the import should stop.
    bool take(const ImportRow& row);
    // Takes the next row as already judged (judgeImportRow).
    bool take(const ImportVerdict& verdict);
    const AbifImportReport& report() const { return m_report; }
    // Appends the records built so far to the set.
    void appendTo(DataSet& set) const;

private:
    uint32_t m_target;
    RecordKind m_kind;
    int m_limit;
    QString m_internationalPrefix;
    AbifImportReport m_report{};
    std::vector<uint8_t> m_records;
    std::vector<uint8_t> m_record;
};

// The kind of record an import into the target (ABIF_IMPORT_ value) builds.
RecordKind importKind(uint32_t target);

#pragma once

#include "abxchg/DataSet.h"
#include "abxchg/ImportRow.h"
#include "abxchg/ImportVerdict.h"
#include "abxchg/abxchgif.h"

#include <vector>

// Turns imported contacts into records of one address book (the rules' target), at most as many
// as the set's limit for that kind. A contact is stored when its verdict says so (judgeImportRow):
// nothing else makes a record. Records are numbered from 1 in file order; the program gives them
// their final ids.
//
// Usable rows beyond the limit are counted, not kept, so that the report tells how many the book
// had no room for while the memory stays that of the records that fit.
class ImportBuilder
{
public:
    ImportBuilder(const ImportRules& rules, int limit);

    // Judges the next row and takes it.
    bool take(const ImportRow& row);
    // Takes the next row as already judged; a verdict for another book is not stored.
    bool take(const ImportVerdict& verdict);
    const AbifImportReport& report() const { return m_report; }
    // Appends the records built so far to the set.
    void appendTo(DataSet& set) const;

private:
    ImportRules m_rules;
    RecordKind m_kind;
    int m_limit;
    AbifImportReport m_report{};
    std::vector<uint8_t> m_records;
    std::vector<uint8_t> m_record;
};

// The kind of record an import into the target (ABIF_IMPORT_ value) builds.
RecordKind importKind(uint32_t target);

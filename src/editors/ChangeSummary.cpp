/*
 * Builds the text for a book difference. kindCountsText fills the counts resource with the kind's
 * title and its added, changed and removed numbers. changeSummary joins one such text for each
 * kind that changes, in kindsInOrder order, with "; ". removesRecords reports whether any record
 * change is a removal.
 */
#include "editors/ChangeSummary.h"

#include "document/ChangeKindTitle.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"

#include <QStringList>

#include <algorithm>

QString kindCountsText(BookKind kind, const KindCounts& counts)
{
    return formatResource(loadString(IDS_CHANGE_KIND_COUNTS),
                          {loadString(changeKindTitle(kind)), QString::number(counts.added),
                           QString::number(counts.changed), QString::number(counts.removed)});
}

QString changeSummary(const BookDifference& difference)
{
    QStringList kinds;
    for (const BookKind kind : kindsInOrder()) {
        const KindCounts counts = difference.countsOf(kind);
        // A kind whose three counts are all zero is left out; when every kind is left out, the
        // no-changes text is returned.
        if (counts.added + counts.changed + counts.removed > 0)
            kinds.append(kindCountsText(kind, counts));
    }
    return kinds.isEmpty() ? loadString(IDS_PREVIEW_NO_CHANGES) : kinds.join(QStringLiteral("; "));
}

bool removesRecords(const BookDifference& difference)
{
    return std::any_of(difference.records.cbegin(), difference.records.cend(),
                       [](const RecordChange& change) { return change.type == ChangeType::Removed; });
}

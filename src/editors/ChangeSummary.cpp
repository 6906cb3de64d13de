#include "editors/ChangeSummary.h"

#include "resources/StringTable.h"

#include <QStringList>

#include <algorithm>

StringId changeKindTitle(BookKind kind)
{
    switch (kind) {
    case BookKind::Fax:
        return IDS_CHANGE_KIND_FAX;
    case BookKind::FaxGroup:
        return IDS_CHANGE_KIND_FAX_GROUP;
    case BookKind::Mail:
        return IDS_CHANGE_KIND_EMAIL;
    case BookKind::MailGroup:
        return IDS_CHANGE_KIND_EMAIL_GROUP;
    case BookKind::Server:
        return IDS_CHANGE_KIND_SERVER;
    case BookKind::SubComm:
        return IDS_EMAIL_MESSAGE_SETTINGS_TITLE;
    case BookKind::PcFax:
        return IDS_CHANGE_KIND_PCFAX;
    case BookKind::PcFaxGroup:
        return IDS_CHANGE_KIND_PCFAX_GROUP;
    }
    return IDS_CHANGE_KIND_FAX;
}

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

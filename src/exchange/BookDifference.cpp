/*
 * Computes, kind by kind and id by id, how one address book turns into another, and describes each
 * differing record by its field texts. diffBooks walks the kinds of kindsInOrder() that the bit
 * mask selects and hands each record map to diffKind. It handles the single subject-and-body
 * record with diffSubjectAndBody. Every change lands in one list, so records are ordered by kind,
 * then by ascending id. Field values come from fieldTextsOf, and passwords pass through shown
 * before they are stored.
 */
#include "exchange/BookDifference.h"

#include "exchange/RecordFieldTexts.h"
#include "model/AdrData.h"

#include <QStringList>

#include <algorithm>

namespace
{
using Fields = FieldTexts;

// A password is shown only as the fact that it is set, or that it changed.
QString shown(const QString& field, const QString& value)
{
    // An empty password stays empty, so a cleared password reads as "********" to "" and a newly
    // set one as "" to "********".
    return field == QLatin1String("password") && !value.isEmpty() ? kHiddenValue : value;
}

QList<FieldChange> changedFields(const Fields& before, const Fields& after)
{
    QList<FieldChange> changes;
    // Walks after's fields by index, so before must be empty or list the same fields in the same
    // order. An empty before makes every non-empty field of after a change from "".
    for (int i = 0; i < after.size(); ++i) {
        const QString& field = after.at(i).first;
        const QString& old = before.isEmpty() ? QString() : before.at(i).second;
        const QString& now = after.at(i).second;
        // Raw values are compared before shown hides them, so a password changed from one set
        // value to another is still reported, with "********" on both sides.
        if (old != now)
            changes.append({field, shown(field, old), shown(field, now)});
    }
    return changes;
}

QList<FieldChange> allFields(const Fields& fields, bool asAfter)
{
    QList<FieldChange> changes;
    for (const auto& [field, value] : fields) {
        // Empty fields are dropped: an added or removed record lists only the fields that held
        // something.
        if (value.isEmpty())
            continue;
        changes.append(asAfter ? FieldChange{field, QString(), shown(field, value)}
                               : FieldChange{field, shown(field, value), QString()});
    }
    return changes;
}

template <class Record>
void diffKind(BookKind kind, const CAdrMap<Record>& before, const CAdrMap<Record>& after,
              QList<RecordChange>& out)
{
    // Ids run from 1 up to below the larger limit of the two maps, so a record present on only one
    // side is still reached; id 0 is never looked at.
    const quint16 limit = std::max(before.idLimit(), after.idLimit());
    for (quint16 id = 1; id < limit; ++id) {
        const Record* old = before.Lookup(id);
        const Record* now = after.Lookup(id);
        if (!old && !now)
            continue;
        if (!old) {
            out.append({kind, id, now->GetName(), ChangeType::Added, allFields(fieldTextsOf(*now), true)});
        } else if (!now) {
            out.append({kind, id, old->GetName(), ChangeType::Removed, allFields(fieldTextsOf(*old), false)});
        } else {
            const QList<FieldChange> fields = changedFields(fieldTextsOf(*old), fieldTextsOf(*now));
            // A record present on both sides with identical field texts produces no entry.
            if (!fields.isEmpty())
                out.append({kind, id, now->GetName(), ChangeType::Changed, fields});
        }
    }
}

void diffSubjectAndBody(const CAdrData& before, const CAdrData& after, QList<RecordChange>& out)
{
    CAdrSubComm old;
    CAdrSubComm now;
    before.GetSubComm(&old);
    after.GetSubComm(&now);
    // The subject and body of both books form one record with id 0 and no name, compared field by
    // field like the others.
    const Fields oldFields{{QStringLiteral("subject"), old.subject}, {QStringLiteral("body"), old.body}};
    const Fields newFields{{QStringLiteral("subject"), now.subject}, {QStringLiteral("body"), now.body}};
    const QList<FieldChange> fields = changedFields(oldFields, newFields);
    if (!fields.isEmpty())
        out.append({BookKind::SubComm, 0, QString(), ChangeType::Changed, fields});
}
} // namespace

KindCounts BookDifference::countsOf(BookKind kind) const
{
    KindCounts counts;
    // Each record of the kind counts once, however many fields it changed.
    for (const RecordChange& change : records) {
        if (change.kind != kind)
            continue;
        switch (change.type) {
        case ChangeType::Added:
            ++counts.added;
            break;
        case ChangeType::Removed:
            ++counts.removed;
            break;
        case ChangeType::Changed:
            ++counts.changed;
            break;
        }
    }
    return counts;
}

QList<BookKind> kindsInOrder()
{
    return {BookKind::Fax,    BookKind::FaxGroup, BookKind::Mail,  BookKind::MailGroup,
            BookKind::Server, BookKind::SubComm,  BookKind::PcFax, BookKind::PcFaxGroup};
}

BookDifference diffBooks(const CAdrData& before, const CAdrData& after, quint16 kinds)
{
    BookDifference difference;
    QList<RecordChange>& out = difference.records;
    for (const BookKind kind : kindsInOrder()) {
        // kinds is a mask: a kind whose bit is clear contributes nothing, so a mask of 0 yields an
        // empty difference.
        if (!(kinds & kindBit(kind)))
            continue;
        switch (kind) {
        case BookKind::Fax:
            diffKind(kind, before.faxEntryMap(), after.faxEntryMap(), out);
            break;
        case BookKind::FaxGroup:
            diffKind(kind, before.faxGroupMap(), after.faxGroupMap(), out);
            break;
        case BookKind::Mail:
            diffKind(kind, before.mailEntryMap(), after.mailEntryMap(), out);
            break;
        case BookKind::MailGroup:
            diffKind(kind, before.mailGroupMap(), after.mailGroupMap(), out);
            break;
        case BookKind::Server:
            diffKind(kind, before.serverEntryMap(), after.serverEntryMap(), out);
            break;
        case BookKind::SubComm:
            diffSubjectAndBody(before, after, out);
            break;
        case BookKind::PcFax:
            diffKind(kind, before.pcFaxEntryMap(), after.pcFaxEntryMap(), out);
            break;
        case BookKind::PcFaxGroup:
            diffKind(kind, before.pcFaxGroupMap(), after.pcFaxGroupMap(), out);
            break;
        }
    }
    return difference;
}

QString kindKey(BookKind kind)
{
    switch (kind) {
    case BookKind::Fax:
        return QStringLiteral("fax");
    case BookKind::FaxGroup:
        return QStringLiteral("faxGroup");
    case BookKind::Mail:
        return QStringLiteral("email");
    case BookKind::MailGroup:
        return QStringLiteral("emailGroup");
    case BookKind::Server:
        return QStringLiteral("server");
    case BookKind::SubComm:
        return QStringLiteral("subjectBody");
    case BookKind::PcFax:
        return QStringLiteral("pcFax");
    case BookKind::PcFaxGroup:
        return QStringLiteral("pcFaxGroup");
    }
    // Reached for a value the switch does not list, which gets an empty key.
    return {};
}

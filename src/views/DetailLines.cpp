/*
 * Builds the detail pane's text for one record: the kind packed in the key picks a builder, which
 * looks the id up in the books and returns an empty list when the record is missing. Otherwise it
 * appends label and value pairs for the fields, then the relation list. For an entry that list
 * holds the groups whose member lists contain it, found by trying every group id. For a group it
 * holds its members, each with its number or address. The relations are sorted by collated name,
 * and only the first of them carries the header label.
 */
#include "views/DetailLines.h"

#include "app/TextCollation.h"
#include "model/AdrData.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"

#include <algorithm>
#include <vector>

namespace
{
// Fax ids that the device's panel also offers as one-touch speed dials.
constexpr quint16 kLastSpeedDialId = 8;

// A group of an entry, or a member of a group, as the relation list shows it.
struct RelationLine
{
    // id is printed through formatIdText() only when the relations are shown with ids. suffix
    // comes right after the name: empty for groups, " (address)" for members.
    quint16 id;
    QString name;
    QString suffix;
};

using RelationLines = std::vector<RelationLine>;

void appendRow(QStringList& lines, StringId label, const QString& value)
{
    // Each row adds two strings: for a label L and a value V, "L : " and then V.
    lines << loadString(label) + QStringLiteral(" : ") << value;
}

// A member shown with the number or address it is reached at, so that equal names stay apart.
QString addressSuffix(const QString& address)
{
    // For example, the address "5551234" becomes " (5551234)".
    return QStringLiteral(" (") + address + u')';
}

// Sorted by name as the user's language orders names; lines with equal names keep the order
// they were collected in (groups by id, members by id).
void appendRelations(QStringList& lines, StringId header, RelationLines relations, bool showIds)
{
    // stable_sort keeps equal names in the order they were collected in.
    const TextCollation collation;
    std::stable_sort(relations.begin(), relations.end(), [&collation](const auto& left, const auto& right) {
        return collation.compare(left.name, right.name) < 0;
    });
    // Only the first line gets the header label; the rest get an empty label, so the header
    // appears once. With no relations nothing is added, not even the header.
    QString label = loadString(header);
    for (const RelationLine& relation : relations) {
        const QString text = relation.name + relation.suffix;
        // With ids, a group with id 3 and name "Sales" reads as formatIdText(3) followed by ".
        // Sales".
        lines << label << (showIds ? formatIdText(relation.id) + QStringLiteral(". ") + text : text);
        label.clear();
    }
}

template <class Group> RelationLines groupsHolding(const CAdrMap<Group>& groups, quint16 entryId)
{
    RelationLines relations;
    // Tries every id from 1 to Group::kMaxId, so the groups come out in id order and ids with no
    // group are skipped; the cost grows with kMaxId, not with the number of groups.
    for (quint16 id = 1; id <= Group::kMaxId; ++id) {
        const Group* group = groups.Lookup(id);
        if (group && group->isMember(entryId))
            relations.push_back({id, group->GetName(), QString()});
    }
    return relations;
}

// Member ids without an entry (a book damaged elsewhere) have nothing to show and are left out.
template <class Entry, class AddressOf>
RelationLines membersOf(const CAdrGroup& group, const CAdrMap<Entry>& entries, AddressOf addressOf)
{
    RelationLines relations;
    // Members keep the order getMemberIds() gives them in, until appendRelations sorts them.
    for (const quint16 memberId : group.getMemberIds()) {
        if (const Entry* entry = entries.Lookup(memberId))
            relations.push_back({memberId, entry->GetName(), addressSuffix(addressOf(*entry))});
    }
    return relations;
}

template <class Entry, class Group, class AddressOf>
QStringList printerEntryLines(const Entry* entry, StringId addressLabel, AddressOf addressOf,
                              const CAdrMap<Group>& groups)
{
    // A null lookup gives an empty list, which buildDetailLines passes on unchanged.
    if (!entry)
        return {};
    QStringList lines;
    appendRow(lines, IDS_COLUMN_ID, entry->GetIdText());
    appendRow(lines, IDS_COLUMN_NAME_TITLE, entry->GetName());
    appendRow(lines, addressLabel, addressOf(*entry));
    appendRelations(lines, IDS_MEMBER_OF, groupsHolding(groups, entry->GetId()), true);
    return lines;
}

QStringList serverEntryLines(const CAdrData& books, quint16 id)
{
    const CAdrMemberAioServer* entry = books.serverEntryMap().Lookup(id);
    if (!entry)
        return {};
    const quint16 type = entry->getServerType();
    // A server of any type other than FTP or SMB gives no lines at all, the same as a missing
    // entry.
    if (type != CAdrMemberAioServer::kServerTypeFtp && type != CAdrMemberAioServer::kServerTypeSmb)
        return {};
    QStringList lines;
    appendRow(lines, IDS_COLUMN_ID, entry->GetIdText());
    appendRow(lines, IDS_COLUMN_NAME_TITLE, entry->GetName());
    appendRow(lines, IDS_COLUMN_SERVER_NAME, entry->getServerAddress());
    appendRow(lines, IDS_COLUMN_SERVER_TYPE, entry->GetServerTypeText());
    // An FTP server is reached by its address and path alone.
    if (type == CAdrMemberAioServer::kServerTypeSmb)
        appendRow(lines, IDS_COLUMN_SHARE_NAME, entry->getShareName());
    appendRow(lines, IDS_COLUMN_PATH, entry->getPath());
    appendRow(lines, IDS_COLUMN_LOGIN_NAME, entry->getLoginName());
    appendRow(lines, IDS_COLUMN_PORT_NUMBER, entry->GetPortText());
    return lines;
}

QStringList pcFaxEntryLines(const CAdrData& books, quint16 id)
{
    const CAdrMemberPcFax* entry = books.pcFaxEntryMap().Lookup(id);
    if (!entry)
        return {};
    QStringList lines;
    // PC Fax entries have no ID row and start with the name.
    appendRow(lines, IDS_COLUMN_NAME_TITLE, entry->GetName());
    appendRow(lines, IDS_COLUMN_UPDATED_ON, entry->GetUpdatedOnText());
    appendRow(lines, IDS_COLUMN_PHONE_NUMBER, entry->getPhoneNumber());
    appendRow(lines, IDS_COLUMN_COMPANY, entry->getCompany());
    appendRow(lines, IDS_COLUMN_NOTE, entry->getNote());
    // PC Fax groups have no number the user ever sees, so they are listed by name alone.
    appendRelations(lines, IDS_MEMBER_OF, groupsHolding(books.pcFaxGroupMap(), id), false);
    return lines;
}

template <class Group, class Entry, class AddressOf>
QStringList printerGroupLines(const Group* group, const CAdrMap<Entry>& entries, AddressOf addressOf)
{
    if (!group)
        return {};
    QStringList lines;
    appendRow(lines, IDS_COLUMN_ID, group->GetIdText());
    appendRow(lines, IDS_GROUP_NAME, group->GetName());
    appendRelations(lines, IDS_MEMBERS_IN_GROUP, membersOf(*group, entries, addressOf), true);
    return lines;
}

QStringList pcFaxGroupLines(const CAdrData& books, quint16 id)
{
    const CAdrGroupPcFax* group = books.pcFaxGroupMap().Lookup(id);
    if (!group)
        return {};
    QStringList lines;
    // A PC Fax group likewise starts with its name and has no ID row.
    appendRow(lines, IDS_GROUP_NAME, group->GetName());
    appendRow(lines, IDS_COLUMN_UPDATED_ON, group->GetUpdatedOnText());
    appendRelations(
        lines, IDS_MEMBERS_IN_GROUP,
        membersOf(*group, books.pcFaxEntryMap(), [](const auto& entry) { return entry.getPhoneNumber(); }),
        false);
    return lines;
}
} // namespace

QStringList buildDetailLines(const CAdrData& books, ListItemKey key)
{
    // The key packs both the book kind and the id; the id alone is ambiguous across books.
    const quint16 id = listItemId(key);
    const auto phoneNumberOf = [](const CAdrMemberAioFax& entry) { return entry.getPhoneNumber(); };
    const auto mailAddressOf = [](const CAdrMemberAioEmail& entry) { return entry.getMailAddress(); };
    switch (listItemKind(key)) {
    case BookKind::Fax: {
        QStringList lines = printerEntryLines(books.faxEntryMap().Lookup(id), IDS_COLUMN_PHONE_NUMBER,
                                              phoneNumberOf, books.faxGroupMap());
        // The note is added only when the entry exists (the lines are not empty) and its id is at
        // most 8, so fax id 5 gets it and id 9 does not. Its label is loaded as it is, without
        // appendRow's " : ".
        if (!lines.isEmpty() && id <= kLastSpeedDialId)
            lines << loadString(IDS_NOTE_LABEL) << loadString(IDS_SPEED_DIAL_NOTE);
        return lines;
    }
    case BookKind::Mail:
        return printerEntryLines(books.mailEntryMap().Lookup(id), IDS_COLUMN_EMAIL_ADDRESS, mailAddressOf,
                                 books.mailGroupMap());
    case BookKind::Server:
        return serverEntryLines(books, id);
    case BookKind::PcFax:
        return pcFaxEntryLines(books, id);
    case BookKind::FaxGroup:
        return printerGroupLines(books.faxGroupMap().Lookup(id), books.faxEntryMap(), phoneNumberOf);
    case BookKind::MailGroup:
        return printerGroupLines(books.mailGroupMap().Lookup(id), books.mailEntryMap(), mailAddressOf);
    case BookKind::PcFaxGroup:
        return pcFaxGroupLines(books, id);
    // SubComm has no detail lines and falls through to the empty list.
    case BookKind::SubComm:
        break;
    }
    return {};
}

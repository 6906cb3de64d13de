// Add to group: entries join a group of their book ("Current Membership", a drop on a group row).
#include "document/AddressEditorDoc.h"

#include "app/MessageBox.h"
#include "document/DocumentViews.h"
#include "document/EditSteps.h"
#include "model/AdrHistory.h"
#include "model/GroupRoom.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"

#include <algorithm>

namespace
{
// The row key of a group; 0 for no group (id 0).
ListItemKey groupKey(BookKind kind, quint16 id)
{
    return id == 0 ? 0 : makeListItemKey(kind, id);
}

// The id of the n-th group (from 0) in id order; 0 when there are not that many.
template <class Group> quint16 nthGroupId(const CAdrMap<Group>& groups, int n)
{
    for (quint16 id = 1; id <= Group::kMaxId; ++id) {
        if (groups.Lookup(id) && n-- == 0)
            return id;
    }
    return 0;
}

// The steps that add the entries to the group: every entry that joins is stored again, then the
// group. Empty, after telling the user, when the group has too few free places.
template <class Group, class Entry>
EditSteps joinGroup(const QList<quint16>& entryIds, Group group, const CAdrMap<Entry>& entries)
{
    EditSteps steps;
    const auto joining =
        std::count_if(entryIds.begin(), entryIds.end(), [&group](quint16 id) { return !group.isMember(id); });
    if (!hasRoomFor(joining, group.GetMemberCount(), group.capacity())) {
        ShowMessageBox(loadString(noRoomMessage(joining)));
        return steps;
    }
    for (const quint16 id : entryIds) {
        if (group.isMember(id))
            continue;
        group.AddMember(id);
        if (const Entry* entry = entries.Lookup(id))
            steps.put(*entry);
    }
    if (!steps.isEmpty())
        steps.put(group);
    return steps;
}

template <class Group, class Entry>
EditSteps joinGroup(const QList<quint16>& entryIds, const CAdrMap<Group>& groups, quint16 groupId,
                    const CAdrMap<Entry>& entries)
{
    const Group* group = groups.Lookup(groupId);
    return group ? joinGroup(entryIds, Group(*group), entries) : EditSteps();
}
} // namespace

ListItemKey CAddressEditorDoc::membershipGroupKey(int n) const
{
    const CAdrData* books = m_history->GetCurrent();
    if (!m_views || !books)
        return 0;
    const QList<ListItemKey> keys = m_views->SelectedKeys();
    if (keys.isEmpty())
        return 0;
    const BookKind entryKind = listItemKind(keys.first());
    if (!std::all_of(keys.begin(), keys.end(),
                     [entryKind](ListItemKey key) { return listItemKind(key) == entryKind; }))
        return 0;
    switch (entryKind) {
    case BookKind::Fax:
        return groupKey(BookKind::FaxGroup, nthGroupId(books->faxGroupMap(), n));
    case BookKind::Mail:
        return groupKey(BookKind::MailGroup, nthGroupId(books->mailGroupMap(), n));
    case BookKind::PcFax:
        return groupKey(BookKind::PcFaxGroup, nthGroupId(books->pcFaxGroupMap(), n));
    default:
        return 0;
    }
}

void CAddressEditorDoc::addToGroup(const QList<quint16>& entryIds, ListItemKey groupKey)
{
    CAdrData books;
    copyCurrent(books);
    const quint16 groupId = listItemId(groupKey);
    EditSteps steps;
    switch (listItemKind(groupKey)) {
    case BookKind::FaxGroup:
        steps = joinGroup(entryIds, books.faxGroupMap(), groupId, books.faxEntryMap());
        break;
    case BookKind::MailGroup:
        steps = joinGroup(entryIds, books.mailGroupMap(), groupId, books.mailEntryMap());
        break;
    case BookKind::PcFaxGroup:
        steps = joinGroup(entryIds, books.pcFaxGroupMap(), groupId, books.pcFaxEntryMap());
        break;
    default:
        return;
    }
    if (!steps.isEmpty())
        applyEdit(steps);
}

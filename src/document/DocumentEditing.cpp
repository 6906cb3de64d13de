// Creating and editing entries and groups through their editors: each accepted edit is one
// step of the edit history.
#include "document/AddressEditorDoc.h"

#include "app/MessageBox.h"
#include "document/CommandIds.h"
#include "document/DocumentUi.h"
#include "document/DocumentViews.h"
#include "document/EditSteps.h"
#include "document/ScanFolderUpkeep.h"
#include "model/AdrHistory.h"
#include "model/GroupRoom.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"

#include <algorithm>
#include <functional>

namespace
{
// The editor edits the entry in place and fills the list with the ids of the groups the user
// chose; false means the user cancelled.
template <class Entry> using EntryDialog = std::function<bool(const CAdrData&, Entry&, QList<quint16>&)>;
template <class Group> using GroupDialog = std::function<bool(const CAdrData&, Group&)>;

// A PC Fax record carries the time of its last change; the printer's records do not.
template <class Record> void stamp(Record&, qint64)
{}
// For PC Fax records these plain overloads are an exact match and win over the empty template, so
// only PC Fax entries and groups take the time.
void stamp(CAdrMemberPcFax& entry, qint64 time)
{
    entry.setUpdatedOn(time);
}
void stamp(CAdrGroupPcFax& group, qint64 time)
{
    group.setUpdatedOn(time);
}

// Every kind but the two PC Fax kinds counts as the printer's, servers included.
bool isPrinterKind(BookKind kind)
{
    return kind != BookKind::PcFax && kind != BookKind::PcFaxGroup;
}

// Scans every possible group id from 1 to kMaxId, so the ids come back in ascending order.
template <class Group> QList<quint16> groupsHolding(const CAdrMap<Group>& groups, quint16 entryId)
{
    QList<quint16> ids;
    for (quint16 id = 1; id <= Group::kMaxId; ++id) {
        const Group* group = groups.Lookup(id);
        if (group && group->isMember(entryId))
            ids.append(id);
    }
    return ids;
}

// Takes both lists by value so that sorting leaves the callers' lists alone; {3, 1} and {1, 3}
// compare equal, while {1, 1} and {1} do not.
bool sameIds(QList<quint16> left, QList<quint16> right)
{
    std::sort(left.begin(), left.end());
    std::sort(right.begin(), right.end());
    return left == right;
}

// Runs an entry's editor and gathers its edit: the entry, the groups whose membership changed,
// and the removal of the entry's old id when the user gave it a new one. Empty when the user
// cancelled or changed nothing.
template <class Entry, class Group>
EditSteps editEntry(const CAdrData& books, Entry entry, const CAdrMap<Group>& groups,
                    const EntryDialog<Entry>& dialog, qint64 time)
{
    // Kept before the editor changes the entry, so that both the change test and the old id can be
    // checked afterwards.
    const Entry original(entry);
    const QList<quint16> before = groupsHolding(groups, original.GetId());
    QList<quint16> chosen;
    EditSteps steps;
    if (!dialog(books, entry, chosen))
        return steps;
    // Moving the entry from one group to another keeps the number of its groups: only the ids
    // themselves tell whether the membership changed.
    if (entry.IsEqual(&original) && sameIds(before, chosen))
        return steps;
    // The time is set only once a real change is known, so a cancelled or unchanged edit stamps
    // nothing.
    stamp(entry, time);
    steps.put(entry);
    // Each stored group's membership is rebuilt: the entry is removed, then added back only when
    // chosen and the group has room. The room check runs after the removal, so the entry's own
    // place counts as free.
    for (quint16 id = 1; id <= Group::kMaxId; ++id) {
        const Group* stored = groups.Lookup(id);
        if (!stored)
            continue;
        Group group(*stored);
        const bool wasMember = group.isMember(entry.GetId());
        group.RemoveMember(entry.GetId());
        const bool member = chosen.contains(id);
        if (member && hasRoomFor(1, group.GetMemberCount(), group.capacity()))
            group.AddMember(entry.GetId());
        // A group goes into the step only when the user's choice differs from its former
        // membership, so untouched groups keep their time.
        if (wasMember != member) {
            stamp(group, time);
            steps.put(group);
        }
    }
    // For printer kinds a new id means the record moves: the new record is put and its old id
    // removed. A PC Fax record is never removed under its old id here.
    if (isPrinterKind(original.kind()) && entry.GetId() != original.GetId())
        steps.remove(original.kind(), original.GetId());
    return steps;
}

// Runs a group's editor and gathers its edit: the group, its members that joined or left, and
// the removal of the group's old id when the user gave it a new one.
template <class Group, class Entry>
EditSteps editGroup(const CAdrData& books, Group group, const CAdrMap<Entry>& entries,
                    const GroupDialog<Group>& dialog, qint64 time)
{
    // Copied before the editor runs, for the change test, the member difference and the old id.
    const Group original(group);
    EditSteps steps;
    if (!dialog(books, group) || group.IsEqual(&original))
        return steps;
    stamp(group, time);
    steps.put(group);
    QList<quint16> changedMembers;
    // The member difference against the original gives the ids that joined or left the group.
    group.DiffMembers(&original, changedMembers);
    for (const quint16 id : std::as_const(changedMembers)) {
        // An id without a stored entry is skipped; each entry that is found is stored again with
        // the edit's time, so a PC Fax entry also records the membership change.
        if (const Entry* stored = entries.Lookup(id)) {
            Entry entry(*stored);
            stamp(entry, time);
            steps.put(entry);
        }
    }
    if (isPrinterKind(original.kind()) && group.GetId() != original.GetId())
        steps.remove(original.kind(), original.GetId());
    return steps;
}

// A new record is a default one that carries only the id chosen for it.
template <class Record> Record withId(quint16 id)
{
    Record record;
    record.SetId(id);
    return record;
}

// Falls back to a default record when the id is absent; editRecord checks that the record exists
// before it gets here.
template <class Record> Record storedCopy(const CAdrMap<Record>& items, quint16 id)
{
    const Record* stored = items.Lookup(id);
    return stored ? Record(*stored) : Record();
}
} // namespace

EditSteps CAddressEditorDoc::editServer(const CAdrData& books, quint16 id, bool isNew)
{
    // A new server starts empty with only its id; an existing one is read together with its
    // sharing record.
    CAdrMemberAioServer server;
    CAdrShareData share;
    if (isNew)
        server.SetId(id);
    else
        books.GetServer(id, &server, &share);
    const CAdrMemberAioServer original(server);
    const CAdrShareData originalShare(share);
    EditSteps steps;
    // The editor gets the scan account as well; a cancel, or no change to either the server or its
    // share, gives an empty edit.
    if (!m_ui.editServerEntry(books, server, share, *m_scanAccount)
        || (server.IsEqual(&original) && share.IsEqual(&originalShare)))
        return steps;
    // The sharing record stays with the entry only while it names the server and a share.
    const bool attached = share.serverId != 0 && !share.shareName.isEmpty();
    // A null record means the server is stored without any sharing record.
    const CAdrShareData* record = attached ? &share : nullptr;
    // A new server, or one whose id is unchanged, is put in place; a changed id becomes a move
    // from the original.
    if (server.GetId() == original.GetId() || isNew)
        steps.putServer(server, record);
    else
        steps.moveServer(server, original, record);
    return steps;
}

// Two copies of the same settings are read, one to edit and one to compare with afterwards, so
// unchanged settings add no history step.
void CAddressEditorDoc::onEmailMessageSettings()
{
    CAdrData books;
    copyCurrent(books);
    CAdrSubComm edited;
    books.GetSubComm(&edited);
    CAdrSubComm original;
    books.GetSubComm(&original);
    if (!m_ui.editSubjectAndBody(edited) || edited.IsEqual(&original))
        return;
    EditSteps steps;
    steps.putSubComm(edited);
    applyEdit(steps);
}

// Only these seven kinds have an editor; every other kind is refused.
bool CAddressEditorDoc::isEditable(ListItemKey key) const
{
    switch (listItemKind(key)) {
    case BookKind::Server:
    case BookKind::Fax:
    case BookKind::Mail:
    case BookKind::PcFax:
    case BookKind::FaxGroup:
    case BookKind::MailGroup:
    case BookKind::PcFaxGroup:
        return true;
    default:
        return false;
    }
}

// With no current state an empty book stands in, so the first free id comes from an empty book.
void CAddressEditorDoc::onNewRecord(BookKind kind)
{
    const CAdrData* current = m_history->GetCurrent();
    CAdrData empty;
    const CAdrData& books = current ? *current : empty;
    const quint16 id = books.NextFreeId(takesIdsFromLargest(kind), kind);
    // When no id is free the user is told and no editor opens.
    if (id == kNoFreeId) {
        ShowMessageBox(loadString(IDS_MAXIMUM_DATA_EXCEEDED));
        return;
    }
    editRecord(makeListItemKey(kind, id), true);
}

// Editors open one after another for the selected rows, and the loop stops at the first row that
// editRecord refuses.
void CAddressEditorDoc::onEdit()
{
    if (!m_views)
        return;
    // A cancelled or unchanged edit still returns true, so the next selected row's editor still
    // opens.
    for (const ListItemKey key : m_views->SelectedKeys()) {
        if (!editRecord(key, false))
            return;
    }
}

// Returns false only when the kind has no editor or the record to edit is no longer stored; a
// cancelled or unchanged edit still returns true.
bool CAddressEditorDoc::editRecord(ListItemKey key, bool isNew)
{
    CAdrData books;
    copyCurrent(books);
    const BookKind kind = listItemKind(key);
    const quint16 id = listItemId(key);
    // A new record has no stored record yet, so it passes this check for any id.
    const auto existing = [&](const auto& items) { return isNew || items.Lookup(id); };
    EditSteps steps;
    switch (kind) {
    case BookKind::Fax:
        if (!existing(books.faxEntryMap()))
            return false;
        steps = editEntry<CAdrMemberAioFax>(
            books, isNew ? withId<CAdrMemberAioFax>(id) : storedCopy(books.faxEntryMap(), id),
            books.faxGroupMap(),
            [this](const CAdrData& t, CAdrMemberAioFax& e, QList<quint16>& g) {
                return m_ui.editFaxEntry(t, e, g);
            },
            now());
        break;
    case BookKind::Mail:
        if (!existing(books.mailEntryMap()))
            return false;
        steps = editEntry<CAdrMemberAioEmail>(
            books, isNew ? withId<CAdrMemberAioEmail>(id) : storedCopy(books.mailEntryMap(), id),
            books.mailGroupMap(),
            [this](const CAdrData& t, CAdrMemberAioEmail& e, QList<quint16>& g) {
                return m_ui.editMailEntry(t, e, g);
            },
            now());
        break;
    case BookKind::PcFax:
        if (!existing(books.pcFaxEntryMap()))
            return false;
        steps = editEntry<CAdrMemberPcFax>(
            books, isNew ? withId<CAdrMemberPcFax>(id) : storedCopy(books.pcFaxEntryMap(), id),
            books.pcFaxGroupMap(),
            [this](const CAdrData& t, CAdrMemberPcFax& e, QList<quint16>& g) {
                return m_ui.editPcFaxEntry(t, e, g);
            },
            now());
        break;
    case BookKind::FaxGroup:
        if (!existing(books.faxGroupMap()))
            return false;
        steps = editGroup<CAdrGroupAioFax>(
            books, isNew ? withId<CAdrGroupAioFax>(id) : storedCopy(books.faxGroupMap(), id),
            books.faxEntryMap(),
            [this](const CAdrData& t, CAdrGroupAioFax& g) { return m_ui.editFaxGroup(t, g); }, now());
        break;
    case BookKind::MailGroup:
        if (!existing(books.mailGroupMap()))
            return false;
        steps = editGroup<CAdrGroupAioEmail>(
            books, isNew ? withId<CAdrGroupAioEmail>(id) : storedCopy(books.mailGroupMap(), id),
            books.mailEntryMap(),
            [this](const CAdrData& t, CAdrGroupAioEmail& g) { return m_ui.editMailGroup(t, g); }, now());
        break;
    case BookKind::PcFaxGroup:
        if (!existing(books.pcFaxGroupMap()))
            return false;
        steps = editGroup<CAdrGroupPcFax>(
            books, isNew ? withId<CAdrGroupPcFax>(id) : storedCopy(books.pcFaxGroupMap(), id),
            books.pcFaxEntryMap(),
            [this](const CAdrData& t, CAdrGroupPcFax& g) { return m_ui.editPcFaxGroup(t, g); }, now());
        break;
    case BookKind::Server:
        if (!existing(books.serverEntryMap()))
            return false;
        steps = editServer(books, id, isNew);
        break;
    default:
        return false;
    }
    // The view moves to the kind's list only when there was an edit and it was applied.
    if (!steps.isEmpty() && applyEdit(steps) && m_views)
        m_views->ShowKind(kind);
    return true;
}

/*
 * Keeps the undo history of address-book states in two parallel vectors, snapshots and
 * shareTables, with current naming the shown state or -1 when empty. Edits run as a transaction:
 * Begin copies the current state and table into pending copies, each successful step lifts
 * openCount above 1, and Commit adds pending as the newest state after dropping redo states, and
 * the oldest beyond kMaxStates. After SyncSections, Commit instead overwrites the newest state and
 * merges or rewrites the older ones so they take over the synchronised contents. The share record
 * list sits outside the snapshots.
 */
#include "model/AdrHistory.h"

#include "model/ModelError.h"
#include "model/SharingPrompt.h"

#include <functional>

namespace
{
template <class T> std::unique_ptr<T> markedCopy(const T* item)
{
    // A null item raises the model error, which runStep turns into false; the mark is set after
    // CopyFrom because CopyFrom carries the source's own mark.
    if (!item)
        throwModelError();
    auto copy = std::make_unique<T>();
    copy->CopyFrom(item);
    copy->setChanged(1);
    return copy;
}

// Every group of the map that holds entryId loses it and is marked changed.
template <class Group>
void dropMemberFromGroups(CAdrData& data, const CAdrMap<Group>& groups, quint16 entryId)
{
    for (quint16 groupId = 1; groupId <= Group::kMaxId; ++groupId) {
        const Group* group = groups.Lookup(groupId);
        if (!group || !group->isMember(entryId))
            continue;
        Group changedGroup(*group);
        changedGroup.RemoveMember(entryId);
        changedGroup.setChanged(1);
        data.Put(&changedGroup);
    }
}

// Every entry of the map that is a member of group is marked changed.
template <class Entry> void markMembers(CAdrData& data, const CAdrMap<Entry>& entries, const CAdrGroup* group)
{
    if (!group)
        return;
    // Members are only marked, not removed: they show as changed because their group goes away.
    for (const quint16 member : group->getMemberIds()) {
        if (const Entry* entry = entries.Lookup(member)) {
            Entry changedEntry(*entry);
            changedEntry.setChanged(1);
            data.Put(&changedEntry);
        }
    }
}

// Replaces the kinds of target by those of source.
void replaceKinds(CAdrData& target, const CAdrData& source, quint16 kinds)
{
    // Clearing first matters because CopyFrom keeps items whose id the source lacks; without it,
    // items deleted in source would survive in target.
    target.Clear(kinds);
    target.CopyFrom(&source, kinds);
}

// Subject and body are never among the cleared kinds, so a section clear leaves them in place.
quint16 clearedKindsOfSections(quint16 sections)
{
    quint16 kinds = 0;
    if (sections & kSectionPcFax)
        kinds |= kKindPcFax | kKindPcFaxGroup;
    if (sections & kSectionFax)
        kinds |= kKindFax | kKindFaxGroup;
    if (sections & kSectionMail)
        kinds |= kKindMail | kKindMailGroup;
    if (sections & kSectionServers)
        kinds |= kKindServer;
    return kinds;
}

constexpr quint16 kPrinterKinds =
    kKindFax | kKindFaxGroup | kKindMail | kKindMailGroup | kKindServer | kKindSubComm;
constexpr quint16 kFaxKinds = kKindFax | kKindFaxGroup;
constexpr quint16 kPcFaxKinds = kKindPcFax | kKindPcFaxGroup;
} // namespace

const CAdrData* CAdrHistory::GetCurrent() const
{
    return current >= 0 ? snapshots.at(current).get() : nullptr;
}

const CTblMap* CAdrHistory::getCurrentShareTable() const
{
    return current >= 0 ? &shareTables.at(current) : nullptr;
}

bool CAdrHistory::CopyCurrentTo(CAdrData* out) const
{
    const CAdrData* state = GetCurrent();
    if (!state || !out)
        return false;
    // CopyFrom keeps items of out that the state lacks, so an exact copy needs out cleared first,
    // as Commit does.
    out->CopyFrom(state, kKindAll);
    return true;
}

void CAdrHistory::Undo()
{
    if (CanUndo())
        --current;
}

void CAdrHistory::Redo()
{
    if (CanRedo())
        ++current;
}

bool CAdrHistory::Begin()
{
    // One transaction at a time; openCount 1 means open with no successful step yet.
    if (openCount != 0)
        return false;
    pending = std::make_unique<CAdrData>();
    pendingTable = std::make_unique<CTblMap>();
    if (const CAdrData* state = GetCurrent()) {
        pending->CopyFrom(state, kKindAll);
        pendingTable->CopyFrom(getCurrentShareTable());
    }
    openCount = 1;
    syncSections = 0;
    return true;
}

bool CAdrHistory::Commit(CAdrData* before)
{
    if (openCount == 0)
        return false;
    // No step succeeded, so the transaction is dropped and no state is recorded.
    if (openCount == 1) {
        rollback();
        return false;
    }
    // before receives the state shown before this commit.
    if (before) {
        before->Clear(kKindAll);
        CopyCurrentTo(before);
    }
    if (snapshots.empty()) {
        snapshots.push_back(std::move(pending));
        shareTables.push_back(*pendingTable);
        current = 0;
    } else {
        // A commit after undo discards the redo states: with five states and current 2, indices 4
        // and 3 go.
        while (static_cast<int>(snapshots.size()) > current + 1)
            deleteSnapshot(static_cast<int>(snapshots.size()) - 1);
        if (syncSections == 0) {
            snapshots.push_back(std::move(pending));
            shareTables.push_back(*pendingTable);
            if (static_cast<int>(snapshots.size()) > kMaxStates)
                deleteSnapshot(0);
            current = static_cast<int>(snapshots.size()) - 1;
        } else {
            // After the truncation the newest state is the current one, so a sync replaces it
            // rather than adding an undo step.
            snapshots.back() = std::move(pending);
            shareTables.back() = *pendingTable;
            rewriteOlderSnapshots(syncSections);
        }
    }
    pending.reset();
    pendingTable.reset();
    openCount = 0;
    syncSections = 0;
    return true;
}

void CAdrHistory::rollback()
{
    pending.reset();
    pendingTable.reset();
    openCount = 0;
    syncSections = 0;
}

void CAdrHistory::Reset()
{
    pending.reset();
    pendingTable.reset();
    snapshots.clear();
    shareTables.clear();
    shareRecords.clear();
    current = -1;
    openCount = 0;
    syncSections = 0;
}

void CAdrHistory::deleteSnapshot(int index)
{
    snapshots.erase(snapshots.begin() + index);
    shareTables.erase(shareTables.begin() + index);
}

void CAdrHistory::rewriteOlderSnapshots(quint16 syncedSections)
{
    if (snapshots.size() < 2)
        return;
    // The reference stays valid through erasures because it points at the heap object, not the
    // vector slot; the table is copied because erasing from shareTables moves its elements.
    const CAdrData& saved = *snapshots.back();
    const CTblMap savedTable = shareTables.back();
    const bool pcFax = syncedSections & kSectionPcFax;
    const bool fax = syncedSections & kSectionFax;

    if (pcFax && fax) {
        // Every section that an older state could differ in has been saved.
        while (snapshots.size() > 1)
            deleteSnapshot(0);
        current = 0;
        return;
    }

    // Which older states became duplicates of their newer neighbour, and what is copied from the
    // saved state into those that remain.
    std::function<bool(int older, int newer)> isDuplicate;
    quint16 copiedKinds = 0;
    bool copyTable = true;
    const auto state = [this](int index) { return snapshots.at(index).get(); };
    if (pcFax) {
        // With only PC Fax synchronised, an older state matching its newer neighbour in every
        // printer part and share table differed only in the now overwritten PC Fax book; the table
        // is not copied.
        const bool onlyPcFax = (syncedSections & kSectionPrinter) == 0;
        if (onlyPcFax) {
            isDuplicate = [&](int older, int newer) {
                return state(older)->IsEqualFax(state(newer)) && state(older)->IsEqualMail(state(newer))
                       && state(older)->IsEqualServers(state(newer))
                       && state(older)->IsEqualSubComm(state(newer))
                       && shareTables.at(older).IsEqual(&shareTables.at(newer));
            };
            copiedKinds = kPcFaxKinds;
            copyTable = false;
        } else {
            // PC Fax with other printer sections: only fax still tells states apart, and every
            // kind but fax is copied.
            isDuplicate = [&](int older, int newer) { return state(older)->IsEqualFax(state(newer)); };
            copiedKinds = static_cast<quint16>(kKindAll & ~kFaxKinds);
        }
    } else if (fax) {
        // Fax without PC Fax: states equal in the PC Fax book are duplicates, and the printer
        // kinds are copied.
        isDuplicate = [&](int older, int newer) { return state(older)->IsEqualPcFaxBook(state(newer)); };
        copiedKinds = kPrinterKinds;
    } else {
        // Neither PC Fax nor fax: duplicates must match in both, and the printer kinds other than
        // fax are copied.
        isDuplicate = [&](int older, int newer) {
            return state(older)->IsEqualPcFaxBook(state(newer)) && state(older)->IsEqualFax(state(newer));
        };
        copiedKinds = kPrinterKinds & ~kFaxKinds;
    }

    // Walk from the newest older state to the oldest, each compared with the nearest newer
    // state that remains.
    int newer = static_cast<int>(snapshots.size()) - 1;
    // Example: with states 0..3 and state 2 equal to 3, state 2 is erased, newer becomes 2 (the
    // old 3) and state 1 is compared with it; current, the newest, drops with each erasure below
    // it.
    for (int older = newer - 1; older >= 0; --older) {
        if (isDuplicate(older, newer)) {
            deleteSnapshot(older);
            --current;
            --newer;
        } else {
            newer = older;
        }
    }
    const int last = static_cast<int>(snapshots.size()) - 1;
    // Every state but the newest takes over the copied kinds from the saved state, replacing
    // rather than merging.
    for (int index = 0; index < last; ++index) {
        replaceKinds(*snapshots.at(index), saved, copiedKinds);
        if (copyTable)
            shareTables.at(index).CopyFrom(&savedTable);
    }
}

template <class Step> bool CAdrHistory::runStep(Step step)
{
    // Outside a transaction every step fails. A ModelError yields false with openCount unchanged;
    // pending is not restored, so changes the step made before raising remain.
    if (openCount == 0)
        return false;
    try {
        step();
    } catch (ModelError) {
        return false;
    }
    ++openCount;
    return true;
}

bool CAdrHistory::PutFax(const CAdrMemberAioFax* entry)
{
    return runStep([&] { pending->Put(markedCopy(entry).get()); });
}

bool CAdrHistory::PutMail(const CAdrMemberAioEmail* entry)
{
    return runStep([&] { pending->Put(markedCopy(entry).get()); });
}

bool CAdrHistory::PutPcFax(const CAdrMemberPcFax* entry)
{
    return runStep([&] { pending->Put(markedCopy(entry).get()); });
}

bool CAdrHistory::PutFaxGroup(const CAdrGroupAioFax* group)
{
    return runStep([&] { pending->Put(markedCopy(group).get()); });
}

bool CAdrHistory::PutMailGroup(const CAdrGroupAioEmail* group)
{
    return runStep([&] { pending->Put(markedCopy(group).get()); });
}

bool CAdrHistory::PutPcFaxGroup(const CAdrGroupPcFax* group)
{
    return runStep([&] { pending->Put(markedCopy(group).get()); });
}

bool CAdrHistory::PutServer(const CAdrMemberAioServer* server, const CAdrShareData* share)
{
    return runStep([&] { pending->PutServer(markedCopy(server).get(), share); });
}

bool CAdrHistory::ChangeServerId(const CAdrMemberAioServer* server, const CAdrMemberAioServer* oldServer,
                                 const CAdrShareData* share)
{
    return runStep([&] {
        // A null old server raises, so the step fails before anything is stored.
        if (!oldServer)
            throwModelError();
        const auto stored = markedCopy(server);
        const quint16 newId = stored->GetId();
        const quint16 oldId = oldServer->GetId();
        pending->PutServer(stored.get(), share);
        if (oldId == newId)
            return;
        pending->Remove(BookKind::Server, oldId);
        // The old id's table number moves to the new id and the old slot becomes 0; number starts
        // at 0, which the new slot gets if Lookup writes nothing.
        quint16 number = 0;
        pendingTable->Lookup(oldId, number);
        pendingTable->SetAt(newId, number);
        pendingTable->SetAt(oldId, 0);
    });
}

bool CAdrHistory::PutSubComm(const CAdrSubComm* subComm)
{
    return runStep([&] { pending->SetSubComm(subComm); });
}

bool CAdrHistory::Delete(BookKind kind, quint16 id)
{
    if (openCount == 0)
        return false;
    if (kind == BookKind::Server) {
        // The sharing record comes from the committed current state, not pending; with no current
        // state a server delete fails.
        const CAdrData* state = GetCurrent();
        if (!state)
            return false;
        const CAdrShareData* record = state->shareDataMap().Lookup(id);
        if (record && record->serverId != 0 && record->shareActive) {
            // Without a prompt the answer is No. Cancel returns false before any step runs; No
            // passes the record's number to addExtra on the pending table.
            const SharingAnswer answer =
                m_prompt ? m_prompt->askCancelSharing(record->folder, record->shareName) : SharingAnswer::No;
            if (answer == SharingAnswer::Cancel)
                return false;
            if (answer == SharingAnswer::No)
                pendingTable->addExtra(record->number);
        }
    }
    return runStep([&] {
        switch (kind) {
        case BookKind::Fax:
            // An entry is first dropped from every group of its book, so no group keeps the
            // removed id.
            dropMemberFromGroups(*pending, pending->faxGroupMap(), id);
            break;
        case BookKind::Mail:
            dropMemberFromGroups(*pending, pending->mailGroupMap(), id);
            break;
        case BookKind::PcFax:
            dropMemberFromGroups(*pending, pending->pcFaxGroupMap(), id);
            break;
        case BookKind::FaxGroup:
            // Deleting a group marks its entries changed; an id with no group held marks nothing.
            markMembers(*pending, pending->faxEntryMap(), pending->faxGroupMap().Lookup(id));
            break;
        case BookKind::MailGroup:
            markMembers(*pending, pending->mailEntryMap(), pending->mailGroupMap().Lookup(id));
            break;
        case BookKind::PcFaxGroup:
            markMembers(*pending, pending->pcFaxEntryMap(), pending->pcFaxGroupMap().Lookup(id));
            break;
        case BookKind::Server:
        case BookKind::SubComm:
            break;
        }
        pending->Remove(kind, id);
    });
}

bool CAdrHistory::ReplaceSections(const CAdrData* source, quint16 sections, ReplaceMode mode)
{
    return runStep([&] {
        // A null source raises in CopyFrom and the step fails; MarkChanged needs a current state
        // to compare with, so without one no marks are set.
        pending->CopyFrom(source, kindsOfSections(sections));
        if (mode == ReplaceMode::MarkChanged && GetCurrent())
            pending->MarkChanged(GetCurrent());
        else if (mode == ReplaceMode::ClearChanged)
            pending->ClearChanged(sections);
    });
}

bool CAdrHistory::ClearAndReplaceSections(const CAdrData* source, quint16 sections, ReplaceMode mode)
{
    // Checked here because the clear runs outside runStep: a replace that then failed would leave
    // pending emptied.
    if (openCount == 0 || !source)
        return false;
    pending->Clear(clearedKindsOfSections(sections));
    return ReplaceSections(source, sections, mode);
}

bool CAdrHistory::SyncSections(const CAdrData* source, quint16 sections)
{
    if (!ClearAndReplaceSections(source, sections, ReplaceMode::ClearChanged))
        return false;
    // Set only after success; a second sync in the same transaction overwrites the earlier
    // sections.
    syncSections = sections;
    return true;
}

template <class Item> bool CAdrHistory::assignId(Item* item, bool fromLargest)
{
    // Ids come from pending, so items already put in this transaction hold theirs; an open
    // transaction is required.
    if (!pending || !item)
        return false;
    const BookKind kind = item->kind();
    const quint16 id = pending->NextFreeId(fromLargest, kind);
    if (!isIdInRange(id, maxIdOfKind(kind)))
        return false;
    item->SetId(id);
    return true;
}

bool CAdrHistory::AssignNewId(CAdrMemberAioFax* item, bool fromLargest)
{
    return assignId(item, fromLargest);
}

bool CAdrHistory::AssignNewId(CAdrMemberAioEmail* item, bool fromLargest)
{
    return assignId(item, fromLargest);
}

bool CAdrHistory::AssignNewId(CAdrMemberAioServer* item, bool fromLargest)
{
    return assignId(item, fromLargest);
}

bool CAdrHistory::AssignNewId(CAdrMemberPcFax* item)
{
    return assignId(item, false);
}

bool CAdrHistory::AssignNewId(CAdrGroupAioFax* item, bool fromLargest)
{
    return assignId(item, fromLargest);
}

bool CAdrHistory::AssignNewId(CAdrGroupAioEmail* item, bool fromLargest)
{
    return assignId(item, fromLargest);
}

bool CAdrHistory::AssignNewId(CAdrGroupPcFax* item)
{
    return assignId(item, false);
}

void CAdrHistory::SetShareRecords(const CAdrShareArray& list)
{
    // No snapshot holds this list: undo and redo leave it alone and only Reset clears it.
    shareRecords = list;
}

void CAdrHistory::CopyShareRecords(CAdrShareArray& list) const
{
    list = shareRecords;
}

bool CAdrHistory::RenumberShareRecords(CAdrData* data)
{
    if (!pendingTable || !data)
        return false;
    quint16 number = 0;
    // Non-null records are numbered from 1 in list order: [A, null, B] gives A 1 and B 2.
    for (auto& record : shareRecords) {
        if (record)
            record->number = ++number;
    }
    for (quint16 id = 1; id <= CAdrMemberAioServer::kMaxId; ++id) {
        const CAdrMemberAioServer* server = data->serverEntryMap().Lookup(id);
        if (!server)
            continue;
        const CAdrShareData* match = nullptr;
        // A record matches only on the server's id plus equal share name, path, login name and
        // password; the first match wins.
        for (const auto& record : shareRecords) {
            if (record && record->serverId == id && record->shareName == server->getShareName()
                && record->path == server->getPath() && record->loginName == server->getLoginName()
                && record->loginPassword == server->getLoginPassword()) {
                match = &*record;
                break;
            }
        }
        // An unmatched server gets table number 0 and is put back with no sharing record.
        pendingTable->SetAt(id, match ? match->number : 0);
        // The server is copied first so the argument does not point into the entry PutServer
        // replaces.
        const CAdrMemberAioServer stored(*server);
        data->PutServer(&stored, match);
    }
    return true;
}

/*
 * Keeps the address book's entries, groups, server sharing records and subject/body in id maps,
 * one per kind, whose items are held by shared pointers. Items are not changed in place: Put
 * stores a copy, and change marking stores a marked copy, so an item shared with another book
 * keeps its state. CopyFrom merges chosen kinds from another book and takes whole tables when the
 * target map is empty. Equality checks and change marking skip the item walk when both maps share
 * a table. Free-id queries either search upward for the first gap or downward past the largest id
 * in use.
 */
#include "model/AdrData.h"

#include "model/ModelError.h"

namespace
{
// The item is copied before storing, so the caller keeps ownership and later changes to it do not
// reach the map; a null item throws.
template <class T> void putCopy(CAdrMap<T>& map, const T* item)
{
    if (!item)
        throwModelError();
    auto copy = std::make_shared<T>();
    copy->CopyFrom(item); // refuses an id out of range before anything is stored
    const quint16 id = copy->GetId();
    map.SetAt(id, std::move(copy));
}

template <class T> int getCopy(const CAdrMap<T>& map, quint16 id, T* out)
{
    // Returns kAdrNullArgument or kAdrNotFound without touching out, and kAdrOk after copying the
    // held item.
    if (!out)
        return kAdrNullArgument;
    const T* held = map.Lookup(id);
    if (!held)
        return kAdrNotFound;
    out->CopyFrom(held);
    return kAdrOk;
}

// Stores every item of source into target; an empty target simply shares the source's table.
template <class T> void copyItems(CAdrMap<T>& target, const CAdrMap<T>& source)
{
    if (target.isEmpty()) {
        target = source;
        return;
    }
    // Ids run from 1 to below idLimit. The source's item objects are shared, not copied, and
    // target items whose ids the source lacks stay.
    for (quint16 id = 1; id < source.idLimit(); ++id) {
        if (auto item = source.lookupShared(id))
            target.SetAt(id, std::move(item));
    }
}

template <class T> bool sameItems(const CAdrMap<T>& mine, const CAdrMap<T>& theirs, quint16 maxId)
{
    // Maps that share one table are equal without comparing items.
    if (mine.sharesTableWith(theirs))
        return true;
    // A ModelError raised while comparing counts as a difference rather than reaching the caller.
    try {
        for (quint16 id = 1; id <= maxId; ++id) {
            const T* here = mine.Lookup(id);
            const T* there = theirs.Lookup(id);
            // An id held on only one side is a difference, for example id 4 present here and
            // missing there.
            if ((here == nullptr) != (there == nullptr))
                return false;
            if (here && !here->IsEqual(there))
                return false;
        }
    } catch (ModelError) {
        return false;
    }
    return true;
}

// A copy of item with the given change mark.
template <class T> std::shared_ptr<T> withMark(const T& item, qint32 mark)
{
    // The mark goes on a fresh copy, so an item shared with another book keeps its own mark.
    auto copy = std::make_shared<T>(item);
    copy->setChanged(mark);
    return copy;
}

template <class T> void markDiffering(CAdrMap<T>& map, const CAdrMap<T>& reference, quint16 maxId)
{
    if (map.sharesTableWith(reference))
        return;
    for (quint16 id = 1; id <= maxId; ++id) {
        const T* here = map.Lookup(id);
        const T* there = reference.Lookup(id);
        // Items new here or changed against reference get mark 1; ids held only by reference are
        // neither marked nor removed.
        if (here && (!there || !here->IsEqual(there)))
            map.SetAt(id, withMark(*here, 1));
    }
}

template <class T> void clearMarks(CAdrMap<T>& map, quint16 maxId)
{
    for (quint16 id = 1; id <= maxId; ++id) {
        const T* here = map.Lookup(id);
        // Only items with a nonzero mark are replaced, so unmarked items stay shared.
        if (here && here->getChanged() != 0)
            map.SetAt(id, withMark(*here, 0));
    }
}

template <class T> quint16 nextFreeId(const CAdrMap<T>& map, bool fromLargest, quint16 maxId)
{
    // Upward search gives the lowest unused id: 3 when ids 1, 2 and 5 are used.
    if (!fromLargest) {
        for (quint16 id = 1; id <= maxId; ++id) {
            if (!map.Lookup(id))
                return id;
        }
        return kNoFreeId;
    }
    // Downward search gives one past the largest used id and ignores gaps below it. With ids 1, 2
    // and 5 used it gives 6; with maxId used it gives kNoFreeId; with no id used it gives 1.
    for (quint16 id = maxId; id >= 1; --id) {
        if (map.Lookup(id))
            return id == maxId ? kNoFreeId : static_cast<quint16>(id + 1);
    }
    return 1;
}

template <class T> int countFreeIds(const CAdrMap<T>& map, bool fromLargest, quint16 maxId)
{
    // Upward, every unused id counts: maxId minus the number of items held.
    if (!fromLargest)
        return maxId - map.getCount();
    // Downward, only ids above the largest used one count: with maxId 100 and 95 the largest used
    // id, the count is 5.
    for (quint16 id = maxId; id >= 1; --id) {
        if (map.Lookup(id))
            return maxId - id;
    }
    // An empty map leaves every id free.
    return maxId;
}
// Calls visit with the map that holds the entry or group kind; fallback for any other code.
template <class Result, class Visit>
Result visitMapOfKind(const CAdrData& data, BookKind kind, Result fallback, Visit visit)
{
    // SubComm has no map, so it gives fallback.
    switch (kind) {
    case BookKind::Fax:
        return visit(data.faxEntryMap());
    case BookKind::Mail:
        return visit(data.mailEntryMap());
    case BookKind::Server:
        return visit(data.serverEntryMap());
    case BookKind::PcFax:
        return visit(data.pcFaxEntryMap());
    case BookKind::FaxGroup:
        return visit(data.faxGroupMap());
    case BookKind::MailGroup:
        return visit(data.mailGroupMap());
    case BookKind::PcFaxGroup:
        return visit(data.pcFaxGroupMap());
    case BookKind::SubComm:
        break;
    }
    return fallback;
}
} // namespace

void CAdrData::Put(const CAdrMemberAioFax* item)
{
    putCopy(faxEntries, item);
}

void CAdrData::Put(const CAdrMemberAioEmail* item)
{
    putCopy(mailEntries, item);
}

void CAdrData::Put(const CAdrMemberPcFax* item)
{
    putCopy(pcFaxEntries, item);
}

void CAdrData::Put(const CAdrGroupAioFax* item)
{
    putCopy(faxGroups, item);
}

void CAdrData::Put(const CAdrGroupAioEmail* item)
{
    putCopy(mailGroups, item);
}

void CAdrData::Put(const CAdrGroupPcFax* item)
{
    putCopy(pcFaxGroups, item);
}

void CAdrData::PutServer(const CAdrMemberAioServer* server, const CAdrShareData* share)
{
    putCopy(serverEntries, server);
    // putCopy has already thrown for a null server, so its id can be read here.
    const quint16 id = server->GetId();
    // A sharing record is kept only when one is given and linked to a server (serverId not 0). It
    // is stored under the server's id, with serverId rewritten to that id. Otherwise any record
    // held for that id is dropped.
    if (share && share->serverId != 0) {
        auto record = std::make_shared<CAdrShareData>(*share);
        record->serverId = id;
        shareData.SetAt(id, std::move(record));
    } else {
        shareData.removeKey(id);
    }
}

int CAdrData::Get(quint16 id, CAdrMemberAioFax* out) const
{
    return getCopy(faxEntries, id, out);
}

int CAdrData::Get(quint16 id, CAdrMemberAioEmail* out) const
{
    return getCopy(mailEntries, id, out);
}

int CAdrData::Get(quint16 id, CAdrMemberPcFax* out) const
{
    return getCopy(pcFaxEntries, id, out);
}

int CAdrData::Get(quint16 id, CAdrGroupAioFax* out) const
{
    return getCopy(faxGroups, id, out);
}

int CAdrData::Get(quint16 id, CAdrGroupAioEmail* out) const
{
    return getCopy(mailGroups, id, out);
}

int CAdrData::Get(quint16 id, CAdrGroupPcFax* out) const
{
    return getCopy(pcFaxGroups, id, out);
}

int CAdrData::GetServer(quint16 id, CAdrMemberAioServer* out, CAdrShareData* share) const
{
    const int result = getCopy(serverEntries, id, out);
    // share is written only when the server exists and a sharing record is held for it; otherwise
    // share keeps what it had.
    if (result == kAdrOk && share) {
        if (const CAdrShareData* record = shareData.Lookup(id))
            *share = *record;
    }
    return result;
}

void CAdrData::Remove(BookKind kind, quint16 id)
{
    switch (kind) {
    case BookKind::Fax:
        faxEntries.removeKey(id);
        break;
    case BookKind::Mail:
        mailEntries.removeKey(id);
        break;
    case BookKind::Server:
        serverEntries.removeKey(id);
        // Removing a server also removes its sharing record.
        shareData.removeKey(id);
        break;
    case BookKind::PcFax:
        pcFaxEntries.removeKey(id);
        break;
    case BookKind::FaxGroup:
        faxGroups.removeKey(id);
        break;
    case BookKind::MailGroup:
        mailGroups.removeKey(id);
        break;
    case BookKind::PcFaxGroup:
        pcFaxGroups.removeKey(id);
        break;
    case BookKind::SubComm:
        break;
    }
}

// kinds is a bit set, and kKindSubComm clears nothing here, so subject and body always stay.
void CAdrData::Clear(quint16 kinds)
{
    if (kinds & kKindFax)
        faxEntries.removeAll();
    if (kinds & kKindMail)
        mailEntries.removeAll();
    if (kinds & kKindServer) {
        serverEntries.removeAll();
        shareData.removeAll();
    }
    if (kinds & kKindPcFax)
        pcFaxEntries.removeAll();
    if (kinds & kKindFaxGroup)
        faxGroups.removeAll();
    if (kinds & kKindMailGroup)
        mailGroups.removeAll();
    if (kinds & kKindPcFaxGroup)
        pcFaxGroups.removeAll();
}

void CAdrData::GetSubComm(CAdrSubComm* out) const
{
    // A null pointer throws instead of returning a code as Get does.
    if (!out)
        throwModelError();
    *out = subComm;
}

void CAdrData::SetSubComm(const CAdrSubComm* in)
{
    if (!in)
        throwModelError();
    subComm = *in;
}

void CAdrData::CopyFrom(const CAdrData* source, quint16 kinds)
{
    if (!source)
        throwModelError();
    // Copying a book into itself is skipped, since it would change nothing.
    if (source == this)
        return;
    if (kinds & kKindFax)
        copyItems(faxEntries, source->faxEntries);
    if (kinds & kKindMail)
        copyItems(mailEntries, source->mailEntries);
    if (kinds & kKindServer) {
        // A sharing record is only ever held beside its server, under the server's id, so the
        // source's records travel with its servers and replace or drop the ones held here.
        if (serverEntries.isEmpty()) {
            serverEntries = source->serverEntries;
            shareData = source->shareData;
        } else {
            // Servers held here whose ids the source lacks keep their own sharing records.
            for (quint16 id = 1; id <= CAdrMemberAioServer::kMaxId; ++id) {
                if (auto server = source->serverEntries.lookupShared(id)) {
                    serverEntries.SetAt(id, std::move(server));
                    shareData.SetAt(id, source->shareData.lookupShared(id));
                }
            }
        }
    }
    if (kinds & kKindPcFax)
        copyItems(pcFaxEntries, source->pcFaxEntries);
    if (kinds & kKindSubComm)
        subComm = source->subComm;
    if (kinds & kKindFaxGroup)
        copyItems(faxGroups, source->faxGroups);
    if (kinds & kKindMailGroup)
        copyItems(mailGroups, source->mailGroups);
    if (kinds & kKindPcFaxGroup)
        copyItems(pcFaxGroups, source->pcFaxGroups);
}

bool CAdrData::IsEqualPcFaxBook(const CAdrData* other) const
{
    // A section is equal only when both its entries and its groups match; a null other is never
    // equal.
    return other && sameItems(pcFaxEntries, other->pcFaxEntries, CAdrMemberPcFax::kMaxId)
           && sameItems(pcFaxGroups, other->pcFaxGroups, CAdrGroupPcFax::kMaxId);
}

bool CAdrData::IsEqualFax(const CAdrData* other) const
{
    return other && sameItems(faxEntries, other->faxEntries, CAdrMemberAioFax::kMaxId)
           && sameItems(faxGroups, other->faxGroups, CAdrGroupAioFax::kMaxId);
}

bool CAdrData::IsEqualMail(const CAdrData* other) const
{
    return other && sameItems(mailEntries, other->mailEntries, CAdrMemberAioEmail::kMaxId)
           && sameItems(mailGroups, other->mailGroups, CAdrGroupAioEmail::kMaxId);
}

bool CAdrData::IsEqualServers(const CAdrData* other) const
{
    // Only the server entries are compared, not their sharing records.
    return other && sameItems(serverEntries, other->serverEntries, CAdrMemberAioServer::kMaxId);
}

bool CAdrData::IsEqualSubComm(const CAdrData* other) const
{
    return other && subComm.IsEqual(&other->subComm);
}

quint16 CAdrData::NextFreeId(bool fromLargest, BookKind kind) const
{
    const quint16 maxId = maxIdOfKind(kind);
    // SubComm has no map and answers kNoFreeId here, and CountFreeIds answers 0 for it.
    return visitMapOfKind(*this, kind, kNoFreeId,
                          [=](const auto& map) { return nextFreeId(map, fromLargest, maxId); });
}

int CAdrData::CountFreeIds(bool fromLargest, BookKind kind) const
{
    const quint16 maxId = maxIdOfKind(kind);
    return visitMapOfKind(*this, kind, 0,
                          [=](const auto& map) { return countFreeIds(map, fromLargest, maxId); });
}

void CAdrData::MarkChanged(const CAdrData* reference)
{
    if (!reference)
        throwModelError();
    // Each map is compared with the reference's map over its kind's whole id range.
    markDiffering(faxEntries, reference->faxEntries, CAdrMemberAioFax::kMaxId);
    markDiffering(mailEntries, reference->mailEntries, CAdrMemberAioEmail::kMaxId);
    markDiffering(pcFaxEntries, reference->pcFaxEntries, CAdrMemberPcFax::kMaxId);
    markDiffering(faxGroups, reference->faxGroups, CAdrGroupAioFax::kMaxId);
    markDiffering(mailGroups, reference->mailGroups, CAdrGroupAioEmail::kMaxId);
    markDiffering(pcFaxGroups, reference->pcFaxGroups, CAdrGroupPcFax::kMaxId);
    // Servers are walked by hand because a changed server must also lose its sharing record, which
    // markDiffering would not drop.
    if (serverEntries.sharesTableWith(reference->serverEntries))
        return;
    // A server marked this way is stored back without its sharing record.
    for (quint16 id = 1; id <= CAdrMemberAioServer::kMaxId; ++id) {
        const CAdrMemberAioServer* server = serverEntries.Lookup(id);
        const CAdrMemberAioServer* there = reference->serverEntries.Lookup(id);
        if (server && (!there || !server->IsEqual(there))) {
            serverEntries.SetAt(id, withMark(*server, 1));
            shareData.removeKey(id);
        }
    }
}

// sections holds section bits rather than kind bits, and each section clears its entries and
// groups together.
void CAdrData::ClearChanged(quint16 sections)
{
    if (sections & kSectionFax) {
        clearMarks(faxEntries, CAdrMemberAioFax::kMaxId);
        clearMarks(faxGroups, CAdrGroupAioFax::kMaxId);
    }
    if (sections & kSectionMail) {
        clearMarks(mailEntries, CAdrMemberAioEmail::kMaxId);
        clearMarks(mailGroups, CAdrGroupAioEmail::kMaxId);
    }
    if (sections & kSectionServers)
        clearMarks(serverEntries, CAdrMemberAioServer::kMaxId); // the sharing records stay
    if (sections & kSectionPcFax) {
        clearMarks(pcFaxEntries, CAdrMemberPcFax::kMaxId);
        clearMarks(pcFaxGroups, CAdrGroupPcFax::kMaxId);
    }
}

qint32 CAdrData::changedMarkOf(BookKind kind, quint16 id) const
{
    // An id that is not held, or the SubComm kind, gives mark 0, the same as an unmarked item.
    const auto markOf = [id](const auto& map) {
        const auto* item = map.Lookup(id);
        return item ? item->getChanged() : 0;
    };
    switch (kind) {
    case BookKind::Fax:
        return markOf(faxEntries);
    case BookKind::Mail:
        return markOf(mailEntries);
    case BookKind::Server:
        return markOf(serverEntries);
    case BookKind::PcFax:
        return markOf(pcFaxEntries);
    case BookKind::FaxGroup:
        return markOf(faxGroups);
    case BookKind::MailGroup:
        return markOf(mailGroups);
    case BookKind::PcFaxGroup:
        return markOf(pcFaxGroups);
    case BookKind::SubComm:
        break;
    }
    return 0;
}

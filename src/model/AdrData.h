#pragma once

#include "model/AdrGroupAioEmail.h"
#include "model/AdrGroupAioFax.h"
#include "model/AdrGroupPcFax.h"
#include "model/AdrMap.h"
#include "model/AdrMemberAioEmail.h"
#include "model/AdrMemberAioFax.h"
#include "model/AdrMemberAioServer.h"
#include "model/AdrMemberPcFax.h"
#include "model/AdrShareData.h"
#include "model/AdrSubComm.h"
#include "model/KindCodes.h"

// Results of the lookups.
constexpr int kAdrOk = 0;
constexpr int kAdrNullArgument = 2;
constexpr int kAdrNotFound = 4;

// One complete state of both address books: the printer's entries, groups, subject and body,
// the sharing records of its server entries, and the PC Fax book. Every item is held under its
// own id; lookups are by kind and id.
//
// Copies made with CopyFrom share the unchanged items of their source, so a container is cheap to
// copy; every change replaces items and never alters one another container can see.
class CAdrData
{
public:
    CAdrData() = default;
    CAdrData(const CAdrData&) = delete;
    CAdrData& operator=(const CAdrData&) = delete;

    // Store a copy of the item under its id, replacing what was held there; the copy keeps the
    // item's change mark. A null item or one with an id out of range raises the model error.
    void Put(const CAdrMemberAioFax* item);
    void Put(const CAdrMemberAioEmail* item);
    void Put(const CAdrMemberPcFax* item);
    void Put(const CAdrGroupAioFax* item);
    void Put(const CAdrGroupAioEmail* item);
    void Put(const CAdrGroupPcFax* item);
    // Stores the server as Put does; a share that belongs to a server (serverId not 0) replaces
    // the sharing record under the server's id, with serverId set to it; otherwise that record
    // is dropped.
    void PutServer(const CAdrMemberAioServer* server, const CAdrShareData* share);

    // Copy the item held under id into out: kAdrOk, kAdrNullArgument or kAdrNotFound.
    int Get(quint16 id, CAdrMemberAioFax* out) const;
    int Get(quint16 id, CAdrMemberAioEmail* out) const;
    int Get(quint16 id, CAdrMemberPcFax* out) const;
    int Get(quint16 id, CAdrGroupAioFax* out) const;
    int Get(quint16 id, CAdrGroupAioEmail* out) const;
    int Get(quint16 id, CAdrGroupPcFax* out) const;
    // As Get; the sharing record too, when share is given and one is held.
    int GetServer(quint16 id, CAdrMemberAioServer* out, CAdrShareData* share) const;

    // Deletes the item of the kind held under id (servers with their sharing record); an absent
    // id is no error. Groups are not touched: keeping them consistent is the history's job.
    void Remove(BookKind kind, quint16 id);
    // Deletes every item of the entry and group kinds in the bit set (servers with their sharing
    // records).
    void Clear(quint16 kinds);

    void GetSubComm(CAdrSubComm* out) const;
    void SetSubComm(const CAdrSubComm* in);

    // For every kind in the bit set, stores every item the source holds; items whose id the
    // source does not hold stay. Servers go with their sharing records; 0x0010 copies subject
    // and body. A null source raises the model error.
    void CopyFrom(const CAdrData* source, quint16 kinds);

    // Section comparisons by the kinds' IsEqual; change marks and sharing records take no part.
    bool IsEqualPcFaxBook(const CAdrData* other) const;
    bool IsEqualFax(const CAdrData* other) const;
    bool IsEqualMail(const CAdrData* other) const;
    bool IsEqualServers(const CAdrData* other) const;
    bool IsEqualSubComm(const CAdrData* other) const;

    // The id a new item of the kind gets: the smallest free one, or the one above the largest
    // held (1 when none is held). kNoFreeId when there is none.
    quint16 NextFreeId(bool fromLargest, BookKind kind) const;
    // How many ids NextFreeId can still hand out in the same mode.
    int CountFreeIds(bool fromLargest, BookKind kind) const;

    // The change mark of the entry or group of the kind held under id; 0 when none is held.
    qint32 changedMarkOf(BookKind kind, quint16 id) const;
    // Sets the change mark of every item that the reference lacks or holds differently.
    void MarkChanged(const CAdrData* reference);
    // Clears the change marks of the items of the sections.
    void ClearChanged(quint16 sections);

    // Read access for views and converters; items are never changed in place.
    const CAdrMap<CAdrMemberAioFax>& faxEntryMap() const { return faxEntries; }
    const CAdrMap<CAdrMemberAioEmail>& mailEntryMap() const { return mailEntries; }
    const CAdrMap<CAdrMemberAioServer>& serverEntryMap() const { return serverEntries; }
    const CAdrMap<CAdrMemberPcFax>& pcFaxEntryMap() const { return pcFaxEntries; }
    const CAdrMap<CAdrGroupAioFax>& faxGroupMap() const { return faxGroups; }
    const CAdrMap<CAdrGroupAioEmail>& mailGroupMap() const { return mailGroups; }
    const CAdrMap<CAdrGroupPcFax>& pcFaxGroupMap() const { return pcFaxGroups; }
    const CAdrMap<CAdrShareData>& shareDataMap() const { return shareData; }
    const CAdrSubComm& subjectAndBody() const { return subComm; }

private:
    CAdrMap<CAdrMemberAioFax> faxEntries;
    CAdrMap<CAdrMemberAioEmail> mailEntries;
    CAdrMap<CAdrMemberAioServer> serverEntries;
    CAdrMap<CAdrMemberPcFax> pcFaxEntries;
    CAdrMap<CAdrGroupAioFax> faxGroups;
    CAdrMap<CAdrGroupAioEmail> mailGroups;
    CAdrMap<CAdrGroupPcFax> pcFaxGroups;
    CAdrSubComm subComm;
    CAdrMap<CAdrShareData> shareData;
};

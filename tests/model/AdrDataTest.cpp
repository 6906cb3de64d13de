/*
 * Checks CAdrData, which keeps separate id-keyed maps for fax, mail, server and PC Fax entries and
 * their groups, plus sharing records tied to servers and one subject and body. Items go in as
 * copies through Put or PutServer. They come back out through Get and map lookups, and leave
 * through Remove, Clear and CopyFrom, the last two limited by a bit set of kinds. The section
 * comparisons, NextFreeId, CountFreeIds, and change marks set by MarkChanged against a reference
 * and cleared by ClearChanged are tried on empty stores and stores filled by fillFullBooks. Checks
 * on CAdrShareData comparison and CTblMap follow.
 */
#include "model/AdrData.h"
#include "model/ModelError.h"
#include "model/TblMap.h"
#include "support/FullBooks.h"

#include <gtest/gtest.h>

namespace
{
// Builds a numbered fax entry with a fixed number, enough for Put to accept it.
CAdrMemberAioFax makeFax(quint16 id, const QString& name = QStringLiteral("fax"))
{
    CAdrMemberAioFax fax;
    fax.SetId(id);
    fax.SetName(name);
    fax.setPhoneNumber(QStringLiteral("100"));
    return fax;
}

CAdrMemberAioServer makeServer(quint16 id)
{
    CAdrMemberAioServer server;
    server.SetId(id);
    server.SetName(QStringLiteral("server"));
    server.setShareName(QStringLiteral("SCAN"));
    return server;
}

// The record's serverId is whatever the caller passes; PutServer renumbers it to the server's id.
CAdrShareData makeShare(quint16 serverId)
{
    CAdrShareData share;
    share.serverId = serverId;
    share.folder = QStringLiteral("/home/user/scans");
    share.shareName = QStringLiteral("SCAN_ABCDEFGH$");
    share.shareActive = 1;
    return share;
}

TEST(AdrDataTest, PutReplacesTheItemUnderItsIdAndKeepsTheMark)
{
    CAdrData data;
    CAdrMemberAioFax fax = makeFax(5, QStringLiteral("first"));
    // The first item carries a change mark; the replacement carries none.
    fax.setChanged(1);
    data.Put(&fax);
    const CAdrMemberAioFax replacement = makeFax(5, QStringLiteral("second"));
    data.Put(&replacement);
    EXPECT_EQ(1, data.faxEntryMap().getCount());

    CAdrMemberAioFax out;
    ASSERT_EQ(kAdrOk, data.Get(5, &out));
    EXPECT_EQ(QStringLiteral("second"), out.GetName());
    // The stored mark is the replacement's own 0; Put does not carry the earlier 1 over.
    EXPECT_EQ(0, out.getChanged());
    EXPECT_EQ(kAdrNotFound, data.Get(6, &out));
    // Get reports a null output pointer with a result code, whereas Put throws for null input.
    EXPECT_EQ(kAdrNullArgument, data.Get(5, static_cast<CAdrMemberAioFax*>(nullptr)));
}

TEST(AdrDataTest, PutRefusesNullAndUnnumberedItems)
{
    CAdrData data;
    // Put throws ModelError both for a null pointer and for a default-built entry whose id was
    // never set, and stores nothing.
    EXPECT_THROW(data.Put(static_cast<const CAdrMemberPcFax*>(nullptr)), ModelError);
    const CAdrMemberPcFax unnumbered;
    EXPECT_THROW(data.Put(&unnumbered), ModelError);
    EXPECT_TRUE(data.pcFaxEntryMap().isEmpty());
}

TEST(AdrDataTest, StoredItemsAreCopies)
{
    CAdrData data;
    CAdrMemberAioFax fax = makeFax(1);
    data.Put(&fax);
    fax.SetName(QStringLiteral("changed afterwards"));
    // Put copies the item, so editing the caller's object afterwards leaves the stored one as it
    // was.
    EXPECT_EQ(QStringLiteral("fax"), data.faxEntryMap().Lookup(1)->GetName());
}

TEST(AdrDataTest, ServerKeepsItsSharingRecordUnderItsOwnId)
{
    CAdrData data;
    const CAdrMemberAioServer server = makeServer(3);
    const CAdrShareData share = makeShare(9); // belongs to a server; renumbered to the entry's id
    data.PutServer(&server, &share);

    CAdrMemberAioServer out;
    CAdrShareData outShare;
    ASSERT_EQ(kAdrOk, data.GetServer(3, &out, &outShare));
    // The record is stored under the server's id 3, replacing the 9 it came with.
    EXPECT_EQ(3, outShare.serverId);
    EXPECT_EQ(share.folder, outShare.folder);

    // A record that belongs to no server drops the one held.
    const CAdrShareData orphan;
    data.PutServer(&server, &orphan);
    EXPECT_EQ(nullptr, data.shareDataMap().Lookup(3));

    data.PutServer(&server, &share);
    // Removing the server also removes its sharing record.
    data.Remove(BookKind::Server, 3);
    EXPECT_EQ(nullptr, data.serverEntryMap().Lookup(3));
    EXPECT_EQ(nullptr, data.shareDataMap().Lookup(3));
}

TEST(AdrDataTest, RemovingAnEntryLeavesTheGroupsAlone)
{
    CAdrData data;
    const CAdrMemberAioFax fax = makeFax(5);
    data.Put(&fax);
    CAdrGroupAioFax group;
    group.SetId(1);
    group.AddMember(5);
    data.Put(&group);
    // Removing entry 5 does not touch group membership, so the group still lists an id that is
    // gone.
    data.Remove(BookKind::Fax, 5);
    data.Remove(BookKind::Fax, 77); // absent: no error
    EXPECT_TRUE(data.faxGroupMap().Lookup(1)->isMember(5));
}

TEST(AdrDataTest, ClearDeletesTheKindsOfTheBitSet)
{
    CAdrData data;
    fillFullBooks(data);
    // fillFullBooks fills every kind to capacity. Only the three kinds in the mask are emptied,
    // and the rest keep their counts, such as 100 mail entries and 6 fax groups.
    data.Clear(kKindFax | kKindServer | kKindPcFaxGroup);
    EXPECT_TRUE(data.faxEntryMap().isEmpty());
    EXPECT_TRUE(data.serverEntryMap().isEmpty());
    EXPECT_TRUE(data.pcFaxGroupMap().isEmpty());
    EXPECT_EQ(100, data.mailEntryMap().getCount());
    EXPECT_EQ(6, data.faxGroupMap().getCount());
}

TEST(AdrDataTest, CopyFromCopiesOnlyTheKindsAskedForAndKeepsOtherIds)
{
    CAdrData source;
    fillFullBooks(source);
    CAdrData target;
    const CAdrMemberAioFax own = makeFax(7, QStringLiteral("own"));
    target.Put(&own);

    // kKindSubComm copies only subject and body: the target's own fax entry stays and no mail
    // arrives.
    target.CopyFrom(&source, kKindSubComm);
    EXPECT_TRUE(target.IsEqualSubComm(&source));
    EXPECT_EQ(1, target.faxEntryMap().getCount());
    EXPECT_TRUE(target.mailEntryMap().isEmpty());

    // Copying kKindFax overwrites matching fax ids and adds the rest, giving 200 entries. Fax
    // groups need their own bit, so the fax section still differs.
    target.CopyFrom(&source, kKindFax);
    EXPECT_TRUE(target.IsEqualFax(&source) == false) << "fax groups were not copied";
    EXPECT_EQ(200, target.faxEntryMap().getCount());
    EXPECT_EQ(source.faxEntryMap().Lookup(7)->GetName(), target.faxEntryMap().Lookup(7)->GetName());

    // A null source throws, while copying a store onto itself is allowed.
    EXPECT_THROW(target.CopyFrom(nullptr, kKindAll), ModelError);
    target.CopyFrom(&target, kKindAll);
}

TEST(AdrDataTest, CopyFromKeepsIdsTheSourceDoesNotHold)
{
    CAdrData source;
    const CAdrMemberAioFax fax1 = makeFax(1, QStringLiteral("from source"));
    source.Put(&fax1);
    CAdrData target;
    const CAdrMemberAioFax fax2 = makeFax(2, QStringLiteral("own"));
    target.Put(&fax2);
    // Ids the source lacks stay, so 1 from the source plus the target's 2 make two entries.
    target.CopyFrom(&source, kKindFax);
    EXPECT_EQ(2, target.faxEntryMap().getCount());
}

TEST(AdrDataTest, CopiedServersBringTheirSharingRecords)
{
    CAdrData source;
    const CAdrMemberAioServer server = makeServer(2);
    const CAdrShareData share = makeShare(2);
    source.PutServer(&server, &share);
    CAdrData target;
    const CAdrMemberAioServer other = makeServer(5);
    // share names server 2 but is renumbered to 5 here, so the target holds records for 5 and 2.
    target.PutServer(&other, &share);
    target.PutServer(&server, &share);
    const CAdrMemberAioServer bare = makeServer(2);
    CAdrData bareSource;
    // With a null record the server is stored without any sharing record.
    bareSource.PutServer(&bare, nullptr);

    // The copied server 2 brings its source's record, here none, so the target's record for 2 goes
    // while server 5's stays.
    target.CopyFrom(&bareSource, kKindServer);
    EXPECT_EQ(nullptr, target.shareDataMap().Lookup(2)) << "the copied server came without a record";
    EXPECT_NE(nullptr, target.shareDataMap().Lookup(5));
    target.CopyFrom(&source, kKindServer);
    EXPECT_NE(nullptr, target.shareDataMap().Lookup(2));
}

TEST(AdrDataTest, ACopyIsIndependentOfItsSource)
{
    CAdrData source;
    fillFullBooks(source);
    CAdrData copy;
    copy.CopyFrom(&source, kKindAll);
    const CAdrMemberAioFax fax = makeFax(1, QStringLiteral("changed in the copy"));
    copy.Put(&fax);
    // Edits to the copy stay there, so only the fax and PC Fax sections differ afterwards.
    copy.Remove(BookKind::PcFax, 10);
    EXPECT_NE(QStringLiteral("changed in the copy"), source.faxEntryMap().Lookup(1)->GetName());
    EXPECT_NE(nullptr, source.pcFaxEntryMap().Lookup(10));
    EXPECT_FALSE(copy.IsEqualFax(&source));
    EXPECT_FALSE(copy.IsEqualPcFaxBook(&source));
    EXPECT_TRUE(copy.IsEqualMail(&source));
}

TEST(AdrDataTest, SectionComparisonsIgnoreChangeMarksAndSharingRecords)
{
    CAdrData first;
    fillFullBooks(first);
    CAdrData second;
    fillFullBooks(second); // the same content, built separately
    CAdrData reference;
    // Against an empty reference every item differs, so every item in second gets marked.
    second.MarkChanged(&reference); // everything marked
    const CAdrMemberAioServer server(*second.serverEntryMap().Lookup(1));
    const CAdrShareData share = makeShare(1);
    // Gives second a sharing record that first lacks; the comparisons below still report equal.
    second.PutServer(&server, &share);

    EXPECT_TRUE(first.IsEqualPcFaxBook(&second));
    EXPECT_TRUE(first.IsEqualFax(&second));
    EXPECT_TRUE(first.IsEqualMail(&second));
    EXPECT_TRUE(first.IsEqualServers(&second));
    EXPECT_TRUE(first.IsEqualSubComm(&second));
    // A null store compares unequal rather than throwing.
    EXPECT_FALSE(first.IsEqualFax(nullptr));
}

TEST(AdrDataTest, ASectionDiffersWhenOneSideLacksAnItem)
{
    struct Case
    {
        const char* what;
        BookKind kind;
        quint16 id;
        // A member-function pointer lets one loop call the comparison for the removed item's
        // section.
        bool (CAdrData::*compare)(const CAdrData*) const;
    };
    const Case cases[] = {
        {"fax entry", BookKind::Fax, 200, &CAdrData::IsEqualFax},
        {"fax group", BookKind::FaxGroup, 6, &CAdrData::IsEqualFax},
        {"mail entry", BookKind::Mail, 1, &CAdrData::IsEqualMail},
        {"mail group", BookKind::MailGroup, 10, &CAdrData::IsEqualMail},
        {"server", BookKind::Server, 32, &CAdrData::IsEqualServers},
        {"PC Fax entry", BookKind::PcFax, 500, &CAdrData::IsEqualPcFaxBook},
        {"PC Fax group", BookKind::PcFaxGroup, 1, &CAdrData::IsEqualPcFaxBook},
    };
    CAdrData full;
    fillFullBooks(full);
    // Each case starts from a fresh full copy and removes one item; comparing both ways shows a
    // missing item counts on either side.
    for (const Case& c : cases) {
        CAdrData partial;
        partial.CopyFrom(&full, kKindAll);
        partial.Remove(c.kind, c.id);
        EXPECT_FALSE((partial.*c.compare)(&full)) << c.what;
        EXPECT_FALSE((full.*c.compare)(&partial)) << c.what;
    }
}

TEST(AdrDataTest, NextFreeIdAndCountFreeIdsInBothModes)
{
    CAdrData data;
    for (const quint16 id : {quint16(1), quint16(2), quint16(5)}) {
        const CAdrMemberAioFax fax = makeFax(id);
        data.Put(&fax);
    }
    // The false mode returns the lowest gap, so ids 1, 2 and 5 give 3; the true mode returns one
    // past the largest, 6.
    EXPECT_EQ(3, data.NextFreeId(false, BookKind::Fax));
    EXPECT_EQ(6, data.NextFreeId(true, BookKind::Fax));
    // The false mode counts every unused id of 200, 200 - 3 = 197; the true mode counts ids above
    // the largest, 6 to 200 = 195.
    EXPECT_EQ(197, data.CountFreeIds(false, BookKind::Fax));
    EXPECT_EQ(195, data.CountFreeIds(true, BookKind::Fax));
}

TEST(AdrDataTest, NextFreeIdWhenTheLargestIdIsTaken)
{
    CAdrData data;
    const CAdrMemberAioFax fax = makeFax(200);
    data.Put(&fax);
    // With 200 taken nothing lies above the largest, so the true mode gives kNoFreeId and 0, while
    // the false mode still finds 1 and 199 gaps.
    EXPECT_EQ(kNoFreeId, data.NextFreeId(true, BookKind::Fax));
    EXPECT_EQ(1, data.NextFreeId(false, BookKind::Fax));
    EXPECT_EQ(0, data.CountFreeIds(true, BookKind::Fax));
    EXPECT_EQ(199, data.CountFreeIds(false, BookKind::Fax));
}

TEST(AdrDataTest, EmptyAndFullContainersForEveryKind)
{
    const BookKind kinds[] = {BookKind::Fax,      BookKind::Mail,      BookKind::Server,    BookKind::PcFax,
                              BookKind::FaxGroup, BookKind::MailGroup, BookKind::PcFaxGroup};
    const CAdrData empty;
    CAdrData full;
    fillFullBooks(full);
    for (const BookKind kind : kinds) {
        SCOPED_TRACE(kindBit(kind));
        EXPECT_EQ(1, empty.NextFreeId(true, kind));
        EXPECT_EQ(1, empty.NextFreeId(false, kind));
        // In an empty store every id up to maxIdOfKind counts as free.
        EXPECT_EQ(maxIdOfKind(kind), empty.CountFreeIds(true, kind));
        EXPECT_EQ(kNoFreeId, full.NextFreeId(false, kind));
        EXPECT_EQ(kNoFreeId, full.NextFreeId(true, kind));
        EXPECT_EQ(0, full.CountFreeIds(false, kind));
    }
    // The subject-and-body kind has no ids, so even an empty store yields kNoFreeId.
    EXPECT_EQ(kNoFreeId, empty.NextFreeId(false, BookKind::SubComm));
}

TEST(AdrDataTest, MarkChangedMarksWhatDiffersFromTheReference)
{
    CAdrData reference;
    fillFullBooks(reference);
    CAdrData data;
    // data starts equal to reference; three differences are then made.
    data.CopyFrom(&reference, kKindAll);

    CAdrMemberAioFax edited(*data.faxEntryMap().Lookup(3));
    edited.setPhoneNumber(QStringLiteral("999"));
    // Fax 3 gets a new number; fax 4 stays as it was for contrast.
    data.Put(&edited);
    CAdrGroupPcFax newGroup;
    newGroup.SetId(1);
    // Removing PC Fax group 1 from the reference makes data's group 1 something the reference
    // lacks.
    reference.Remove(BookKind::PcFaxGroup, 1);
    CAdrMemberAioServer server(*data.serverEntryMap().Lookup(4));
    server.setPath(QStringLiteral("elsewhere"));
    const CAdrShareData share = makeShare(4);
    // Server 4 gets a new path and a sharing record at once.
    data.PutServer(&server, &share);

    // Marks are set in data only; the reference is just read.
    data.MarkChanged(&reference);
    EXPECT_EQ(1, data.faxEntryMap().Lookup(3)->getChanged());
    EXPECT_EQ(0, data.faxEntryMap().Lookup(4)->getChanged());
    EXPECT_EQ(1, data.pcFaxGroupMap().Lookup(1)->getChanged()) << "the reference lacks it";
    EXPECT_EQ(0, data.pcFaxGroupMap().Lookup(2)->getChanged());
    EXPECT_EQ(1, data.serverEntryMap().Lookup(4)->getChanged());
    EXPECT_EQ(nullptr, data.shareDataMap().Lookup(4)) << "a marked server is stored back without its record";
    EXPECT_EQ(0, reference.faxEntryMap().Lookup(3)->getChanged()) << "the reference is untouched";
}

TEST(AdrDataTest, ClearChangedClearsOnlyTheSectionsNamed)
{
    CAdrData data;
    fillFullBooks(data);
    const CAdrShareData share = makeShare(1);
    const CAdrMemberAioServer server(*data.serverEntryMap().Lookup(1));
    data.PutServer(&server, &share);
    const CAdrData empty;
    // An empty reference marks every item.
    data.MarkChanged(&empty);

    // kSectionFax clears both fax entries and fax groups; mail and PC Fax marks stay set until
    // kSectionAll.
    data.ClearChanged(kSectionFax | kSectionServers);
    EXPECT_EQ(0, data.faxEntryMap().Lookup(1)->getChanged());
    EXPECT_EQ(0, data.faxGroupMap().Lookup(1)->getChanged());
    EXPECT_EQ(0, data.serverEntryMap().Lookup(1)->getChanged());
    EXPECT_EQ(1, data.mailEntryMap().Lookup(1)->getChanged());
    EXPECT_EQ(1, data.pcFaxEntryMap().Lookup(1)->getChanged());
    data.ClearChanged(kSectionAll);
    EXPECT_EQ(0, data.mailGroupMap().Lookup(1)->getChanged());
    EXPECT_EQ(0, data.pcFaxGroupMap().Lookup(1)->getChanged());
}

TEST(AdrDataTest, ClearChangedKeepsTheSharingRecord)
{
    CAdrData data;
    CAdrMemberAioServer server = makeServer(1);
    server.setChanged(1);
    const CAdrShareData share = makeShare(1);
    data.PutServer(&server, &share);
    // Unlike MarkChanged, clearing a server's mark leaves its sharing record in place.
    data.ClearChanged(kSectionServers);
    EXPECT_EQ(0, data.serverEntryMap().Lookup(1)->getChanged());
    EXPECT_NE(nullptr, data.shareDataMap().Lookup(1));
}

TEST(AdrDataTest, SubjectAndBodyCopyOutAndIn)
{
    CAdrData data;
    CAdrSubComm subComm;
    subComm.subject = QStringLiteral("Scan");
    subComm.body = QStringLiteral("Line\r\nLine");
    // SetSubComm and GetSubComm copy subject and body whole, CRLF included.
    data.SetSubComm(&subComm);
    CAdrSubComm out;
    data.GetSubComm(&out);
    EXPECT_TRUE(out.IsEqual(&subComm));
    // A subject record's IsEqual throws for null, unlike the CAdrData section comparisons.
    EXPECT_THROW(out.IsEqual(nullptr), ModelError);
}

TEST(ShareDataTest, ModeTwoIgnoresNumberAndServerId)
{
    CAdrShareData first = makeShare(1);
    first.number = 1;
    CAdrShareData second = makeShare(2);
    second.number = 5;
    EXPECT_FALSE(first.IsEqual(&second));
    // kCompareWithoutNumbers ignores number and serverId but still compares the other fields, as
    // the password difference shows.
    EXPECT_TRUE(first.IsEqual(&second, CAdrShareData::kCompareWithoutNumbers));
    second.loginPassword = QStringLiteral("other");
    EXPECT_FALSE(first.IsEqual(&second, CAdrShareData::kCompareWithoutNumbers));
    EXPECT_FALSE(first.IsEqual(nullptr));
}

TEST(TblMapTest, NewTableMapsEveryServerToZero)
{
    const CTblMap table;
    quint16 value = 99;
    // A fresh table finds key 32 with value 0 but not key 33, matching slotCount 32 and
    // firstExtraKey 33.
    ASSERT_TRUE(table.Lookup(32, value));
    EXPECT_EQ(0, value);
    EXPECT_FALSE(table.Lookup(33, value));
    EXPECT_EQ(32, table.slotCount);
    EXPECT_EQ(33, table.firstExtraKey);
    EXPECT_EQ(0, table.extraCount);
}

TEST(TblMapTest, EqualityCoversServerKeysExtraKeysAndCounters)
{
    CTblMap first;
    CTblMap second;
    EXPECT_TRUE(first.IsEqual(&second));
    // IsEqual covers slot values, extra keys and counters; each step here makes one of them
    // differ.
    first.SetAt(4, 2);
    EXPECT_FALSE(first.IsEqual(&second));
    second.SetAt(4, 2);
    first.addExtra(7);
    EXPECT_FALSE(first.IsEqual(&second));
    // Equal counts with different extra keys still compare unequal.
    second.addExtra(8);
    EXPECT_FALSE(first.IsEqual(&second));
    CTblMap copy;
    // CopyFrom takes slots, extras and counters, so the copy compares equal; a null table compares
    // unequal.
    copy.CopyFrom(&first);
    EXPECT_TRUE(copy.IsEqual(&first));
    EXPECT_FALSE(copy.IsEqual(nullptr));
}
} // namespace

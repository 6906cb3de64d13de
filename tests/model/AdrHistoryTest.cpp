/*
 * Exercises CAdrHistory, an undo history of whole address book states, through a fixture that
 * commits one state filled by fillFullBooks and hands the history a scripted sharing prompt. Every
 * edit runs as Begin, accepted Put, Delete or Replace steps, then Commit; only a commit with at
 * least one accepted step adds a state. The tests check the ten state limit, undo and redo, the
 * dropped redo branch, rollback of an uncommitted Transaction, and how saving sections through
 * SyncSections clears marks and merges states that then match. Other tests cover deletes that
 * reach into groups, the sharing prompt for servers, share table numbers, id assignment and Reset.
 */
#include "model/AdrHistory.h"
#include "model/SharingPrompt.h"
#include "support/FullBooks.h"

#include <gtest/gtest.h>

namespace
{
// Records each question it is asked and returns a preset answer, so a test can choose the user's
// reply and check the folder and share name the history passed.
class ScriptedSharingPrompt : public ISharingPrompt
{
public:
    SharingAnswer askCancelSharing(const QString& folder, const QString& shareName) override
    {
        askedFolder = folder;
        askedShare = shareName;
        ++asked;
        return answer;
    }

    // Yes unless a test sets another answer before the Delete that asks.
    SharingAnswer answer = SharingAnswer::Yes;
    // Reset by the test before each case, so it counts the questions raised by a single Delete.
    int asked = 0;
    QString askedFolder;
    QString askedShare;
};

class AdrHistoryTest : public ::testing::Test
{
protected:
    // Each test thus starts with exactly one committed state holding the full books; the prompt is
    // attached first so any server delete can ask it.
    void SetUp() override
    {
        history.setSharingPrompt(&prompt);
        CAdrData books;
        fillFullBooks(books);
        ASSERT_TRUE(history.Begin());
        ASSERT_TRUE(history.ReplaceSections(&books, kSectionAll, ReplaceMode::KeepMarks));
        ASSERT_TRUE(history.Commit());
    }

    // One edit transaction that renames an entry of the current state.
    template <class Entry>
    void rename(const CAdrMap<Entry>& (CAdrData::*entries)() const, bool (CAdrHistory::*put)(const Entry*),
                quint16 id, const QString& name)
    {
        ASSERT_TRUE(history.Begin());
        // Copies the entry out of the current state by id; the id must exist in the full books,
        // since Lookup's result is dereferenced.
        Entry entry(*(history.GetCurrent()->*entries)().Lookup(id));
        entry.SetName(name);
        // put is the CAdrHistory member that stores this entry kind inside the open transaction.
        ASSERT_TRUE((history.*put)(&entry));
        ASSERT_TRUE(history.Commit());
    }
    void renameFax(quint16 id, const QString& name)
    {
        rename(&CAdrData::faxEntryMap, &CAdrHistory::PutFax, id, name);
    }
    void renamePcFax(quint16 id, const QString& name)
    {
        rename(&CAdrData::pcFaxEntryMap, &CAdrHistory::PutPcFax, id, name);
    }

    // Saving sections: the saved data is the current state with its marks cleared.
    void save(quint16 sections)
    {
        // The copy of the current state is handed back through SyncSections; the tests show this
        // clears the marks of the chosen sections and merges undo states that no longer differ.
        CAdrData saved;
        ASSERT_TRUE(history.CopyCurrentTo(&saved));
        ASSERT_TRUE(history.Begin());
        ASSERT_TRUE(history.SyncSections(&saved, sections));
        ASSERT_TRUE(history.Commit());
    }

    // Both name helpers dereference Lookup, so the id must exist in the current state.
    QString faxName(quint16 id) const { return history.GetCurrent()->faxEntryMap().Lookup(id)->GetName(); }
    QString pcFaxName(quint16 id) const
    {
        return history.GetCurrent()->pcFaxEntryMap().Lookup(id)->GetName();
    }

    // Puts a sharing record on server 2 in a committed state.
    void shareServerTwo(quint8 active)
    {
        // shareActive decides whether deleting server 2 asks the prompt (1) or not (0); the number
        // 4 reappears as the kept record's number in the share table.
        CAdrShareData share;
        share.serverId = 2;
        share.shareActive = active;
        share.folder = QStringLiteral("/srv/scans");
        share.shareName = QStringLiteral("SCAN_ABCD1234$");
        share.number = 4;
        ASSERT_TRUE(history.Begin());
        // PutServer stores the unchanged server entry together with its sharing record in one
        // step.
        const CAdrMemberAioServer server(*history.GetCurrent()->serverEntryMap().Lookup(2));
        ASSERT_TRUE(history.PutServer(&server, &share));
        ASSERT_TRUE(history.Commit());
    }

    // A sharing record matching server, renumbered into the share table as the only record.
    void tieToShareRecord(const CAdrMemberAioServer& server)
    {
        // Every field RenumberShareRecords compares is copied from the server, so the record
        // matches; as the only record it gets number 1.
        CAdrShareData record;
        record.serverId = server.GetId();
        record.shareName = server.getShareName();
        record.path = server.getPath();
        record.loginName = server.getLoginName();
        record.loginPassword = server.getLoginPassword();
        history.SetShareRecords({record});
        ASSERT_TRUE(history.Begin());
        CAdrData data;
        ASSERT_TRUE(history.CopyCurrentTo(&data));
        // Renumbering runs on a copy that ReplaceSections then writes back for the server section
        // alone.
        ASSERT_TRUE(history.RenumberShareRecords(&data));
        ASSERT_TRUE(history.ReplaceSections(&data, kSectionServers, ReplaceMode::KeepMarks));
        ASSERT_TRUE(history.Commit());
    }

    // Declared before history so it is destroyed after it, keeping the prompt pointer given in
    // SetUp valid for the history's whole life.
    ScriptedSharingPrompt prompt;
    CAdrHistory history;
};

TEST_F(AdrHistoryTest, KeepsAtMostTenStates)
{
    // Twelve edits on top of the initial state would give thirteen states; with ten kept, the
    // initial state and edits 0 and 1 drop out, so nine undos end at "edit 2".
    for (int edit = 0; edit < 12; ++edit)
        renameFax(1, QStringLiteral("edit %1").arg(edit));
    EXPECT_EQ(10, history.stateCount());
    EXPECT_EQ(9, history.currentIndex());
    int undos = 0;
    while (history.CanUndo()) {
        history.Undo();
        ++undos;
    }
    EXPECT_EQ(9, undos);
    EXPECT_EQ(QStringLiteral("edit 2"), faxName(1));
    // Undo at index 0 does nothing and leaves the index at 0.
    history.Undo(); // nothing left to undo: no change
    EXPECT_EQ(0, history.currentIndex());
}

TEST_F(AdrHistoryTest, UndoAndRedoMoveBetweenStates)
{
    const QString original = faxName(1);
    renameFax(1, QStringLiteral("renamed"));
    // A committed Put leaves the changed entry marked with 1.
    EXPECT_EQ(1, history.GetCurrent()->faxEntryMap().Lookup(1)->getChanged());
    history.Undo();
    EXPECT_EQ(original, faxName(1));
    EXPECT_TRUE(history.CanRedo());
    history.Redo();
    EXPECT_EQ(QStringLiteral("renamed"), faxName(1));
    EXPECT_FALSE(history.CanRedo());
}

TEST_F(AdrHistoryTest, AnEditAfterUndoDropsTheRedoBranch)
{
    // States are initial, "a", "b"; two undos go back to the initial state, and the edit "c" cuts
    // off both redo states, leaving two.
    renameFax(1, QStringLiteral("a"));
    renameFax(1, QStringLiteral("b"));
    history.Undo();
    history.Undo();
    renameFax(1, QStringLiteral("c"));
    EXPECT_FALSE(history.CanRedo());
    EXPECT_EQ(2, history.stateCount());
    EXPECT_EQ(QStringLiteral("c"), faxName(1));
}

TEST_F(AdrHistoryTest, ATransactionWithoutStepsCommitsNothing)
{
    ASSERT_TRUE(history.Begin());
    // Only one transaction may be open; a second Begin fails.
    EXPECT_FALSE(history.Begin()) << "a second transaction is refused";
    // A Commit without accepted steps returns false, adds no state and still closes the
    // transaction.
    EXPECT_FALSE(history.Commit());
    EXPECT_EQ(1, history.stateCount());
    EXPECT_FALSE(history.isTransactionOpen());
    EXPECT_FALSE(history.Commit()) << "nothing open";
}

TEST_F(AdrHistoryTest, ATransactionLeftUncommittedRollsBack)
{
    const QString original = faxName(1);
    {
        // Transaction opens on construction; if it goes out of scope without Commit, the history
        // rolls back its steps.
        CAdrHistory::Transaction change(history);
        ASSERT_TRUE(change.isOpen());
        CAdrMemberAioFax fax(*history.GetCurrent()->faxEntryMap().Lookup(1));
        fax.SetName(QStringLiteral("abandoned"));
        ASSERT_TRUE(history.PutFax(&fax));
        // A second Transaction made while one is open never opens, and its failed Commit leaves
        // the first one open.
        CAdrHistory::Transaction second(history);
        EXPECT_FALSE(second.isOpen()) << "one transaction at a time";
        EXPECT_FALSE(second.Commit());
        EXPECT_TRUE(history.isTransactionOpen()) << "the refused one leaves the open one alone";
    }
    EXPECT_FALSE(history.isTransactionOpen());
    EXPECT_EQ(1, history.stateCount());
    EXPECT_EQ(original, faxName(1));

    // After the rollback a new Transaction opens, and one Commit adds one state; a repeated Commit
    // on it fails.
    CAdrHistory::Transaction change(history);
    ASSERT_TRUE(change.isOpen()) << "a rolled back transaction leaves room for the next";
    CAdrMemberAioFax fax(*history.GetCurrent()->faxEntryMap().Lookup(1));
    fax.SetName(QStringLiteral("kept"));
    ASSERT_TRUE(history.PutFax(&fax));
    ASSERT_TRUE(change.Commit());
    EXPECT_FALSE(change.Commit()) << "committed once";
    EXPECT_EQ(2, history.stateCount());
    EXPECT_EQ(QStringLiteral("kept"), faxName(1));
}

TEST_F(AdrHistoryTest, StepsOutsideATransactionOrRefusedByTheModelDoNotCount)
{
    const CAdrMemberAioFax unnumbered;
    CAdrMemberAioFax numbered;
    numbered.SetId(1);
    // A Put outside a transaction fails; inside one, an entry with id 0 and a null pointer are
    // refused too.
    EXPECT_FALSE(history.PutFax(&numbered));
    ASSERT_TRUE(history.Begin());
    EXPECT_FALSE(history.PutFax(&unnumbered));
    EXPECT_FALSE(history.PutMail(nullptr));
    EXPECT_FALSE(history.PutSubComm(nullptr));
    // Since no step was accepted, Commit fails and no state is added.
    EXPECT_FALSE(history.Commit()) << "failed steps leave the transaction untouched";
}

TEST_F(AdrHistoryTest, CommitHandsBackTheStateBefore)
{
    const QString original = faxName(2);
    ASSERT_TRUE(history.Begin());
    CAdrMemberAioFax fax(*history.GetCurrent()->faxEntryMap().Lookup(2));
    fax.SetName(QStringLiteral("after"));
    ASSERT_TRUE(history.PutFax(&fax));
    CAdrData before;
    // Commit fills the given data with the state as it was before this transaction, while the
    // current state holds the edit.
    ASSERT_TRUE(history.Commit(&before));
    EXPECT_EQ(original, before.faxEntryMap().Lookup(2)->GetName());
    EXPECT_EQ(QStringLiteral("after"), faxName(2));
}

TEST_F(AdrHistoryTest, DeletingAnEntryRemovesItFromEveryGroupInOneStep)
{
    ASSERT_TRUE(history.Begin());
    // Steps 2, 4, 5, 6: after 2 the increment is 2, then 1, so group 3 is skipped and keeps fax 5
    // along with group 1.
    for (quint16 groupId = 2; groupId <= 6; groupId += (groupId == 2 ? 2 : 1)) {
        CAdrGroupAioFax group(*history.GetCurrent()->faxGroupMap().Lookup(groupId));
        group.RemoveMember(5);
        ASSERT_TRUE(history.PutFaxGroup(&group));
    }
    ASSERT_TRUE(history.Commit());
    // Clears every mark, so the marks checked after the delete come from the delete alone.
    save(kSectionAll); // clears the marks; fax 5 now belongs to groups 1 and 3 only

    ASSERT_TRUE(history.Begin());
    // One Delete removes fax 5 and takes it out of groups 1 and 3, marking only those; group 2,
    // which no longer held it, stays unmarked.
    ASSERT_TRUE(history.Delete(BookKind::Fax, 5));
    ASSERT_TRUE(history.Commit());
    const CAdrData* state = history.GetCurrent();
    EXPECT_EQ(nullptr, state->faxEntryMap().Lookup(5));
    for (const quint16 groupId : {quint16(1), quint16(3)}) {
        EXPECT_FALSE(state->faxGroupMap().Lookup(groupId)->isMember(5)) << groupId;
        EXPECT_EQ(1, state->faxGroupMap().Lookup(groupId)->getChanged()) << groupId;
    }
    EXPECT_EQ(0, state->faxGroupMap().Lookup(2)->getChanged());

    // A single undo restores the entry and its group memberships together, since they were one
    // committed step.
    history.Undo();
    EXPECT_NE(nullptr, history.GetCurrent()->faxEntryMap().Lookup(5));
    EXPECT_TRUE(history.GetCurrent()->faxGroupMap().Lookup(1)->isMember(5));
}

TEST_F(AdrHistoryTest, DeletingAGroupMarksItsMembers)
{
    // All marks are cleared first, so each mark counted below was set by the group delete.
    save(kSectionAll);
    ASSERT_TRUE(history.Begin());
    ASSERT_TRUE(history.Delete(BookKind::PcFaxGroup, 1));
    ASSERT_TRUE(history.Commit());
    const CAdrData* state = history.GetCurrent();
    EXPECT_EQ(nullptr, state->pcFaxGroupMap().Lookup(1));
    int marked = 0;
    // Dereferences every id up to kMaxId, so the full books must hold every PC Fax id; 30 marks
    // means 30 of them were in group 1.
    for (quint16 id = 1; id <= CAdrMemberPcFax::kMaxId; ++id)
        marked += state->pcFaxEntryMap().Lookup(id)->getChanged();
    EXPECT_EQ(30, marked);
}

TEST_F(AdrHistoryTest, DeletingASharedServerAsksFirst)
{
    struct Case
    {
        SharingAnswer answer;
        bool deleted;
        quint16 extraCount;
    };
    // Cancel refuses the delete, leaving nothing to commit; No deletes the server but keeps its
    // sharing record as one extra share table entry with number 4; Yes deletes both.
    const Case cases[] = {
        {SharingAnswer::Cancel, false, 0},
        {SharingAnswer::No, true, 1},
        {SharingAnswer::Yes, true, 0},
    };
    shareServerTwo(1);
    for (const Case& c : cases) {
        prompt.answer = c.answer;
        prompt.asked = 0;
        ASSERT_TRUE(history.Begin());
        EXPECT_EQ(c.deleted, history.Delete(BookKind::Server, 2));
        const bool committed = history.Commit();
        EXPECT_EQ(c.deleted, committed);
        // In every case the prompt is asked exactly once, with the folder and share name stored by
        // shareServerTwo.
        EXPECT_EQ(1, prompt.asked);
        EXPECT_EQ(QStringLiteral("/srv/scans"), prompt.askedFolder);
        EXPECT_EQ(QStringLiteral("SCAN_ABCD1234$"), prompt.askedShare);
        EXPECT_EQ(!c.deleted, history.GetCurrent()->serverEntryMap().Lookup(2) != nullptr);
        // extraCount and firstExtraKey describe share table entries kept after their server was
        // deleted.
        const CTblMap* table = history.getCurrentShareTable();
        EXPECT_EQ(c.extraCount, table->extraCount);
        if (c.extraCount) {
            quint16 number = 0;
            ASSERT_TRUE(table->Lookup(table->firstExtraKey, number));
            EXPECT_EQ(4, number) << "the kept sharing record's number";
        }
        // Undoing a committed delete restores server 2 and its sharing record for the next case.
        if (committed)
            history.Undo();
    }
}

// With sharing inactive the delete goes ahead without a question, and the sharing record goes with
// the server.
TEST_F(AdrHistoryTest, DeletingAServerWhoseSharingIsInactiveAsksNothing)
{
    shareServerTwo(0);
    ASSERT_TRUE(history.Begin());
    EXPECT_TRUE(history.Delete(BookKind::Server, 2));
    ASSERT_TRUE(history.Commit());
    EXPECT_EQ(0, prompt.asked);
    EXPECT_EQ(nullptr, history.GetCurrent()->shareDataMap().Lookup(2));
}

TEST_F(AdrHistoryTest, SavingBothBooksLeavesASingleState)
{
    renameFax(1, QStringLiteral("a"));
    renamePcFax(1, QStringLiteral("b"));
    save(kSectionAll);
    // Saving every section leaves no state that differs from the saved one, so the history shrinks
    // to one state with nothing to undo and every mark cleared.
    EXPECT_EQ(1, history.stateCount());
    EXPECT_FALSE(history.CanUndo());
    EXPECT_EQ(0, history.GetCurrent()->faxEntryMap().Lookup(1)->getChanged());
    EXPECT_EQ(0, history.GetCurrent()->pcFaxEntryMap().Lookup(1)->getChanged());
}

TEST_F(AdrHistoryTest, SavingThePcFaxBookKeepsThePrinterUndoSteps)
{
    const QString originalFax = faxName(1);
    // States: initial, PC edit, PC plus printer edit. Saving PC Fax writes the saved PC data into
    // all states, so the first two become equal and merge, leaving one undo step.
    renamePcFax(1, QStringLiteral("pc edit"));
    renameFax(1, QStringLiteral("printer edit"));
    save(kSectionPcFax);

    ASSERT_TRUE(history.CanUndo());
    history.Undo();
    EXPECT_EQ(originalFax, faxName(1)) << "the printer edit is undone";
    EXPECT_EQ(QStringLiteral("pc edit"), pcFaxName(1)) << "the saved PC Fax state stays";
    EXPECT_FALSE(history.CanUndo()) << "the state differing only in PC Fax data is gone";
}

TEST_F(AdrHistoryTest, SavingThePrinterBookKeepsThePcFaxUndoSteps)
{
    const QString originalPcFax = pcFaxName(1);
    // Mirror case: after saving the printer sections, the undo target carries the saved fax name
    // with its mark cleared, but the old PC Fax name.
    renameFax(1, QStringLiteral("printer edit"));
    renamePcFax(1, QStringLiteral("pc edit"));
    save(kSectionPrinter);

    ASSERT_TRUE(history.CanUndo());
    history.Undo();
    EXPECT_EQ(originalPcFax, pcFaxName(1));
    EXPECT_EQ(QStringLiteral("printer edit"), faxName(1));
    EXPECT_EQ(0, history.GetCurrent()->faxEntryMap().Lookup(1)->getChanged());
    EXPECT_FALSE(history.CanUndo());
}

TEST_F(AdrHistoryTest, SavingMailAndServersOnlyKeepsFaxAndPcFaxUndoSteps)
{
    renameFax(1, QStringLiteral("fax edit"));
    rename(&CAdrData::mailEntryMap, &CAdrHistory::PutMail, 1, QStringLiteral("mail edit"));
    // States: initial, fax edit, mail edit. Saving mail and servers makes the last two equal, so
    // they merge into two states and the undo keeps the mail edit.
    save(kSectionMail | kSectionServers);

    EXPECT_EQ(2, history.stateCount())
        << "the state before the mail edit equalled the one after the fax edit";
    history.Undo();
    EXPECT_EQ(QStringLiteral("mail edit"), history.GetCurrent()->mailEntryMap().Lookup(1)->GetName());
    EXPECT_NE(QStringLiteral("fax edit"), faxName(1));
}

TEST_F(AdrHistoryTest, SavingThePcFaxBookWithOtherPrinterSectionsKeepsFaxUndoSteps)
{
    renameFax(1, QStringLiteral("fax edit"));
    renamePcFax(1, QStringLiteral("pc edit"));
    // The mail section is saved with PC Fax, but the unsaved fax edit still separates the first
    // state from the others, so two states remain.
    save(kSectionPcFax | kSectionMail);
    EXPECT_EQ(2, history.stateCount());
    history.Undo();
    EXPECT_NE(QStringLiteral("fax edit"), faxName(1));
    EXPECT_EQ(QStringLiteral("pc edit"), pcFaxName(1));
}

TEST_F(AdrHistoryTest, ReplaceSectionsMarksWhatDiffers)
{
    CAdrData imported;
    ASSERT_TRUE(history.CopyCurrentTo(&imported));
    CAdrMemberPcFax entry(*imported.pcFaxEntryMap().Lookup(9));
    entry.setCompany(QStringLiteral("imported"));
    // The change is made on the local copy only; the history sees it through ReplaceSections.
    imported.Put(&entry);

    ASSERT_TRUE(history.Begin());
    // MarkChanged marks only entries that differ from the current state: entry 9 gets 1, the
    // untouched entry 8 stays 0.
    ASSERT_TRUE(history.ReplaceSections(&imported, kSectionPcFax, ReplaceMode::MarkChanged));
    ASSERT_TRUE(history.Commit());
    EXPECT_EQ(1, history.GetCurrent()->pcFaxEntryMap().Lookup(9)->getChanged());
    EXPECT_EQ(0, history.GetCurrent()->pcFaxEntryMap().Lookup(8)->getChanged());
}

TEST_F(AdrHistoryTest, ClearAndReplaceDropsItemsTheSourceLacks)
{
    CAdrData restored;
    const CAdrMemberAioFax only = [] {
        CAdrMemberAioFax fax;
        fax.SetId(9);
        return fax;
    }();
    restored.Put(&only);
    ASSERT_TRUE(history.Begin());
    // The fax section is emptied before the copy, so only fax 9 remains and the fax groups go too,
    // while the mail section keeps its 100 entries.
    ASSERT_TRUE(history.ClearAndReplaceSections(&restored, kSectionFax, ReplaceMode::KeepMarks));
    ASSERT_TRUE(history.Commit());
    EXPECT_EQ(1, history.GetCurrent()->faxEntryMap().getCount());
    EXPECT_TRUE(history.GetCurrent()->faxGroupMap().isEmpty());
    EXPECT_EQ(100, history.GetCurrent()->mailEntryMap().getCount());
}

TEST_F(AdrHistoryTest, ChangeServerIdMovesTheShareTableValue)
{
    const CAdrMemberAioServer old(*history.GetCurrent()->serverEntryMap().Lookup(3));
    // Ties server 3 to the only sharing record, which gets number 1; server 20 is then deleted so
    // its id is free.
    tieToShareRecord(old);
    ASSERT_TRUE(history.Begin());
    ASSERT_TRUE(history.Delete(BookKind::Server, 20));
    ASSERT_TRUE(history.Commit());

    ASSERT_TRUE(history.Begin());
    CAdrMemberAioServer moved(old);
    moved.SetId(20);
    // Moves server 3 to id 20 in one step: the entry is marked, and the share table gives 20 the
    // number 1 while 3 falls back to 0.
    ASSERT_TRUE(history.ChangeServerId(&moved, &old, nullptr));
    ASSERT_TRUE(history.Commit());
    const CAdrData* state = history.GetCurrent();
    EXPECT_EQ(nullptr, state->serverEntryMap().Lookup(3));
    ASSERT_NE(nullptr, state->serverEntryMap().Lookup(20));
    EXPECT_EQ(old.GetName(), state->serverEntryMap().Lookup(20)->GetName());
    EXPECT_EQ(1, state->serverEntryMap().Lookup(20)->getChanged());
    quint16 number = 99;
    ASSERT_TRUE(history.getCurrentShareTable()->Lookup(20, number));
    EXPECT_EQ(1, number);
    ASSERT_TRUE(history.getCurrentShareTable()->Lookup(3, number));
    EXPECT_EQ(0, number);
}

TEST_F(AdrHistoryTest, RenumberShareRecordsTiesServersToMatchingRecords)
{
    const CAdrMemberAioServer server(*history.GetCurrent()->serverEntryMap().Lookup(5));
    CAdrShareData matching;
    matching.serverId = 5;
    matching.shareName = server.getShareName();
    matching.path = server.getPath();
    matching.loginName = server.getLoginName();
    matching.loginPassword = server.getLoginPassword();
    CAdrShareData stale = matching;
    stale.loginPassword = QStringLiteral("old password");
    // The stale record differs only in password, so renumbering numbers the present records in
    // order (stale 1, matching 2), skips the empty slot and ties server 5 to number 2.
    history.SetShareRecords({stale, std::nullopt, matching});

    ASSERT_TRUE(history.Begin());
    CAdrData data;
    ASSERT_TRUE(history.CopyCurrentTo(&data));
    ASSERT_TRUE(history.RenumberShareRecords(&data));
    ASSERT_TRUE(history.ReplaceSections(&data, kSectionServers, ReplaceMode::KeepMarks));
    ASSERT_TRUE(history.Commit());

    CAdrShareArray records;
    history.CopyShareRecords(records);
    ASSERT_EQ(3, records.size());
    EXPECT_EQ(1, records[0]->number);
    EXPECT_FALSE(records[1].has_value());
    EXPECT_EQ(2, records[2]->number);
    quint16 number = 0;
    ASSERT_TRUE(history.getCurrentShareTable()->Lookup(5, number));
    EXPECT_EQ(2, number);
    ASSERT_TRUE(history.getCurrentShareTable()->Lookup(6, number));
    // Server 6 has no matching record, so its share table value is 0.
    EXPECT_EQ(0, number);
    ASSERT_NE(nullptr, history.GetCurrent()->shareDataMap().Lookup(5));
    EXPECT_EQ(2, history.GetCurrent()->shareDataMap().Lookup(5)->number);
}

TEST_F(AdrHistoryTest, AssignNewIdTakesTheNextFreeIdOfTheWorkingCopy)
{
    ASSERT_TRUE(history.Begin());
    // Inside the transaction AssignNewId sees these deletes, so the freed fax id 7 and PC Fax id
    // 300 are the ones handed out.
    ASSERT_TRUE(history.Delete(BookKind::Fax, 7));
    ASSERT_TRUE(history.Delete(BookKind::PcFax, 300));
    CAdrMemberAioFax fax;
    EXPECT_TRUE(history.AssignNewId(&fax, false));
    EXPECT_EQ(7, fax.GetId());
    EXPECT_FALSE(history.AssignNewId(&fax, true)) << "200 is held: no id above it";
    CAdrMemberPcFax pcFax;
    EXPECT_TRUE(history.AssignNewId(&pcFax));
    EXPECT_EQ(300, pcFax.GetId());
    CAdrGroupAioEmail group;
    // With all ten e-mail group ids in use the assignment fails and the group keeps its id.
    EXPECT_FALSE(history.AssignNewId(&group, false)) << "all ten e-mail groups are held";
    // The two deletes are accepted steps, so this Commit succeeds.
    EXPECT_TRUE(history.Commit());
}

TEST_F(AdrHistoryTest, ResetEmptiesEverything)
{
    renameFax(1, QStringLiteral("x"));
    history.SetShareRecords({CAdrShareData()});
    ASSERT_TRUE(history.Begin());
    // Reset during an open transaction drops every state, closes the transaction and empties the
    // sharing records, so there is no current state to copy.
    history.Reset();
    EXPECT_EQ(nullptr, history.GetCurrent());
    EXPECT_EQ(-1, history.currentIndex());
    EXPECT_FALSE(history.isTransactionOpen());
    CAdrShareArray records;
    history.CopyShareRecords(records);
    EXPECT_TRUE(records.isEmpty());
    CAdrData out;
    EXPECT_FALSE(history.CopyCurrentTo(&out));
}

TEST(AdrHistoryEmptyTest, DeletingAServerNeedsACurrentState)
{
    CAdrHistory history;
    ASSERT_TRUE(history.Begin());
    // Deleting a server needs the current state, while a fax delete works on an empty history and
    // its Commit creates the first state.
    EXPECT_FALSE(history.Delete(BookKind::Server, 1));
    EXPECT_TRUE(history.Delete(BookKind::Fax, 1)) << "other kinds need no current state";
    EXPECT_TRUE(history.Commit());
    EXPECT_EQ(1, history.stateCount());
}
} // namespace

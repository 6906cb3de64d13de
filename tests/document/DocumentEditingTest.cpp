/*
 * Tests for the editing commands of a document started without a device. The editors are lambdas
 * in ScriptedDocumentUi that change the record they are handed and return whether it was accepted;
 * when no lambda is set, the edit counts as cancelled. An accepted edit that changes something
 * becomes one new history state, marks its book modified and is reported through ui.refreshes and
 * ui.shownKinds, which SetUp resets so each test counts only its own.
 */
#include "OfflineDocument.h"
#include "ScriptedDocumentUi.h"
#include "app/UserInfo.h"
#include "document/AddressEditorDoc.h"
#include "document/CommandIds.h"
#include "document/DocumentEdits.h"
#include "document/EditSteps.h"
#include "model/AdrHistory.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"
#include "support/ScriptedMessageBox.h"
#include "support/SettingsSandbox.h"
#include "support/TemporaryHome.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
// The document started without a device, its editors and views scripted, with PC Fax groups 1
// and 2 and a few entries to edit.
class DocumentEditingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        ASSERT_TRUE(settings.isValid());
        document = startOfflineDocument(userInfo, ui);
        ASSERT_NE(nullptr, document);
        ASSERT_TRUE(addPcFaxEntry(*document, 1, QStringLiteral("Alice")));
        ASSERT_TRUE(addPcFaxEntry(*document, 2, QStringLiteral("Bob")));
        // Both PC Fax groups, fax entry 5 and fax group 1 go into one EditSteps, so the setup adds
        // a single history state.
        EditSteps groups;
        for (const quint16 id : {1, 2}) {
            CAdrGroupPcFax group;
            group.SetId(id);
            group.SetName(QStringLiteral("Group %1").arg(id));
            // Only group 1 holds Alice (entry 1); Bob (entry 2) is in no group.
            if (id == 1)
                group.AddMember(1);
            groups.put(group);
        }
        CAdrMemberAioFax fax;
        fax.SetId(5);
        fax.SetName(QStringLiteral("Head Office"));
        groups.put(fax);
        CAdrGroupAioFax faxGroup;
        faxGroup.SetId(1);
        faxGroup.SetName(QStringLiteral("Branches"));
        faxGroup.AddMember(5);
        groups.put(faxGroup);
        ASSERT_TRUE(document->applyEdit(groups));
        ui.refreshes = 0;
        ui.shownKinds.clear();
    }

    // Dereferences the history's current state; SetUp's edits guarantee there is one.
    const CAdrData& current() const { return *document->history().GetCurrent(); }

    TemporaryHome home;
    SettingsSandbox settings;
    CUserInfo userInfo;
    ScriptedMessageBox messages;
    ScriptedDocumentUi ui;
    std::unique_ptr<CAddressEditorDoc> document;
};

TEST_F(DocumentEditingTest, NewPcFaxEntryTakesTheSmallestFreeIdAndItsGroups)
{
    // Ids 1 and 2 are taken, so the editor must be handed 3; setting groups to {2} joins group 2
    // only.
    ui.pcFaxEntryEdit = [](CAdrMemberPcFax& entry, QList<quint16>& groups) {
        EXPECT_EQ(3, entry.GetId());
        entry.SetName(QStringLiteral("Carol"));
        groups = {2};
        return true;
    };
    const CAdrData* before = &current();
    ASSERT_TRUE(document->runCommand(kCmdNewPcFaxEntry));
    // A different state object shows the edit was recorded.
    ASSERT_NE(before, &current());
    ASSERT_NE(nullptr, current().pcFaxEntryMap().Lookup(3));
    EXPECT_EQ(QStringLiteral("Carol"), current().pcFaxEntryMap().Lookup(3)->GetName());
    // Saving the entry stamps it with a non-zero update time.
    EXPECT_NE(0, current().pcFaxEntryMap().Lookup(3)->getUpdatedOn());
    EXPECT_TRUE(current().pcFaxGroupMap().Lookup(2)->isMember(3));
    EXPECT_FALSE(current().pcFaxGroupMap().Lookup(1)->isMember(3));
    EXPECT_EQ(1, ui.refreshes);
    EXPECT_EQ(QList<BookKind>{BookKind::PcFax}, ui.shownKinds);
    ASSERT_TRUE(document->runCommand(kCmdUndo));
    EXPECT_EQ(nullptr, current().pcFaxEntryMap().Lookup(3)) << "one undo step takes it all back";
    EXPECT_FALSE(current().pcFaxGroupMap().Lookup(2)->isMember(3));
}

TEST_F(DocumentEditingTest, CancelledOrUnchangedEditsRecordNothing)
{
    ui.selectedKeys = {makeListItemKey(BookKind::PcFax, 1)};
    const CAdrData* before = &current();
    // No pcFaxEntryEdit is set yet, so this first run is cancelled; the second keeps Alice in
    // group 1 and changes nothing else.
    ASSERT_TRUE(document->runCommand(kCmdEdit)) << "no scripted edit: Cancel";
    ui.pcFaxEntryEdit = [](CAdrMemberPcFax&, QList<quint16>& groups) {
        groups = {1};
        return true;
    };
    ASSERT_TRUE(document->runCommand(kCmdEdit));
    // The same state pointer proves neither run added a state.
    EXPECT_EQ(before, &current());
    // Both runs opened the editor, even though neither recorded anything.
    EXPECT_EQ(2, ui.editorsShown);
    EXPECT_EQ(0, ui.refreshes);
}

TEST_F(DocumentEditingTest, MovingAnEntryToAnotherGroupIsRecorded)
{
    ui.selectedKeys = {makeListItemKey(BookKind::PcFax, 1)};
    // Alice moves from group 1 to group 2.
    ui.pcFaxEntryEdit = [](CAdrMemberPcFax&, QList<quint16>& groups) {
        groups = {2};
        return true;
    };
    ASSERT_TRUE(document->runCommand(kCmdEdit));
    EXPECT_FALSE(current().pcFaxGroupMap().Lookup(1)->isMember(1));
    EXPECT_TRUE(current().pcFaxGroupMap().Lookup(2)->isMember(1));
    EXPECT_TRUE(document->isPcFaxModified());
}

TEST_F(DocumentEditingTest, APrinterEntryGivenANewIdLeavesItsOldId)
{
    ui.selectedKeys = {makeListItemKey(BookKind::Fax, 5)};
    ui.faxEntryEdit = [](CAdrMemberAioFax& entry, QList<quint16>& groups) {
        // Changing the id from 5 to 7 must remove entry 5, and group 1's member list must follow
        // the new id.
        entry.SetId(7);
        groups = {1};
        return true;
    };
    ASSERT_TRUE(document->runCommand(kCmdEdit));
    EXPECT_EQ(nullptr, current().faxEntryMap().Lookup(5));
    ASSERT_NE(nullptr, current().faxEntryMap().Lookup(7));
    EXPECT_EQ((QList<quint16>{7}), current().faxGroupMap().Lookup(1)->getMemberIds());
    EXPECT_TRUE(document->isPrinterModified());
    EXPECT_EQ(QList<BookKind>{BookKind::Fax}, ui.shownKinds);
}

TEST_F(DocumentEditingTest, AGroupEditPutsTheMembersThatJoinedOrLeft)
{
    // Alice leaves group 1 here, so the edit puts her again and her stamp can only stay the same
    // or grow.
    const qint64 aliceStamp = current().pcFaxEntryMap().Lookup(1)->getUpdatedOn();
    ui.selectedKeys = {makeListItemKey(BookKind::PcFaxGroup, 1)};
    ui.pcFaxGroupEdit = [](CAdrGroupPcFax& group) {
        group.RemoveMember(1);
        group.AddMember(2);
        group.SetName(QStringLiteral("Renamed"));
        return true;
    };
    ASSERT_TRUE(document->runCommand(kCmdEdit));
    const CAdrGroupPcFax* group = current().pcFaxGroupMap().Lookup(1);
    EXPECT_EQ(QStringLiteral("Renamed"), group->GetName());
    EXPECT_EQ(QList<quint16>{2}, group->getMemberIds());
    EXPECT_NE(0, group->getUpdatedOn());
    EXPECT_GE(current().pcFaxEntryMap().Lookup(1)->getUpdatedOn(), aliceStamp);
    // Bob joined the group, so he is put with a fresh stamp.
    EXPECT_NE(0, current().pcFaxEntryMap().Lookup(2)->getUpdatedOn());
}

TEST_F(DocumentEditingTest, ServersKeepTheirSharingRecordOnlyWhileItNamesThem)
{
    struct Case
    {
        const char* name;
        quint16 newId;
        quint16 serverId; // what the editor leaves in the sharing record
        QString shareName;
        bool recordKept;
    };
    // The record is kept only while its serverId names the server's new id and its share name is
    // not empty; otherwise serverId reads back as 0.
    const Case cases[] = {
        {"kept", 3, 3, QStringLiteral("SCANS"), true},
        {"no server", 3, 0, QStringLiteral("SCANS"), false},
        {"no share", 3, 3, QString(), false},
        {"moved", 9, 9, QStringLiteral("SCANS"), true},
    };
    // Each case starts from server 3 and removes it at the end, so every case sees the same book.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditSteps start;
        CAdrMemberAioServer server;
        server.SetId(3);
        server.SetName(QStringLiteral("Scans"));
        start.putServer(server, nullptr);
        ASSERT_TRUE(document->applyEdit(start));
        ui.selectedKeys = {makeListItemKey(BookKind::Server, 3)};
        ui.serverEdit = [&c](CAdrMemberAioServer& entry, CAdrShareData& share) {
            entry.SetId(c.newId);
            entry.SetName(QStringLiteral("Scans %1").arg(QLatin1String(c.name)));
            share.serverId = c.serverId;
            share.shareName = c.shareName;
            return true;
        };
        ASSERT_TRUE(document->runCommand(kCmdEdit));
        CAdrMemberAioServer stored;
        CAdrShareData record;
        ASSERT_EQ(kAdrOk, current().GetServer(c.newId, &stored, &record));
        EXPECT_EQ(QStringLiteral("Scans %1").arg(QLatin1String(c.name)), stored.GetName());
        EXPECT_EQ(c.recordKept ? c.newId : 0, record.serverId);
        // Only the "moved" case changes the id, from 3 to 9.
        if (c.newId != 3) {
            EXPECT_EQ(nullptr, current().serverEntryMap().Lookup(3)) << "the old id is gone";
        }
        EditSteps cleanUp;
        cleanUp.remove(BookKind::Server, c.newId);
        ASSERT_TRUE(document->applyEdit(cleanUp));
    }
}

TEST_F(DocumentEditingTest, UndoAfterSaveAllKeepsTheMarksClear)
{
    ASSERT_TRUE(addPcFaxEntry(*document, 3, QStringLiteral("Carol")));
    ASSERT_TRUE(document->isPcFaxModified());
    // Save All clears the PC Fax modified mark.
    ASSERT_TRUE(document->runCommand(kCmdSaveAll));
    ASSERT_FALSE(document->isPcFaxModified()) << "saved";
    ASSERT_TRUE(document->runCommand(kCmdUndo));
    EXPECT_FALSE(document->isPcFaxModified()) << "undo leaves the marks as the save left them";
}

TEST_F(DocumentEditingTest, EditIsEnabledForOneEditableRowOfTheActiveList)
{
    struct Case
    {
        QList<ListItemKey> selection;
        bool listActive;
        bool enabled;
    };
    // Edit is on only for a single row, PC Fax entry or fax group, while the list is active; an
    // inactive list, two rows or none turn it off.
    const Case cases[] = {
        {{makeListItemKey(BookKind::PcFax, 1)}, true, true},
        {{makeListItemKey(BookKind::FaxGroup, 1)}, true, true},
        {{makeListItemKey(BookKind::PcFax, 1)}, false, false},
        {{makeListItemKey(BookKind::PcFax, 1), makeListItemKey(BookKind::PcFax, 2)}, true, false},
        {{}, true, false},
    };
    for (const Case& c : cases) {
        ui.selectedKeys = c.selection;
        ui.listActive = c.listActive;
        EXPECT_EQ(c.enabled, document->isCommandEnabled(kCmdEdit));
    }
    EXPECT_TRUE(document->isCommandEnabled(kCmdNewPcFaxEntry));
    // Creating a fax entry needs the device; a PC Fax entry does not.
    EXPECT_FALSE(document->isCommandEnabled(kCmdNewFaxEntry)) << "offline";
}
// Select All, Search... and the sorts are the list's, but enabled by the document like every
// command and forwarded to the list through it.
TEST_F(DocumentEditingTest, TheListCommandsGoThroughTheDocument)
{
    ui.shownRows = 0;
    // With no rows shown, Select All is off and Search reports it did nothing.
    EXPECT_FALSE(document->isCommandEnabled(kCmdSelectAll));
    EXPECT_FALSE(document->runCommand(kCmdSearch));
    ui.shownRows = 2;
    ui.shownColumns = {COL_TYPE, COL_NAME};
    // Phone number is not among the shown columns, so its sort is off.
    EXPECT_FALSE(document->isCommandEnabled(kCmdSortPhoneNumber)) << "a column not shown";
    ASSERT_TRUE(document->runCommand(kCmdSelectAll));
    ASSERT_TRUE(document->runCommand(kCmdSearch));
    ASSERT_TRUE(document->runCommand(kCmdSortName));
    // Forwarded list commands are logged in ui.listCommands, and the sort's column in ui.sortedBy.
    EXPECT_EQ((QList<int>{kCmdSelectAll, kCmdSearch}), ui.listCommands);
    EXPECT_EQ(QList<ColumnKey>{COL_NAME}, ui.sortedBy);
    EXPECT_TRUE(document->isCommandEnabled(kCmdHelp)) << "the window's own commands are always there";
    EXPECT_FALSE(document->runCommand(kCmdHelp)) << "and carried out by the window";
}

// Offline, the PC Fax book's node keeps Paste in its context menu; the window's Paste follows
// what the clipboard holds.
TEST_F(DocumentEditingTest, TheTreeMenuKeepsThePcFaxBooksPasteOffline)
{
    // The tree is active with the PC Fax book selected and nothing on the clipboard, so the
    // window's Paste is off while the tree menu's Paste for that node stays on; for the fax node
    // it is off.
    ui.treeActive = true;
    ui.selectedNode = TreeNodeKind::NODE_PCFAX_BOOK;
    EXPECT_FALSE(document->isCommandEnabled(kCmdPaste));
    EXPECT_TRUE(
        document->isCommandEnabled(kCmdPaste, {CommandOrigin::TreeMenu, TreeNodeKind::NODE_PCFAX_BOOK}));
    EXPECT_FALSE(document->isCommandEnabled(kCmdPaste, {CommandOrigin::TreeMenu, TreeNodeKind::NODE_FAX}));
}
} // namespace

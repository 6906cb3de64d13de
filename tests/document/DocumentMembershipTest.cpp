/*
 * Exercises group membership in the address editor document against the simulated device's demo
 * book. It covers adding selected entries to a group through the membership commands, the room
 * check when entries are added to a PC Fax group, and deletes that take entries out of their
 * groups. Each test sets the scripted ui selection, answers prompts through the scripted message
 * box and runs commands on the document. It then reads the result through current() and checks the
 * history's state count and the printer and PC Fax modified marks. The room cases form a
 * parameterized table, so each row starts its own document.
 */
#include "DocumentOnDevice.h"
#include "document/CommandIds.h"
#include "document/DocumentEdits.h"
#include "document/EditSteps.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"

namespace
{
using DocumentMembershipTest = DocumentOnDevice;

// "Current Membership" names the groups of the selection's kind in id order: the second e-mail
// group is group 2 {4, 5}.
TEST_F(DocumentMembershipTest, CurrentMembershipAddsTheSelectedEntriesInOneStep)
{
    // E-mail entries 1, 4 and 3 are selected out of id order, and 4 already belongs to group 2 {4,
    // 5}; the members are expected back sorted and without duplicates as {1, 3, 4, 5}.
    ui.selectedKeys = {makeListItemKey(BookKind::Mail, 1), makeListItemKey(BookKind::Mail, 4), makeListItemKey(BookKind::Mail, 3)};
    // The offset picks the group by position among the e-mail groups: +1 is group 2, and +2 would
    // be a third e-mail group, which the demo book lacks.
    ASSERT_TRUE(document->isCommandEnabled(kCmdFirstMembership + 1));
    EXPECT_FALSE(document->isCommandEnabled(kCmdFirstMembership + 2)) << "there are two e-mail groups";
    // Taken before the command, so the check below proves that the whole addition is stored as a
    // single history state.
    const int statesBefore = document->history().stateCount();
    ASSERT_TRUE(document->runCommand(kCmdFirstMembership + 1));
    EXPECT_EQ((QList<quint16>{1, 3, 4, 5}), current().mailGroupMap().Lookup(2)->getMemberIds());
    EXPECT_EQ(statesBefore + 1, document->history().stateCount());
    // Entry 3 joined, so it is marked changed; entry 4 was already a member and keeps 0.
    EXPECT_EQ(1, current().mailEntryMap().Lookup(3)->getChanged());
    EXPECT_EQ(0, current().mailEntryMap().Lookup(4)->getChanged()) << "already a member: not stored again";
    // Only the printer's book changed, so the PC Fax mark stays clear.
    EXPECT_TRUE(document->isPrinterModified());
    EXPECT_FALSE(document->isPcFaxModified());
}

TEST_F(DocumentMembershipTest, MembershipNeedsEntriesOfOneKind)
{
    // A mail entry and a fax entry together have no single kind, so no membership command is
    // enabled.
    ui.selectedKeys = {makeListItemKey(BookKind::Mail, 1), makeListItemKey(BookKind::Fax, 1)};
    EXPECT_FALSE(document->isCommandEnabled(kCmdFirstMembership));
    // A selection holding only a fax group leaves the command disabled as well.
    ui.selectedKeys = {makeListItemKey(BookKind::FaxGroup, 1)};
    EXPECT_FALSE(document->isCommandEnabled(kCmdFirstMembership));
}

// A PC Fax group of 30 places holding `members` entries, and the entries 1 to 32 to add from.
struct GroupRoomCase
{
    // Shown by PrintTo and used as the generated test name.
    const char* name;
    // Entries 1 to members are put in the group before the addition.
    int members;
    // The ids passed to addToGroup; ids already in the group need no place.
    QList<quint16> added;
    // Otherwise this is the string whose text must be the only message shown.
    StringId refusal; // 0: accepted
};

// A case by its name in test output.
void PrintTo(const GroupRoomCase& testCase, std::ostream* out)
{
    *out << testCase.name;
}

// Gives the device-backed fixture access to the table row, so each case runs on a freshly started
// document.
class GroupRoomTable : public DocumentOnDevice, public ::testing::WithParamInterface<GroupRoomCase>
{};

TEST_P(GroupRoomTable, AddToGroupRefusesWhenTooFewPlacesAreFree)
{
    const GroupRoomCase& test = GetParam();
    EditSteps books;
    CAdrGroupPcFax group;
    group.SetId(1);
    group.SetName(QStringLiteral("Team"));
    // All 32 entries and the group go into one EditSteps, so a single applyEdit stores them
    // together.
    for (quint16 id = 1; id <= 32; ++id) {
        CAdrMemberPcFax entry;
        entry.SetId(id);
        entry.SetName(QStringLiteral("Entry %1").arg(id));
        books.put(entry);
        // With members 29, entries 1 to 29 join and place 30 stays free.
        if (id <= test.members)
            group.AddMember(id);
    }
    books.put(group);
    ASSERT_TRUE(document->applyEdit(books));
    // An accepted addition pushes a new current state, which changes this address; a refusal
    // leaves the address unchanged.
    const CAdrData* before = &current();
    document->addToGroup(test.added, makeListItemKey(BookKind::PcFaxGroup, 1));
    if (test.refusal == StringId(0)) {
        EXPECT_TRUE(messages.shownTexts().isEmpty());
        EXPECT_NE(before, &current());
        for (const quint16 id : test.added)
            EXPECT_TRUE(current().pcFaxGroupMap().Lookup(1)->isMember(id)) << id;
    } else {
        // A refusal shows exactly one message, the expected string, and stores nothing.
        EXPECT_EQ(QStringList{loadString(test.refusal)}, messages.shownTexts());
        EXPECT_EQ(before, &current());
    }
}

// Worked rows: 30 members plus 31 leaves no free place and gives the full message. 29 members plus
// 30 and 31 need two places with one free and give the exceeded message. 29 members plus {1, 2,
// 30} need only one place because 1 and 2 already belong. 28 members plus two new ids fit exactly.
INSTANTIATE_TEST_SUITE_P(
    Room, GroupRoomTable,
    ::testing::Values(GroupRoomCase{"OneIntoAFullGroup", 30, {31}, IDS_GROUP_MEMBERS_FULL},
                      GroupRoomCase{"TwoIntoOnePlace", 29, {30, 31}, IDS_MAXIMUM_DATA_EXCEEDED},
                      GroupRoomCase{"MembersDoNotCount", 29, {1, 2, 30}, StringId(0)},
                      GroupRoomCase{"TwoIntoTwoPlaces", 28, {29, 30}, StringId(0)}),
    [](const ::testing::TestParamInfo<GroupRoomCase>& info) { return std::string(info.param.name); });

// The first delete must not set the printer mark. The second runs with an unsaved printer change
// pending and must leave that mark set.
TEST_F(DocumentMembershipTest, DeletingAPcFaxEntryLeavesThePrinterMarkAsItWas)
{
    ASSERT_TRUE(addPcFaxEntry(*document, 1, QStringLiteral("Alice")));
    ui.selectedKeys = {makeListItemKey(BookKind::PcFax, 1)};
    ASSERT_TRUE(document->isCommandEnabled(kCmdDelete));
    // Delete asks for confirmation first; the queued Ok answers it.
    messages.queueAnswer(MessageAnswer::Ok);
    ASSERT_TRUE(document->runCommand(kCmdDelete));
    EXPECT_EQ(nullptr, current().pcFaxEntryMap().Lookup(1));
    EXPECT_FALSE(document->isPrinterModified());

    // Renaming fax entry 1 makes a printer change that stays unsaved while the PC Fax book is
    // saved twice.
    CAdrMemberAioFax fax(*current().faxEntryMap().Lookup(1));
    fax.SetName(QStringLiteral("Head Office (new)"));
    EditSteps edit;
    edit.put(fax);
    ASSERT_TRUE(document->applyEdit(edit));
    ASSERT_TRUE(document->runCommand(kCmdSavePcFax));
    ASSERT_FALSE(document->isPcFaxModified());
    // Bob is added and saved, so the PC Fax mark is clear just before the delete.
    ASSERT_TRUE(addPcFaxEntry(*document, 2, QStringLiteral("Bob")));
    ASSERT_TRUE(document->runCommand(kCmdSavePcFax));
    ui.selectedKeys = {makeListItemKey(BookKind::PcFax, 2)};
    messages.queueAnswer(MessageAnswer::Ok);
    ASSERT_TRUE(document->runCommand(kCmdDelete));
    EXPECT_TRUE(document->isPrinterModified()) << "the unsaved printer change stays marked";
    EXPECT_TRUE(document->isPcFaxModified());
    // The last box shown is the delete's confirmation question.
    const ScriptedMessageBox::Shown& question = messages.shownBoxes().last();
    EXPECT_EQ(loadString(IDS_CONFIRM_DELETE), question.text);
    EXPECT_EQ(MessageButtons::OkCancel, question.buttons);
    EXPECT_EQ(MessageIcon::Question, question.icon);
}

TEST_F(DocumentMembershipTest, DeleteTakesEntriesOutOfTheirGroupsAndCancelKeepsThem)
{
    // Entries 2 and 10 belong to the demo's fax groups 1 {2, 3} and 2 {10, 11}.
    ui.selectedKeys = {makeListItemKey(BookKind::Fax, 2), makeListItemKey(BookKind::Fax, 10)};
    const CAdrData* before = &current();
    // Cancel stores nothing, so the current state pointer stays the same.
    messages.queueAnswer(MessageAnswer::Cancel);
    ASSERT_TRUE(document->runCommand(kCmdDelete));
    EXPECT_EQ(before, &current());

    messages.queueAnswer(MessageAnswer::Ok);
    ASSERT_TRUE(document->runCommand(kCmdDelete));
    EXPECT_EQ(nullptr, current().faxEntryMap().Lookup(2));
    EXPECT_EQ(nullptr, current().faxEntryMap().Lookup(10));
    // Each group keeps only its remaining member.
    EXPECT_EQ(QList<quint16>{3}, current().faxGroupMap().Lookup(1)->getMemberIds());
    EXPECT_EQ(QList<quint16>{11}, current().faxGroupMap().Lookup(2)->getMemberIds());
    EXPECT_TRUE(document->isPrinterModified());
    EXPECT_FALSE(document->isPcFaxModified());
    // A single undo restores both entries and their group membership, so the delete is one step.
    ASSERT_TRUE(document->runCommand(kCmdUndo));
    EXPECT_NE(nullptr, current().faxEntryMap().Lookup(2)) << "one undo step";
    EXPECT_EQ((QList<quint16>{2, 3}), current().faxGroupMap().Lookup(1)->getMemberIds());
}
} // namespace

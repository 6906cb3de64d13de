/*
 * Tests for dropping list rows onto tree nodes of a document on the simulated device. Each drop
 * pastes copies of the dragged records under the smallest free ids as a single history state,
 * marks the printer book modified and reports the pasted kind to the tree through ui.shownKinds.
 * Rows naming no record, or a document with nothing loaded, leave the history untouched.
 */
#include "DocumentOnDevice.h"
#include "document/DocumentEdits.h"

namespace
{
using DocumentDropTest = DocumentOnDevice;

// Dragged fax entries 2 and 3 with their group 1 {2, 3}: the copies take the smallest free ids,
// the group's copy keeps its members, which are as dragged, and the clipboard stays as it was.
TEST_F(DocumentDropTest, DroppedEntriesAndGroupArePastedAsCopiesInOneUndoStep)
{
    // Copied first so the end of the test can show that the drop did not replace the clipboard.
    copy({makeListItemKey(BookKind::Mail, 1)});
    const int statesBefore = document->history().stateCount();
    document->dropRows(TreeNodeKind::NODE_PRINTER_BOOK,
                       {makeListItemKey(BookKind::FaxGroup, 1), makeListItemKey(BookKind::Fax, 2), makeListItemKey(BookKind::Fax, 3)});
    // The smallest free fax ids here are 7 and 8, so entry 2 is copied to 7 and entry 3 to 8, and
    // the group copy takes group id 3.
    ASSERT_NE(nullptr, current().faxEntryMap().Lookup(8));
    EXPECT_EQ(current().faxEntryMap().Lookup(2)->GetName(), current().faxEntryMap().Lookup(7)->GetName());
    EXPECT_EQ(current().faxEntryMap().Lookup(3)->GetName(), current().faxEntryMap().Lookup(8)->GetName());
    ASSERT_NE(nullptr, current().faxGroupMap().Lookup(3));
    EXPECT_EQ((QList<quint16>{2, 3}), current().faxGroupMap().Lookup(3)->getMemberIds());
    EXPECT_EQ(statesBefore + 1, document->history().stateCount()) << "one undo step";
    EXPECT_TRUE(document->isPrinterModified());
    EXPECT_EQ(QList<BookKind>{BookKind::Fax}, ui.shownKinds) << "the tree shows the pasted kind";

    // A single Undo removes both entry copies and the group copy.
    ASSERT_TRUE(document->runCommand(kCmdUndo));
    EXPECT_EQ(nullptr, current().faxEntryMap().Lookup(7));
    EXPECT_EQ(nullptr, current().faxGroupMap().Lookup(3));
    const int mailBefore = current().mailEntryMap().getCount();
    paste(TreeNodeKind::NODE_EMAIL);
    EXPECT_EQ(mailBefore + 1, current().mailEntryMap().getCount()) << "Paste still pastes the copied e-mail";
}

TEST_F(DocumentDropTest, PcFaxEntriesDroppedOnTheFaxNodeBecomeFaxEntriesAndTheTreeFollows)
{
    ASSERT_TRUE(addPcFaxEntry(*document, 4, QStringLiteral("Dora")));
    // Cleared after the setup edit so only the drop's report is checked.
    ui.shownKinds.clear();
    document->dropRows(TreeNodeKind::NODE_FAX, {makeListItemKey(BookKind::PcFax, 4)});
    ASSERT_NE(nullptr, current().faxEntryMap().Lookup(7));
    EXPECT_EQ(QStringLiteral("Dora"), current().faxEntryMap().Lookup(7)->GetName());
    EXPECT_EQ(QList<BookKind>{BookKind::Fax}, ui.shownKinds);
    // Undo removes the fax copy while the PC Fax source stays.
    ASSERT_TRUE(document->runCommand(kCmdUndo));
    EXPECT_EQ(nullptr, current().faxEntryMap().Lookup(7));
    EXPECT_NE(nullptr, current().pcFaxEntryMap().Lookup(4));
}

TEST_F(DocumentDropTest, RowsWhoseRecordsAreGoneDropNothing)
{
    const int statesBefore = document->history().stateCount();
    // Id 99 is not in the book, so no state is added.
    document->dropRows(TreeNodeKind::NODE_FAX, {makeListItemKey(BookKind::Fax, 99)});
    EXPECT_EQ(statesBefore, document->history().stateCount());
    EXPECT_FALSE(document->isPrinterModified());
}

TEST_F(DocumentDropTest, ADropBeforeAnythingWasLoadedDoesNothing)
{
    ClipboardDocumentUi otherUi;
    // Built without a start-up request, this document has no current state, and the drop must
    // leave it that way.
    CAddressEditorDoc empty(userInfo, otherUi, StartUpRequest());
    empty.dropRows(TreeNodeKind::NODE_ROOT, {makeListItemKey(BookKind::Fax, 1)});
    EXPECT_EQ(nullptr, empty.history().GetCurrent());
}
} // namespace

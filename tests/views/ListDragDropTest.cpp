/*
 * Checks dragging selected rows out of CAbeListView onto nodes of CAbeTreeView and onto group rows
 * of the list itself. The fixture puts one or two records of every kind into a FakeListDocument,
 * sets the tree and list side by side, and fills the list from the root. startDragging selects
 * rows, calls beginDrag and keeps a ListDragData built from the list's drag session. The hover and
 * release helpers deliver that data to a widget, and droppedRows and addedToGroups on the document
 * record what was accepted. Every case ends the drag before the next one begins.
 */
#include "views/AbeListView.h"
#include "views/AbeTreeView.h"

#include "model/AdrData.h"
#include "support/DragDriver.h"
#include "support/FakeListDocument.h"
#include "views/EntryListModel.h"
#include "views/ListDragSession.h"

#include <QDropEvent>
#include <QHBoxLayout>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace
{
using Kind = TreeNodeKind;

// Shorthand for the many keys written in the case tables.
ListItemKey key(BookKind kind, quint16 id)
{
    return makeListItemKey(kind, id);
}

// Gives each record a name built from its id; only the kind and id matter to these tests.
template <class Record> void put(CAdrData& books, quint16 id)
{
    Record record;
    record.SetId(id);
    record.SetName(QStringLiteral("Record %1").arg(id));
    books.Put(&record);
}

// Servers go into the book through PutServer, not Put, so they need their own helper.
void putServer(CAdrData& books, quint16 id)
{
    CAdrMemberAioServer server;
    server.SetId(id);
    server.SetName(QStringLiteral("Server %1").arg(id));
    books.PutServer(&server, nullptr);
}

// The list and the tree side by side on a document of every kind (fax 1 and 2, fax group 1,
// e-mail 1, e-mail group 1, server 1, PC Fax 1 and 2, PC Fax group 1), the list showing all.
class ListDragDropTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Ids repeat across kinds, so a row is picked out by its kind and id together.
        CAdrData& books = *document.books;
        put<CAdrMemberAioFax>(books, 1);
        put<CAdrMemberAioFax>(books, 2);
        put<CAdrGroupAioFax>(books, 1);
        put<CAdrMemberAioEmail>(books, 1);
        put<CAdrGroupAioEmail>(books, 1);
        putServer(books, 1);
        put<CAdrMemberPcFax>(books, 1);
        put<CAdrMemberPcFax>(books, 2);
        put<CAdrGroupPcFax>(books, 1);
        auto* panes = new QHBoxLayout(&window);
        tree = new CAbeTreeView(&document);
        list = new CAbeListView(&document);
        panes->addWidget(tree);
        panes->addWidget(list);
        window.resize(900, 400);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // Filling from the root shows rows of every kind at once, so mixed selections can be made.
        list->Fill(Kind::NODE_ROOT, QString());
    }

    // Selects the rows of keys and starts dragging them from the first.
    bool startDragging(const QList<ListItemKey>& keys)
    {
        list->clearSelection();
        for (const ListItemKey selected : keys)
            list->selectionModel()->select(rowIndex(selected),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
        // With nothing selected there is no row to start from, so a corner point is used and
        // beginDrag is expected to refuse.
        const QPoint from = keys.isEmpty() ? QPoint(1, 1) : list->visualRect(rowIndex(keys.first())).center();
        if (!list->beginDrag(from))
            return false;
        // Snapshot of the drag that hover and release deliver; it is replaced on each successful
        // start.
        data = std::make_unique<ListDragData>(list->dragSession());
        return true;
    }

    QModelIndex rowIndex(ListItemKey row) const
    {
        // Finds a row through the entry model's rowOf, so the tests do not depend on where a kind
        // is sorted in the list.
        return list->entryModel()->index(list->entryModel()->rowOf(row), 0);
    }
    QPoint nodePoint(Kind node) const { return tree->visualItemRect(tree->node(node)).center(); }
    QPoint rowPoint(ListItemKey row) const { return list->visualRect(rowIndex(row)).center(); }

    FakeListDocument document;
    QWidget window;
    CAbeTreeView* tree = nullptr;
    CAbeListView* list = nullptr;
    std::unique_ptr<ListDragData> data;
};

TEST_F(ListDragDropTest, SelectionsOfOneBookSectionMayBeDragged)
{
    struct Case
    {
        const char* name;
        QList<ListItemKey> selected;
        bool dragged;
    };
    // Only selections from one book section may start a drag. A fax group may go with fax entries,
    // but mixing fax, e-mail and PC Fax rows, or two kinds of group, is refused, as is an empty
    // selection.
    const Case cases[] = {
        {"one server", {key(BookKind::Server, 1)}, true},
        {"fax entries with their group", {key(BookKind::FaxGroup, 1), key(BookKind::Fax, 1)}, true},
        {"PC Fax entries with their group", {key(BookKind::PcFaxGroup, 1), key(BookKind::PcFax, 2)}, true},
        {"nothing", {}, false},
        {"e-mail and fax entries", {key(BookKind::Fax, 1), key(BookKind::Mail, 1)}, false},
        {"fax and PC Fax entries", {key(BookKind::Fax, 2), key(BookKind::PcFax, 1)}, false},
        {"two kinds of group", {key(BookKind::FaxGroup, 1), key(BookKind::MailGroup, 1)}, false},
        {"a fax group with e-mail entries", {key(BookKind::FaxGroup, 1), key(BookKind::Mail, 1)}, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(test.dragged, startDragging(test.selected));
        EXPECT_EQ(test.dragged, list->dragSession()->isDragging());
        // The auto-scroll timer runs exactly while a drag is on, and endDrag stops it.
        EXPECT_EQ(test.dragged, list->dragScrollTimer()->isActive());
        list->endDrag();
        EXPECT_FALSE(list->dragScrollTimer()->isActive());
    }
    // Ticks every 50 milliseconds.
    EXPECT_EQ(50, list->dragScrollTimer()->interval());
}

TEST_F(ListDragDropTest, NodesTakeTheKindsTheyHoldAndTheDeviceNodesNoneOffline)
{
    struct Case
    {
        const char* name;
        QList<ListItemKey> dragged;
        Kind node;
        bool online;
        bool accepted;
    };
    const QList<ListItemKey> faxWithGroup{key(BookKind::FaxGroup, 1), key(BookKind::Fax, 1),
                                          key(BookKind::Fax, 2)};
    const QList<ListItemKey> pcFax{key(BookKind::PcFax, 1), key(BookKind::PcFax, 2)};
    // Offline, the Fax, EMail and Server nodes refuse everything, while the PC Fax book still
    // accepts fax entries. A fax group is taken by the printer book but not by the PC Fax book,
    // which takes fax entries alone. PC Fax entries go to the Fax node, but a PC Fax group does
    // not.
    const Case cases[] = {
        {"a server on the EMail node", {key(BookKind::Server, 1)}, Kind::NODE_EMAIL, true, false},
        {"a server on the Server node", {key(BookKind::Server, 1)}, Kind::NODE_SERVER, true, true},
        {"fax entries and group on the printer book", faxWithGroup, Kind::NODE_PRINTER_BOOK, true, true},
        {"fax entries and group on the PC Fax book", faxWithGroup, Kind::NODE_PCFAX_BOOK, true, false},
        {"fax entries on the PC Fax book", {key(BookKind::Fax, 1)}, Kind::NODE_PCFAX_BOOK, true, true},
        {"PC Fax entries on the Fax node", pcFax, Kind::NODE_FAX, true, true},
        {"PC Fax entries on the printer book", pcFax, Kind::NODE_PRINTER_BOOK, true, false},
        {"a PC Fax group on the Fax node", {key(BookKind::PcFaxGroup, 1)}, Kind::NODE_FAX, true, false},
        {"an e-mail group on the Address Books", {key(BookKind::MailGroup, 1)}, Kind::NODE_ROOT, true, true},
        {"fax entries on the Fax node offline", {key(BookKind::Fax, 1)}, Kind::NODE_FAX, false, false},
        {"e-mail on the EMail node offline", {key(BookKind::Mail, 1)}, Kind::NODE_EMAIL, false, false},
        {"a server on the Server node offline", {key(BookKind::Server, 1)}, Kind::NODE_SERVER, false, false},
        {"fax entries on the PC Fax book offline",
         {key(BookKind::Fax, 1)},
         Kind::NODE_PCFAX_BOOK,
         false,
         true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        document.online = test.online;
        // Cleared per case so each one checks only its own drop.
        document.droppedRows.clear();
        ASSERT_TRUE(startDragging(test.dragged));
        EXPECT_EQ(test.accepted, hover(*tree, nodePoint(test.node), *data));
        // The node is marked as the drop target only while it would accept, and release clears the
        // mark either way.
        EXPECT_EQ(test.accepted ? test.node : Kind::NODE_NONE, tree->dropTargetNode());
        release(*tree, nodePoint(test.node), *data);
        list->endDrag();
        using Drop = std::pair<Kind, QList<ListItemKey>>;
        // An accepted drop is recorded once, as the node paired with the keys in the order they
        // were selected; a refused one records nothing.
        const std::vector<Drop> expected =
            test.accepted ? std::vector<Drop>{{test.node, test.dragged}} : std::vector<Drop>();
        EXPECT_EQ(expected, document.droppedRows);
        EXPECT_EQ(Kind::NODE_NONE, tree->dropTargetNode());
    }
}

TEST_F(ListDragDropTest, GroupRowsTakeTheEntriesOfTheirBook)
{
    struct Case
    {
        const char* name;
        QList<ListItemKey> dragged;
        ListItemKey group;
        bool accepted;
        QList<quint16> added;
    };
    const ListItemKey faxGroup = key(BookKind::FaxGroup, 1);
    const ListItemKey pcFaxGroup = key(BookKind::PcFaxGroup, 1);
    // A group row takes only plain entries. Fax entries are added in id order whatever order they
    // were selected in. PC Fax entries on a fax group are accepted but add no ids. Groups,
    // selections that include the target group, and entry rows as targets are refused.
    const Case cases[] = {
        {"fax entries on a fax group, in id order",
         {key(BookKind::Fax, 2), key(BookKind::Fax, 1)},
         faxGroup,
         true,
         {1, 2}},
        {"PC Fax entries on a fax group add nothing", {key(BookKind::PcFax, 1)}, faxGroup, true, {}},
        {"PC Fax entries on a PC Fax group", {key(BookKind::PcFax, 1)}, pcFaxGroup, true, {1}},
        {"e-mail on an e-mail group", {key(BookKind::Mail, 1)}, key(BookKind::MailGroup, 1), true, {1}},
        {"e-mail on a fax group", {key(BookKind::Mail, 1)}, faxGroup, false, {}},
        {"a group on a group", {key(BookKind::PcFaxGroup, 1)}, faxGroup, false, {}},
        {"fax entries with their group on the group", {faxGroup, key(BookKind::Fax, 1)}, faxGroup, false, {}},
        {"an entry on an entry", {key(BookKind::Fax, 1)}, key(BookKind::Fax, 2), false, {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        document.addedToGroups.clear();
        ASSERT_TRUE(startDragging(test.dragged));
        EXPECT_EQ(test.accepted, hover(*list, rowPoint(test.group), *data));
        // -1 means no row is marked as a drop target.
        EXPECT_EQ(test.accepted ? list->entryModel()->rowOf(test.group) : -1, list->dropTargetRow());
        release(*list, rowPoint(test.group), *data);
        list->endDrag();
        using Added = std::pair<quint32, QList<quint16>>;
        const std::vector<Added> expected =
            test.accepted ? std::vector<Added>{{test.group, test.added}} : std::vector<Added>();
        EXPECT_EQ(expected, document.addedToGroups);
        EXPECT_EQ(-1, list->dropTargetRow());
    }
}

TEST_F(ListDragDropTest, EscapeEndsTheDragWithNothingDropped)
{
    const ListItemKey group = key(BookKind::FaxGroup, 1);
    ASSERT_TRUE(startDragging({key(BookKind::Fax, 1)}));
    ASSERT_TRUE(hover(*list, rowPoint(group), *data));
    ASSERT_EQ(list->entryModel()->rowOf(group), list->dropTargetRow());
    // Escape is sent to the list while it hovers over a group row.
    QTest::keyClick(list, Qt::Key_Escape);
    EXPECT_FALSE(list->dragSession()->isDragging());
    EXPECT_FALSE(list->dragScrollTimer()->isActive());
    EXPECT_EQ(-1, list->dropTargetRow());
    // Whatever still arrives from the ended drag is refused.
    EXPECT_FALSE(hover(*list, rowPoint(group), *data));
    release(*list, rowPoint(group), *data);
    EXPECT_TRUE(document.addedToGroups.empty());

    // The same check over a tree node: Escape must clear the tree's target mark too, not only the
    // list's.
    ASSERT_TRUE(startDragging({key(BookKind::Fax, 1)}));
    ASSERT_TRUE(hover(*tree, nodePoint(Kind::NODE_FAX), *data));
    QTest::keyClick(list, Qt::Key_Escape);
    EXPECT_EQ(Kind::NODE_NONE, tree->dropTargetNode());
    release(*tree, nodePoint(Kind::NODE_FAX), *data);
    EXPECT_TRUE(document.droppedRows.empty());
}

TEST_F(ListDragDropTest, DataOfOtherDragsIsRefused)
{
    // Plain text that looks like a record name, as another application's drag would carry it.
    QMimeData foreign;
    foreign.setText(QStringLiteral("Record 1"));
    EXPECT_FALSE(hover(*tree, nodePoint(Kind::NODE_ROOT), foreign));
    release(*tree, nodePoint(Kind::NODE_ROOT), foreign);
    EXPECT_FALSE(hover(*list, rowPoint(key(BookKind::FaxGroup, 1)), foreign));
    release(*list, rowPoint(key(BookKind::FaxGroup, 1)), foreign);
    EXPECT_TRUE(document.droppedRows.empty());
    EXPECT_TRUE(document.addedToGroups.empty());
}

// A list of 60 rows, a few of them shown: held over the last shown row, every tick scrolls a
// row down until the last row is shown; over the first shown row, up until row 0.
TEST_F(ListDragDropTest, TheScrollTimerScrollsARowPerTickNearTheEdges)
{
    // Enough fax rows that the list cannot show them all at once.
    for (quint16 id = 3; id <= 60; ++id)
        put<CAdrMemberAioFax>(*document.books, id);
    list->Fill(Kind::NODE_FAX, QString());
    const int rowCount = list->entryModel()->rowCount();
    ASSERT_TRUE(startDragging({key(BookKind::Fax, 1)}));
    const auto firstShown = [this] { return list->indexAt(QPoint(0, 0)).row(); };
    const auto lastShownPoint = [this] { return QPoint(1, list->viewport()->height() - 1); };
    // Counts rows from the top down to the row at the bottom edge, partly shown ones included. It
    // assumes the list starts scrolled to the top.
    const int shownRows = list->indexAt(lastShownPoint()).row() + 1;
    ASSERT_LT(shownRows, rowCount);

    hover(*list, lastShownPoint(), *data);
    // Holding near the bottom scrolls one row per tick. For example, with 60 rows and 12 shown, 48
    // ticks bring row 48 to the top and row 59 to the bottom edge.
    for (int tick = 1; tick <= rowCount - shownRows; ++tick) {
        list->scrollDuringDrag();
        ASSERT_EQ(tick, firstShown());
    }
    EXPECT_EQ(rowCount - 1, list->indexAt(lastShownPoint()).row());
    // Once the last row is shown, a further tick does not move the list.
    list->scrollDuringDrag();
    EXPECT_EQ(rowCount - shownRows, firstShown()) << "the last row is shown";

    // Near the top the list scrolls back up one row per tick.
    hover(*list, QPoint(1, 1), *data);
    list->scrollDuringDrag();
    EXPECT_EQ(rowCount - shownRows - 1, firstShown());

    list->verticalScrollBar()->setValue(0);
    // At row 0 a tick near the top changes nothing.
    list->scrollDuringDrag();
    EXPECT_EQ(0, firstShown()) << "row 0 is the top";
    list->verticalScrollBar()->setValue(5);
    list->endDrag();
    // After endDrag a tick does not scroll, even with the pointer last held near the top.
    list->scrollDuringDrag();
    EXPECT_EQ(5, firstShown()) << "the drag ended";
}
} // namespace

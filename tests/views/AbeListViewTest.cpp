/*
 * Tests the entry list view against a fake document whose books SetUp fills with two fax entries,
 * one fax group holding both, and one each of mail, server and PC Fax. Each test fills the list
 * for a tree node, then checks rows in display order, cells looked up by column key, header
 * titles, status text, sorting, search, column moves, incremental refresh, type-ahead,
 * highlighting and context menus. Expected rows are ListItemKey values from the small kind
 * helpers, so equal ids in different books stay distinct: fax 1, mail 1 and server 1 are three
 * keys.
 */
#include "views/AbeListView.h"

#include "MenuText.h"
#include "document/ColumnLayout.h"
#include "document/CommandIds.h"
#include "model/AdrData.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"
#include "support/FakeListDocument.h"
#include "views/EntryListModel.h"

#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace
{
using Kind = TreeNodeKind;

// The default number is the one the Phone Number cell check expects after a column change.
void putFax(CAdrData& books, quint16 id, const QString& name, const QString& number = QStringLiteral("0123"))
{
    CAdrMemberAioFax fax;
    fax.SetId(id);
    fax.SetName(name);
    fax.setPhoneNumber(number);
    books.Put(&fax);
}

void putMail(CAdrData& books, quint16 id, const QString& name)
{
    CAdrMemberAioEmail mail;
    mail.SetId(id);
    mail.SetName(name);
    // The mail address is the lower-cased name at a fixed domain, so each name gives its own
    // address.
    mail.setMailAddress(name.toLower() + QStringLiteral("@example.com"));
    books.Put(&mail);
}

void putPcFax(CAdrData& books, quint16 id, const QString& name)
{
    CAdrMemberPcFax entry;
    entry.SetId(id);
    entry.SetName(name);
    books.Put(&entry);
}

// Members are fax entry ids; an empty list gives a group with no members.
void putFaxGroup(CAdrData& books, quint16 id, const QString& name, std::initializer_list<quint16> members)
{
    CAdrGroupAioFax group;
    group.SetId(id);
    group.SetName(name);
    for (const quint16 member : members)
        group.AddMember(member);
    books.Put(&group);
}

void putServer(CAdrData& books, quint16 id, const QString& name)
{
    CAdrMemberAioServer server;
    server.SetId(id);
    server.SetName(name);
    server.setServerAddress(QStringLiteral("192.0.2.1"));
    books.PutServer(&server, nullptr);
}

// Keys for expected rows, one helper per book kind.
ListItemKey fax(quint16 id)
{
    return makeListItemKey(BookKind::Fax, id);
}
ListItemKey faxGroup(quint16 id)
{
    return makeListItemKey(BookKind::FaxGroup, id);
}
ListItemKey mail(quint16 id)
{
    return makeListItemKey(BookKind::Mail, id);
}
ListItemKey pcFax(quint16 id)
{
    return makeListItemKey(BookKind::PcFax, id);
}
ListItemKey server(quint16 id)
{
    return makeListItemKey(BookKind::Server, id);
}

class AbeListViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CAdrData& books = *document.books;
        // Bob (id 2) is put in before Alice (id 1), so results in id order show the list sorted
        // them rather than keeping insertion order.
        putFax(books, 2, QStringLiteral("Bob"));
        putFax(books, 1, QStringLiteral("Alice"));
        putFaxGroup(books, 1, QStringLiteral("Team"), {1, 2});
        putMail(books, 1, QStringLiteral("Brenda"));
        putServer(books, 1, QStringLiteral("Scans"));
        putPcFax(books, 1, QStringLiteral("Carol"));
        // The view is made only after the books are filled, then shown and exposed so header
        // clicks and key presses land on real geometry.
        list = std::make_unique<CAbeListView>(&document);
        list->setCommandActions(actions.get());
        list->resize(600, 300);
        list->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(list.get()));
    }

    std::vector<ListItemKey> rows() const { return list->entryModel()->rows(); }

    // Goes by column key through sectionOf, since a column's section depends on which columns the
    // layout shows.
    QString cell(int row, quint16 column) const
    {
        EntryListModel* model = list->entryModel();
        return model->index(row, model->sectionOf(column)).data().toString();
    }

    // Clicks the middle of the column's header section, so the view's own click handling does the
    // sorting.
    void clickHeader(quint16 column)
    {
        QHeaderView* header = list->header();
        const int section = list->entryModel()->sectionOf(column);
        const int x = header->sectionViewportPosition(section) + header->sectionSize(section) / 2;
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
    }

    // Declared in this order so the document outlives the actions and both outlive the list, which
    // is destroyed first.
    FakeListDocument document;
    std::unique_ptr<CommandActions> actions = actionsOver(document);
    std::unique_ptr<CAbeListView> list;
};

TEST_F(AbeListViewTest, FillShowsEveryKindByTypeWithGroupsBeforeEntries)
{
    // At the root every kind shows, sorted by type: the group before the fax entries, then mail,
    // server and PC Fax. The type cell is indented by three spaces and ids are zero-padded to
    // three digits.
    list->Fill(Kind::NODE_ROOT, QString());
    EXPECT_EQ(COL_TYPE, list->CurrentSortKey());
    const std::vector<ListItemKey> expected{faxGroup(1), fax(1), fax(2), mail(1), server(1), pcFax(1)};
    EXPECT_EQ(expected, rows());
    EXPECT_EQ(QStringLiteral("   ") + loadString(IDS_NODE_FAX), cell(0, COL_TYPE));
    EXPECT_EQ(QStringLiteral("001"), cell(1, COL_ID));
}

// Each node changes the rows, the ID and info column titles and the status text, which holds entry
// and group counts, no group count for servers, and a file name only for the PC Fax book.
TEST_F(AbeListViewTest, NodesChooseTheRowsTitlesAndStatusText)
{
    struct Case
    {
        Kind node;
        std::vector<ListItemKey> rows;
        StringId idTitle;
        StringId infoTitle;
        QString status;
    };
    document.fileName = QStringLiteral("/home/user/office.pcf");
    // Entry count followed by group count, e.g. counts(2, 1) for the fax node's Alice, Bob and
    // Team.
    const auto counts = [](int entries, int groups) {
        return formatResource(loadString(IDS_STATUS_ENTRY_COUNT), {QString::number(entries)})
               + formatResource(loadString(IDS_STATUS_GROUP_COUNT), {QString::number(groups)});
    };
    // The printer book's counts(4, 1) are its two fax entries, one mail and one server, and the
    // single group.
    const Case cases[] = {
        {Kind::NODE_FAX,
         {faxGroup(1), fax(1), fax(2)},
         IDS_SPEED_DIAL,
         IDS_COLUMN_PHONE_NUMBER,
         counts(2, 1)},
        {Kind::NODE_EMAIL, {mail(1)}, IDS_ADDRESS_ID, IDS_COLUMN_EMAIL_ADDRESS, counts(1, 0)},
        {Kind::NODE_SERVER,
         {server(1)},
         IDS_ADDRESS_ID,
         IDS_COLUMN_SERVER_NAME,
         formatResource(loadString(IDS_STATUS_ENTRY_COUNT), {QStringLiteral("1")})},
        {Kind::NODE_PCFAX_BOOK,
         {pcFax(1)},
         IDS_COLUMN_ID,
         IDS_COLUMN_PHONE_NUMBER,
         counts(1, 0) + formatResource(loadString(IDS_STATUS_FILE_NAME), {document.fileName})},
        {Kind::NODE_PRINTER_BOOK,
         {faxGroup(1), fax(1), fax(2), mail(1), server(1)},
         IDS_COLUMN_ID,
         IDS_COLUMN_REGISTER_GROUP_INFO,
         counts(4, 1)},
    };
    // takeLast checks only the last status of each fill and removes it, so the next case cannot
    // pass on an earlier signal.
    QSignalSpy statuses(list.get(), &CAbeListView::statusTextChanged);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.node));
        list->Fill(c.node, QString());
        EXPECT_EQ(c.rows, rows());
        EntryListModel* model = list->entryModel();
        EXPECT_EQ(loadString(c.idTitle),
                  model->headerData(model->sectionOf(COL_ID), Qt::Horizontal, Qt::DisplayRole));
        EXPECT_EQ(loadString(c.infoTitle), model->headerData(model->sectionOf(COL_REGISTER_GROUP_INFO),
                                                             Qt::Horizontal, Qt::DisplayRole));
        ASSERT_FALSE(statuses.isEmpty());
        EXPECT_EQ(c.status, statuses.takeLast().at(0).toString());
    }
    // Without a file name, the PC Fax status names the new-file text in its place.
    document.fileName.clear();
    list->Fill(Kind::NODE_PCFAX_BOOK, QString());
    EXPECT_TRUE(list->statusText().endsWith(
        formatResource(loadString(IDS_STATUS_FILE_NAME), {loadString(IDS_STATUS_NEW_FILE)})));
}

// A first click on a new column sorts ascending and a second click on the same column descending.
// By name, the group sorts among the entries: Alice, Bob, Team, then Team, Bob, Alice. Moving to
// ID starts ascending again, and Type hides the indicator.
TEST_F(AbeListViewTest, HeaderClicksToggleTheSortAndMoveTheIndicator)
{
    list->Fill(Kind::NODE_FAX, QString());
    clickHeader(COL_NAME);
    EXPECT_EQ(COL_NAME, list->CurrentSortKey());
    EXPECT_TRUE(list->isSortAscending());
    EXPECT_EQ((std::vector<ListItemKey>{fax(1), fax(2), faxGroup(1)}), rows()) << "Alice, Bob, Team";
    clickHeader(COL_NAME);
    EXPECT_FALSE(list->isSortAscending());
    EXPECT_EQ((std::vector<ListItemKey>{faxGroup(1), fax(2), fax(1)}), rows());
    EXPECT_EQ(list->entryModel()->sectionOf(COL_NAME), list->header()->sortIndicatorSection());
    clickHeader(COL_ID);
    EXPECT_EQ(COL_ID, list->CurrentSortKey());
    EXPECT_TRUE(list->isSortAscending());
    EXPECT_EQ(list->entryModel()->sectionOf(COL_ID), list->header()->sortIndicatorSection());
    clickHeader(COL_TYPE);
    EXPECT_FALSE(list->header()->isSortIndicatorShown()) << "Type never shows a direction";
}

TEST_F(AbeListViewTest, SortsFromTheMenuByShownColumnsOnly)
{
    // At the root the layout shows Name but not Phone Number, and the sort starts on Type.
    list->Fill(Kind::NODE_ROOT, QString());
    EXPECT_TRUE(list->isColumnShown(COL_NAME));
    EXPECT_FALSE(list->isColumnShown(COL_PHONE_NUMBER));
    EXPECT_EQ(COL_TYPE, list->CurrentSortKey());
    list->sortByMenu(COL_NAME);
    EXPECT_EQ(COL_NAME, list->CurrentSortKey());
    // A menu sort by a hidden column is ignored and the Name sort stays.
    list->sortByMenu(COL_PHONE_NUMBER);
    EXPECT_EQ(COL_NAME, list->CurrentSortKey()) << "a column not shown does not sort";
}

// Refresh is incremental over a name sort. Alice renamed to Zed keeps her row although Zed would
// sort last, the new Anna is appended, and the removed Bob drops out. The before-snapshot copies
// every kind. A null previous snapshot makes RefreshChanged return false.
TEST_F(AbeListViewTest, RefreshChangesOnlyTheRowsConcerned)
{
    list->Fill(Kind::NODE_FAX, QString());
    clickHeader(COL_NAME);
    const std::vector<ListItemKey> sorted = rows();
    auto before = std::make_unique<CAdrData>();
    before->CopyFrom(document.books.get(), kKindAll);
    putFax(*document.books, 1, QStringLiteral("Zed"));
    putFax(*document.books, 3, QStringLiteral("Anna"));
    document.books->Remove(BookKind::Fax, 2);
    ASSERT_TRUE(list->RefreshChanged(document.books.get(), before.get()));
    EXPECT_EQ((std::vector<ListItemKey>{fax(1), faxGroup(1), fax(3)}), rows())
        << "Zed stays where Alice was, Anna goes to the end, Bob goes";
    EXPECT_EQ(QStringLiteral("Zed"), cell(0, COL_NAME));
    EXPECT_EQ(sorted.front(), rows().front());
    EXPECT_FALSE(list->RefreshChanged(document.books.get(), nullptr));
}

TEST_F(AbeListViewTest, SearchTextKeepsRowsWithACellStartingWithIt)
{
    // The search keeps rows with a cell starting with the text, ignoring case. AL finds Alice; b
    // finds only Bob, since Brenda is not in the fax node; ob finds nothing because it sits inside
    // Bob; 00 matches the zero-padded ids of all three rows.
    struct Case
    {
        QString search;
        std::vector<ListItemKey> rows;
    };
    const Case cases[] = {
        {QStringLiteral("AL"), {fax(1)}},
        {QStringLiteral("b"), {fax(2)}},
        {QStringLiteral("ob"), {}},
        {QStringLiteral("00"), {faxGroup(1), fax(1), fax(2)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.search.toStdString());
        list->Fill(Kind::NODE_FAX, c.search);
        EXPECT_EQ(c.rows, rows());
    }
}

TEST_F(AbeListViewTest, TypeAndRegisterGroupColumnsCannotBeMoved)
{
    // Sections 0 and 1, Type and Register Group, stay put. Moving either of them, or moving
    // another column in front of them, leaves every visual index equal to its logical one.
    list->Fill(Kind::NODE_ROOT, QString());
    QHeaderView* header = list->header();
    header->moveSection(0, 3);
    header->moveSection(4, 0);
    header->moveSection(5, 1);
    for (int visual = 0; visual < header->count(); ++visual)
        EXPECT_EQ(visual, header->logicalIndex(visual));
    // Moving the sixth column to third place lies behind them, so it is accepted and written to
    // the layout's display list.
    header->moveSection(5, 2);
    EXPECT_EQ((QList<quint16>{COL_TYPE, COL_REGISTER_GROUP, COL_UPDATED_ON, COL_ID, COL_NAME,
                              COL_REGISTER_GROUP_INFO}),
              document.layout.displayList())
        << "a move behind them is kept in the layout";
    // A resize is written to the layout's width for that column.
    header->resizeSection(list->entryModel()->sectionOf(COL_NAME), 210);
    EXPECT_EQ(210, document.layout.width(COL_NAME));
}

TEST_F(AbeListViewTest, AppliedColumnsDropAMissingSortColumn)
{
    // Name is sorted descending and then left out of the layout.
    list->Fill(Kind::NODE_FAX, QString());
    clickHeader(COL_NAME);
    clickHeader(COL_NAME);
    document.layout.setDisplayedKeys({COL_ID, COL_PHONE_NUMBER});
    list->ApplyColumns(Kind::NODE_FAX, QString());
    // Type and Register Group are put in front of the displayed keys even though the layout leaves
    // them out.
    EXPECT_EQ((QList<quint16>{COL_TYPE, COL_REGISTER_GROUP, COL_ID, COL_PHONE_NUMBER}),
              list->entryModel()->columns());
    EXPECT_EQ(-1, list->CurrentSortKey()) << "Name is gone, and with it the sort";
    EXPECT_EQ((std::vector<ListItemKey>{faxGroup(1), fax(1), fax(2)}), rows()) << "the fill order";
    EXPECT_EQ(QStringLiteral("0123"), cell(1, COL_PHONE_NUMBER));

    // A sort column that the new layout still shows keeps both its sort and its indicator.
    document.layout.setDisplayedKeys({COL_NAME, COL_ID});
    clickHeader(COL_ID);
    list->ApplyColumns(Kind::NODE_FAX, QString());
    EXPECT_EQ(COL_ID, list->CurrentSortKey()) << "a sort column still shown stays";
    EXPECT_EQ(list->entryModel()->sectionOf(COL_ID), list->header()->sortIndicatorSection());
}

// Type-ahead over a Name sort with an injected clock, so the gaps are exact. A key within two
// seconds of the last one extends the word: b finds Bob, and r 1.5 s later gives br and finds
// Brenda. Backspace and o 1.999 s later give bo and find Bob again. After 3 s the word starts
// over: c finds Carla, who sorts before Carol, and car still matches her until caro picks Carol.
TEST_F(AbeListViewTest, TypeAheadSearchesTheSortColumnWithinTwoSeconds)
{
    putMail(*document.books, 2, QStringLiteral("Carla"));
    qint64 now = 10000;
    list->setClock([&now] { return now; });
    list->Fill(Kind::NODE_ROOT, QString());
    clickHeader(COL_NAME);
    list->setFocus();
    QTest::keyClick(list.get(), Qt::Key_B);
    EXPECT_EQ(QList<ListItemKey>{fax(2)}, list->selectedKeys()) << "Bob";
    now += 1500;
    QTest::keyClick(list.get(), Qt::Key_R);
    EXPECT_EQ(QList<ListItemKey>{mail(1)}, list->selectedKeys()) << "Brenda";
    now += 1999;
    QTest::keyClick(list.get(), Qt::Key_Backspace);
    QTest::keyClick(list.get(), Qt::Key_O);
    EXPECT_EQ(QList<ListItemKey>{fax(2)}, list->selectedKeys()) << "bo: Bob again";
    now += 3000;
    QTest::keyClick(list.get(), Qt::Key_C);
    EXPECT_EQ(QList<ListItemKey>{mail(2)}, list->selectedKeys()) << "after a pause a new word: Carla";
    QTest::keyClick(list.get(), Qt::Key_A);
    QTest::keyClick(list.get(), Qt::Key_R);
    QTest::keyClick(list.get(), Qt::Key_O);
    EXPECT_EQ(QList<ListItemKey>{pcFax(1)}, list->selectedKeys()) << "Carol";
}

TEST_F(AbeListViewTest, ChangedRecordsAreHighlighted)
{
    // Copies Bob's stored entry, flags it changed and puts it back under the same id.
    CAdrMemberAioFax changed(*document.books->faxEntryMap().Lookup(2));
    changed.setChanged(1);
    document.books->Put(&changed);
    list->Fill(Kind::NODE_FAX, QString());
    EntryListModel* model = list->entryModel();
    const int changedRow = model->rowOf(fax(2));
    const int plainRow = model->rowOf(fax(1));
    // The flagged row has the model's highlight colour as its background; the unflagged row has no
    // background value at all.
    EXPECT_EQ(QVariant(EntryListModel::kChangedRowColour),
              model->index(changedRow, 3).data(Qt::BackgroundRole));
    EXPECT_FALSE(model->index(plainRow, 3).data(Qt::BackgroundRole).isValid());
}

// With the printer's book not loaded, each of its four nodes shows the failure label over a
// disabled viewport. The PC Fax book hides the label and enables the viewport again.
TEST_F(AbeListViewTest, PrinterNodesShowTheCommunicationFailureWhenTheBookIsNotLoaded)
{
    document.printerLoaded = false;
    for (const Kind node : {Kind::NODE_PRINTER_BOOK, Kind::NODE_FAX, Kind::NODE_EMAIL, Kind::NODE_SERVER}) {
        list->Fill(node, QString());
        EXPECT_TRUE(list->communicationFailure()->isVisible());
        EXPECT_FALSE(list->viewport()->isEnabled());
    }
    list->Fill(Kind::NODE_PCFAX_BOOK, QString());
    EXPECT_FALSE(list->communicationFailure()->isVisible());
    EXPECT_TRUE(list->viewport()->isEnabled());
}

// Menus are written in describeMenu's notation: commas between items, - a separator, braces a
// submenu, a trailing ~ a disabled item, and %1 the record items that selection menus share.
TEST_F(AbeListViewTest, ContextMenusFollowTheSelection)
{
    putFax(*document.books, 3, QStringLiteral("Dora"));
    putFaxGroup(*document.books, 4, QStringLiteral("Night shift"), {});
    // The document's rules decide what is enabled; the menu shows them for its own node.
    document.enabled = {kCmdEdit, kCmdCopy, kCmdDelete, kCmdNewFaxEntry, 36001, 36002};
    // Paste is enabled only when the menu's node is the fax node, so the server's blank-area Paste
    // is disabled.
    document.pasteNode = Kind::NODE_FAX;
    struct Case
    {
        const char* name;
        Kind node;
        QList<ListItemKey> selection;
        const char* menu; // nullptr: no menu
    };
    // Select All and Search are disabled and Copy and Delete enabled in every selection menu here.
    const char* records = "Select All~,Search...~,-,Copy,Delete";
    // Current Membership lists both fax groups, including the empty one added above.
    const Case cases[] = {
        {"blank area", Kind::NODE_FAX, {}, "New{New Entry...,New Group...~},-,Select All~,Search...~,-,Paste"},
        {"blank area, server", Kind::NODE_SERVER, {}, "New...~,-,Select All~,Search...~,-,Paste~"},
        {"blank area, no node", Kind::NODE_NONE, {}, nullptr},
        {"one entry", Kind::NODE_FAX, {fax(1)}, "Edit...,-,%1,-,Current Membership{Team,Night shift}"},
        {"two entries", Kind::NODE_FAX, {fax(1), fax(2)}, "Edit...,-,%1,-,Current Membership{Team,Night shift}"},
        {"server", Kind::NODE_SERVER, {server(1)}, "Edit...,-,%1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        list->Fill(c.node, QString());
        list->clearSelection();
        // The selection is rebuilt by whole rows from keys, since the sort decides which row each
        // key lands on after the fill.
        for (const ListItemKey key : c.selection) {
            list->selectionModel()->select(list->entryModel()->index(list->entryModel()->rowOf(key), 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
        std::unique_ptr<QMenu> menu = list->contextMenu();
        ASSERT_EQ(c.menu != nullptr, menu != nullptr);
        if (menu) {
            EXPECT_EQ(QString::fromUtf8(c.menu).arg(QLatin1String(records)), describeMenu(*menu, true));
        }
    }
    // Offline, a blank-area menu on a printer node is not built at all.
    document.online = false;
    list->Fill(Kind::NODE_FAX, QString());
    list->clearSelection();
    EXPECT_EQ(nullptr, list->contextMenu()) << "offline, the printer's nodes have no blank-area menu";
}
} // namespace

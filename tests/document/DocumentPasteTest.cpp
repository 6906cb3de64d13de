/*
 * Tests copy and paste in the address editor document. It covers the copy names given to
 * duplicates, cutting names to the field length, which group members survive a paste, and
 * conversion between the printer fax and PC Fax books. It also checks id allocation from the
 * largest id and when Copy and Paste are enabled for a given selection, node, command origin and
 * active pane. The clipboard tests show a second document reading a copy from the system
 * clipboard, with passwords left out there. Copies and pastes go through the fixture's copy and
 * paste helpers, which set the active pane and selection before running the command. Results are
 * read through current() and ui.shownKinds.
 */
#include "DocumentOnDevice.h"
#include "document/CommandIds.h"
#include "document/DocumentEdits.h"
#include "document/EditSteps.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace
{
using DocumentPasteTest = DocumentOnDevice;

// The first paste takes "Copy - Alice". The second finds that name taken and gets "Copy (1) -
// Alice". They receive ids 2 and 3, the next free ones.
TEST_F(DocumentPasteTest, APcFaxEntryPastedTwiceGetsTheTwoCopyNames)
{
    ASSERT_TRUE(addPcFaxEntry(*document, 1, QStringLiteral("Alice")));
    copyAndPaste({makeListItemKey(BookKind::PcFax, 1)}, TreeNodeKind::NODE_PCFAX_BOOK);
    paste(TreeNodeKind::NODE_PCFAX_BOOK);
    ASSERT_EQ(3, current().pcFaxEntryMap().getCount());
    EXPECT_EQ(QStringLiteral("Copy - Alice"), current().pcFaxEntryMap().Lookup(2)->GetName());
    EXPECT_EQ(QStringLiteral("Copy (1) - Alice"), current().pcFaxEntryMap().Lookup(3)->GetName());
    // Pasted entries are stamped with the fixture's fixed clock value kNow.
    EXPECT_EQ(kNow, current().pcFaxEntryMap().Lookup(3)->getUpdatedOn());
    // Each paste records the kind of list it showed, so there is one entry per paste.
    EXPECT_EQ((QList<BookKind>{BookKind::PcFax, BookKind::PcFax}), ui.shownKinds);
}

TEST_F(DocumentPasteTest, CopyNamesAreCutToTheFieldBeforeTheyAreCompared)
{
    // Worked: "Copy - " plus 32 x, cut to 32, keeps 25 x. The second paste compares its own cut
    // name, "Copy (1) - " plus 21 x.
    const QString longName(32, QLatin1Char('x'));
    ASSERT_TRUE(addPcFaxEntry(*document, 1, longName));
    copyAndPaste({makeListItemKey(BookKind::PcFax, 1)}, TreeNodeKind::NODE_PCFAX_BOOK);
    paste(TreeNodeKind::NODE_PCFAX_BOOK);
    EXPECT_EQ((QStringLiteral("Copy - ") + longName).left(32),
              current().pcFaxEntryMap().Lookup(2)->GetName());
    EXPECT_EQ((QStringLiteral("Copy (1) - ") + longName).left(32),
              current().pcFaxEntryMap().Lookup(3)->GetName());
}

// The group is copied with its entries 2 and 3; entry 3 changes before the paste. The pasted
// group keeps 2, which still names what was copied, and neither the changed 3 nor the copies.
TEST_F(DocumentPasteTest, APastedGroupKeepsOnlyTheMembersThatAreAsCopied)
{
    // Fax entries 2 and 3 are copied together with group 1; entry 3 is renamed afterwards.
    copy({makeListItemKey(BookKind::Fax, 2), makeListItemKey(BookKind::Fax, 3), makeListItemKey(BookKind::FaxGroup, 1)});
    CAdrMemberAioFax changed(*current().faxEntryMap().Lookup(3));
    changed.SetName(QStringLiteral("Branch South (moved)"));
    EditSteps edit;
    edit.put(changed);
    ASSERT_TRUE(document->applyEdit(edit));
    // Taken after the rename, so the check below counts only the paste.
    const int statesBefore = document->history().stateCount();

    // The demo fax ids are 1 to 6, 10 and 11, so the copies take 7 and 8 and the group takes group
    // id 3.
    paste(TreeNodeKind::NODE_FAX);
    ASSERT_NE(nullptr, current().faxEntryMap().Lookup(7)) << "the smallest free ids";
    EXPECT_EQ(QStringLiteral("Branch North"), current().faxEntryMap().Lookup(7)->GetName());
    EXPECT_EQ(QStringLiteral("Branch South"), current().faxEntryMap().Lookup(8)->GetName());
    ASSERT_NE(nullptr, current().faxGroupMap().Lookup(3));
    EXPECT_EQ(QStringLiteral("Branches"), current().faxGroupMap().Lookup(3)->GetName());
    EXPECT_EQ(QList<quint16>{2}, current().faxGroupMap().Lookup(3)->getMemberIds());
    EXPECT_TRUE(document->isPrinterModified());
    EXPECT_FALSE(document->isPcFaxModified());
    EXPECT_EQ(statesBefore + 1, document->history().stateCount()) << "one undo step";
    // Undo removes the pasted group and entries together.
    ASSERT_TRUE(document->runCommand(kCmdUndo));
    EXPECT_EQ(nullptr, current().faxGroupMap().Lookup(3));
    EXPECT_EQ(nullptr, current().faxEntryMap().Lookup(7));
}

TEST_F(DocumentPasteTest, FaxEntriesPastedOnThePcFaxBookBecomeStampedPcFaxEntries)
{
    // Onto the empty PC Fax book the two fax entries become PC Fax entries 1 and 2. They keep
    // their phone numbers, gain the copy prefix and are stamped with kNow; only the PC Fax mark is
    // set.
    copyAndPaste({makeListItemKey(BookKind::Fax, 1), makeListItemKey(BookKind::Fax, 4)}, TreeNodeKind::NODE_PCFAX_BOOK);
    ASSERT_EQ(2, current().pcFaxEntryMap().getCount());
    const CAdrMemberPcFax* first = current().pcFaxEntryMap().Lookup(1);
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(QStringLiteral("Copy - Head Office"), first->GetName());
    EXPECT_EQ(QStringLiteral("0312345678"), first->getPhoneNumber());
    EXPECT_EQ(kNow, first->getUpdatedOn());
    EXPECT_EQ(QStringLiteral("Copy - Accounts"), current().pcFaxEntryMap().Lookup(2)->GetName());
    EXPECT_TRUE(document->isPcFaxModified());
    EXPECT_FALSE(document->isPrinterModified()) << "the printer's book did not change";
    EXPECT_EQ(QList<BookKind>{BookKind::PcFax}, ui.shownKinds);
}

TEST_F(DocumentPasteTest, PcFaxEntriesPastedOnTheFaxNodeBecomeFaxEntriesAfterTheLargestId)
{
    // With ids taken after the largest one, the demo's largest fax id 11 makes the pasted entry
    // 12, although 7 is free.
    useIdsFromLargest();
    ASSERT_TRUE(addPcFaxEntry(*document, 3, QStringLiteral("Carol")));
    copyAndPaste({makeListItemKey(BookKind::PcFax, 3)}, TreeNodeKind::NODE_FAX);
    ASSERT_NE(nullptr, current().faxEntryMap().Lookup(12));
    EXPECT_EQ(QStringLiteral("Carol"), current().faxEntryMap().Lookup(12)->GetName());
    EXPECT_EQ(QList<BookKind>{BookKind::Fax}, ui.shownKinds);
}

// The paste test of each node, for what the clipboard holds.
struct PasteTestCase
{
    const char* name;
    // The rows copied before enabling is checked.
    QList<ListItemKey> copied;
    // The tree node selected when Paste is asked about.
    TreeNodeKind node;
    // Whether Paste is expected to be enabled.
    bool enabled;
};

// A case by its name in test output.
void PrintTo(const PasteTestCase& testCase, std::ostream* out)
{
    *out << testCase.name;
}

class PasteTestTable : public DocumentOnDevice, public ::testing::WithParamInterface<PasteTestCase>
{};

// Checks enabling only; nothing is pasted.
TEST_P(PasteTestTable, PasteIsEnabledForWhatTheNodeTakes)
{
    const PasteTestCase& test = GetParam();
    copy(test.copied);
    ui.listActive = true;
    ui.selectedNode = test.node;
    EXPECT_EQ(test.enabled, document->isCommandEnabled(kCmdPaste));
}

// One demo record of each kind, shared by the table and the later tests.
constexpr ListItemKey kMail = makeListItemKey(BookKind::Mail, 1);
constexpr ListItemKey kMailGroup = makeListItemKey(BookKind::MailGroup, 1);
constexpr ListItemKey kFax = makeListItemKey(BookKind::Fax, 1);
constexpr ListItemKey kServer = makeListItemKey(BookKind::Server, 2);

// Mail fits the e-mail node and the root but not the PC Fax book. Mail copied with a mail group is
// refused on the fax node. A fax entry fits the PC Fax book but not the server node. A server fits
// the printer book node, and with no node selected Paste is disabled.
INSTANTIATE_TEST_SUITE_P(
    Nodes, PasteTestTable,
    ::testing::Values(PasteTestCase{"MailOnFax", {kMail, kMailGroup}, TreeNodeKind::NODE_FAX, false},
                      PasteTestCase{"MailOnEMail", {kMail}, TreeNodeKind::NODE_EMAIL, true},
                      PasteTestCase{"MailOnPcFaxBook", {kMail}, TreeNodeKind::NODE_PCFAX_BOOK, false},
                      PasteTestCase{"MailOnRoot", {kMail}, TreeNodeKind::NODE_ROOT, true},
                      PasteTestCase{"FaxOnPcFaxBook", {kFax}, TreeNodeKind::NODE_PCFAX_BOOK, true},
                      PasteTestCase{"FaxOnServer", {kFax}, TreeNodeKind::NODE_SERVER, false},
                      PasteTestCase{"ServerOnPrinterBook", {kServer}, TreeNodeKind::NODE_PRINTER_BOOK, true},
                      PasteTestCase{"ServerNoNode", {kServer}, TreeNodeKind::NODE_NONE, false}),
    [](const ::testing::TestParamInfo<PasteTestCase>& info) { return std::string(info.param.name); });

// The node alone is not enough: with neither pane active Paste is off, and activating the tree
// turns it on.
TEST_F(DocumentPasteTest, PasteNeedsTheListOrTheTreeActive)
{
    copy({kFax});
    ui.selectedNode = TreeNodeKind::NODE_FAX;
    ui.listActive = false;
    ui.treeActive = false;
    EXPECT_FALSE(document->isCommandEnabled(kCmdPaste));
    ui.treeActive = true;
    EXPECT_TRUE(document->isCommandEnabled(kCmdPaste));
}

// Copy is one rule asked from two places: the window (Ctrl+C, Edit > Copy, the tool bar) copies
// rows of one family, groups with their book's entries; the list's context menu rows of one
// kind. Printer fax and PC Fax entries go together from both.
TEST_F(DocumentPasteTest, CopyFromTheWindowTakesAFamilyAndFromTheListMenuAKind)
{
    // Adds a PC Fax row so one can be selected with a printer fax entry.
    ASSERT_TRUE(addPcFaxEntry(*document, 1, QStringLiteral("Alice")));
    const ListItemKey faxGroup = makeListItemKey(BookKind::FaxGroup, 1);
    const ListItemKey pcFax = makeListItemKey(BookKind::PcFax, 1);
    struct Case
    {
        const char* name;
        QList<ListItemKey> selection;
        bool fromWindow;
        bool fromListMenu;
    };
    const Case cases[] = {
        {"fax entries and a fax group", {kFax, faxGroup}, true, false},
        {"printer fax and PC Fax entries", {kFax, pcFax}, true, true},
        {"a fax and an e-mail entry", {kFax, kMail}, false, false},
        {"e-mail entries", {kMail, makeListItemKey(BookKind::Mail, 2)}, true, true},
        {"nothing", {}, false, false},
    };
    // A list context-menu source; its root node does not matter for Copy.
    const CommandSource listMenu{CommandOrigin::ListMenu, TreeNodeKind::NODE_ROOT};
    for (const Case& c : cases) {
        // Names the failing case in the output.
        SCOPED_TRACE(c.name);
        ui.selectedKeys = c.selection;
        EXPECT_EQ(c.fromWindow, document->isCommandEnabled(kCmdCopy));
        EXPECT_EQ(c.fromListMenu, document->isCommandEnabled(kCmdCopy, listMenu));
    }
    // With the list inactive, neither source may copy the selection.
    ui.selectedKeys = {kFax};
    ui.listActive = false;
    EXPECT_FALSE(document->isCommandEnabled(kCmdCopy)) << "rows are copied from the active list only";
    EXPECT_FALSE(document->isCommandEnabled(kCmdCopy, listMenu));
}

// A context menu pastes into the node it opened on, whatever the tree has selected.
TEST_F(DocumentPasteTest, AContextMenuPastesIntoItsOwnNode)
{
    // The copied mail entry does not fit the tree's fax node, so Paste from the window is
    // disabled.
    copy({kMail});
    ui.selectedNode = TreeNodeKind::NODE_FAX;
    EXPECT_FALSE(document->isCommandEnabled(kCmdPaste));
    for (const CommandOrigin origin : {CommandOrigin::ListMenu, CommandOrigin::TreeMenu}) {
        // A menu source brings its own node, which decides instead: e-mail accepts the copy and
        // server does not, from both menus.
        EXPECT_TRUE(document->isCommandEnabled(kCmdPaste, {origin, TreeNodeKind::NODE_EMAIL}));
        EXPECT_FALSE(document->isCommandEnabled(kCmdPaste, {origin, TreeNodeKind::NODE_SERVER}));
    }
}

// New fax entries after the largest id: 200 while it is free, then the kind is full for New and
// for Paste alike, even with lower ids free.
TEST_F(DocumentPasteTest, AFullKindRefusesNewAndPasteFromTheLargestId)
{
    // Fills ids 12 to 199, so only 200 is left after the largest id.
    useIdsFromLargest();
    EditSteps fill;
    for (quint16 id = 12; id <= 199; ++id) {
        CAdrMemberAioFax entry;
        entry.SetId(id);
        entry.SetName(QStringLiteral("Dial %1").arg(id));
        fill.put(entry);
    }
    ASSERT_TRUE(document->applyEdit(fill));
    // The scripted editor checks that it was offered id 200 and accepts it named Last.
    ui.faxEntryEdit = [](CAdrMemberAioFax& entry, QList<quint16>&) {
        EXPECT_EQ(200, entry.GetId());
        entry.SetName(QStringLiteral("Last"));
        return true;
    };
    ASSERT_TRUE(document->runCommand(kCmdNewFaxEntry));
    ASSERT_NE(nullptr, current().faxEntryMap().Lookup(200));
    ASSERT_TRUE(messages.shownTexts().isEmpty());

    // No id is left after 200, so New is refused with the exceeded message before any editor
    // opens, and editorsShown stays at 1; ids 7 to 9 remain unused.
    ASSERT_TRUE(document->runCommand(kCmdNewFaxEntry));
    EXPECT_EQ(QStringList{loadString(IDS_MAXIMUM_DATA_EXCEEDED)}, messages.shownTexts());
    EXPECT_EQ(1, ui.editorsShown);

    const CAdrData* before = &current();
    // Paste is refused the same way: the message appears a second time and no new state is stored.
    copyAndPaste({kFax}, TreeNodeKind::NODE_FAX);
    EXPECT_EQ(2, messages.shownTexts().count(loadString(IDS_MAXIMUM_DATA_EXCEEDED)));
    EXPECT_EQ(before, &current()) << "nothing of a paste without room is stored";
}

// A second window (or a later run) finds the copy on the system clipboard; what every program
// of the session can read there holds no login password, and the paste says so once.
TEST_F(DocumentPasteTest, ACopyReachesASecondDocumentThroughTheSystemClipboard)
{
    // Server 2 is given a login password before it is copied.
    CAdrMemberAioServer server(*current().serverEntryMap().Lookup(2));
    server.setLoginPassword(QStringLiteral("s3cret-pw"));
    EditSteps edit;
    edit.putServer(server, nullptr);
    ASSERT_TRUE(document->applyEdit(edit));
    copy({makeListItemKey(BookKind::Server, 2)});
    const QMimeData* placed = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(nullptr, placed);
    // Every format placed is searched for the password both as UTF-8 and as UTF-16 bytes; 18 bytes
    // are the 9 characters at two bytes each.
    for (const QString& format : placed->formats()) {
        const QByteArray password = QStringLiteral("s3cret-pw").toUtf8();
        const QByteArray password16(reinterpret_cast<const char*>(u"s3cret-pw"), 18);
        EXPECT_FALSE(placed->data(format).contains(password)) << format.toStdString();
        EXPECT_FALSE(placed->data(format).contains(password16)) << format.toStdString();
    }
    // Cleared so that only the paste's messages are checked.
    messages.clear();
    // This document pastes its own copy, so the password survives, no message is shown, and the
    // server takes id 3 after demo servers 1 and 2.
    paste(TreeNodeKind::NODE_SERVER);
    ASSERT_NE(nullptr, current().serverEntryMap().Lookup(3));
    EXPECT_EQ(QStringLiteral("s3cret-pw"), current().serverEntryMap().Lookup(3)->getLoginPassword())
        << "this document pastes from its own clipboard";
    EXPECT_TRUE(messages.shownTexts().isEmpty());

    // A second document started from the same user info and device, with its own scripted ui, has
    // only the system clipboard to read.
    ClipboardDocumentUi secondUi;
    std::unique_ptr<CAddressEditorDoc> second = startDocument(secondUi);
    ASSERT_TRUE(second);
    secondUi.treeActive = true;
    secondUi.selectedNode = TreeNodeKind::NODE_SERVER;
    ASSERT_TRUE(second->isCommandEnabled(kCmdPaste));
    ASSERT_TRUE(second->runCommand(kCmdPaste));
    const CAdrMemberAioServer* pasted = second->history().GetCurrent()->serverEntryMap().Lookup(3);
    ASSERT_NE(nullptr, pasted);
    EXPECT_EQ(QStringLiteral("Archive FTP"), pasted->GetName());
    EXPECT_TRUE(pasted->getLoginPassword().isEmpty());
    // The pasted server has its name but no password, and the paste says so exactly once.
    EXPECT_EQ(QStringList{loadString(IDS_PASTED_WITHOUT_PASSWORDS)}, messages.shownTexts());

    // Fax entries lose nothing on the way: no word about passwords.
    copy({makeListItemKey(BookKind::Fax, 1)});
    // Cleared so that the fax paste's messages are checked on their own.
    messages.clear();
    secondUi.selectedNode = TreeNodeKind::NODE_FAX;
    ASSERT_TRUE(second->runCommand(kCmdPaste));
    EXPECT_TRUE(messages.shownTexts().isEmpty());
}

TEST_F(DocumentPasteTest, DamagedRecordsOnTheClipboardLeaveTheOwnCopyInUse)
{
    // Copies mail entry 1 first, then replaces the system clipboard with the record format holding
    // bytes that are not a valid container.
    copy({kMail});
    auto* foreign = new QMimeData;
    foreign->setData(QStringLiteral("application/x-abe-records"), QByteArrayLiteral("not a container"));
    QGuiApplication::clipboard()->setMimeData(foreign);
    // The paste still uses the document's own copy, so "Reception" comes back as e-mail entry 6,
    // after demo entries 1 to 5.
    paste(TreeNodeKind::NODE_EMAIL);
    ASSERT_NE(nullptr, current().mailEntryMap().Lookup(6));
    EXPECT_EQ(QStringLiteral("Reception"), current().mailEntryMap().Lookup(6)->GetName());
}
} // namespace

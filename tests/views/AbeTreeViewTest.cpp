/*
 * Tests the tree of address book nodes against FakeTreeDocument, whose connection type, online
 * flag, device uri, enabled commands and paste node each case sets before the tree updates or
 * builds a menu, and which records each command the tree runs. Checks cover where the six nodes
 * sit and how they are labelled, the printer node's connection suffix, online and offline icons
 * compared as rendered images, that nodes never collapse, double clicks, selection signals, the
 * ideal width and context menus. The last test puts the tree on the program's real document,
 * started offline in a temporary home and settings sandbox.
 */
#include "views/AbeTreeView.h"
#include "MenuText.h"
#include "app/UserInfo.h"
#include "document/AddressEditorDoc.h"
#include "document/CommandIds.h"
#include "document/ScriptedDocumentUi.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"
#include "support/ScriptedMessageBox.h"
#include "support/SettingsSandbox.h"
#include "support/TemporaryHome.h"
#include "views/ListDocument.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace
{
using Kind = TreeNodeKind;

// The document as the tree sees it, in whatever connection state a case needs; it records the
// commands the tree sends.
class FakeTreeDocument : public ITreeDocument
{
public:
    bool isDeviceOnline() const override { return online; }
    ConnectionType destType() const override { return type; }
    QString deviceUri() const override { return uri; }
    void runCommand(int commandId) override { commands.push_back(commandId); }
    // Paste is enabled only for the node in pasteNode; any other command is enabled only when it
    // is listed in enabled.
    bool isEnabled(int commandId, const CommandSource& source) const
    {
        return commandId == kCmdPaste ? source.node == pasteNode : enabled.count(commandId) != 0;
    }
    void dropRows(TreeNodeKind, const QList<ListItemKey>&) override {}

    bool online = true;
    std::set<int> enabled;
    TreeNodeKind pasteNode = TreeNodeKind::NODE_NONE;
    ConnectionType type = ConnectionType::Network;
    QString uri = QStringLiteral("127.0.0.5");
    // Commands in the order the tree ran them; tests clear the list between cases where they count
    // them.
    std::vector<int> commands;
};

QString printerLabelWith(const QString& suffix)
{
    // The suffix goes in brackets straight after the printer book label, with no space.
    return loadString(IDS_NODE_PRINTER_BOOK) + u'(' + suffix + u')';
}

QImage imageOf(const QIcon& icon)
{
    // QIcon has no equality, so icons are compared by rendering both at 16 by 16.
    return icon.pixmap(QSize(16, 16)).toImage();
}

QImage treeImage(const QString& name)
{
    return imageOf(QIcon(QStringLiteral(":/images/tree/%1.svg").arg(name)));
}

class AbeTreeViewTest : public ::testing::Test
{
protected:
    void SetUp() override { createTree(); }

    void createTree()
    {
        // Shown and exposed so that item rectangles are valid for clicks.
        tree = std::make_unique<CAbeTreeView>(&document);
        tree->setCommandActions(actions.get());
        tree->resize(250, 300);
        tree->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(tree.get()));
    }

    QTreeWidgetItem* node(Kind kind) const { return tree->node(kind); }

    void doubleClick(Kind kind, Qt::KeyboardModifiers modifiers = {})
    {
        // The centre of the node's row in viewport coordinates, where the mouse events are sent.
        const QPoint centre = tree->visualItemRect(node(kind)).center();
        QTest::mouseDClick(tree->viewport(), Qt::LeftButton, modifiers, centre);
    }

    FakeTreeDocument document;
    std::unique_ptr<CommandActions> actions = actionsOver(document);
    std::unique_ptr<CAbeTreeView> tree;
};

TEST_F(AbeTreeViewTest, SixNodesInTheirPlacesWithTheirLabels)
{
    struct Case
    {
        Kind kind;
        std::optional<Kind> parent;
        int row;
        StringId label;
    };
    // The root is the only top-level item; under it the printer book comes before the PC Fax book,
    // and fax, email and server sit under the printer book in that order.
    const Case cases[] = {
        {Kind::NODE_ROOT, std::nullopt, 0, IDS_NODE_ADDRESS_BOOKS},
        {Kind::NODE_PRINTER_BOOK, Kind::NODE_ROOT, 0, IDS_NODE_PRINTER_BOOK},
        {Kind::NODE_FAX, Kind::NODE_PRINTER_BOOK, 0, IDS_NODE_FAX},
        {Kind::NODE_EMAIL, Kind::NODE_PRINTER_BOOK, 1, IDS_NODE_EMAIL},
        {Kind::NODE_SERVER, Kind::NODE_PRINTER_BOOK, 2, IDS_NODE_SERVER},
        {Kind::NODE_PCFAX_BOOK, Kind::NODE_ROOT, 1, IDS_NODE_PCFAX_BOOK},
    };
    EXPECT_EQ(1, tree->topLevelItemCount());
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        QTreeWidgetItem* item = node(c.kind);
        ASSERT_NE(nullptr, item);
        EXPECT_EQ(c.kind, tree->nodeKind(item));
        QTreeWidgetItem* parent = c.parent ? node(*c.parent) : nullptr;
        EXPECT_EQ(parent, item->parent());
        EXPECT_EQ(c.row, parent ? parent->indexOfChild(item) : tree->indexOfTopLevelItem(item));
        // The printer label carries a connection suffix, which the next test covers.
        if (c.kind != Kind::NODE_PRINTER_BOOK) {
            EXPECT_EQ(loadString(c.label), item->text(0));
        }
        // Any node with children must be expanded.
        EXPECT_TRUE(item->childCount() == 0 || item->isExpanded());
    }
    // A null item maps to NODE_NONE, which is also the current kind before anything is selected.
    EXPECT_EQ(Kind::NODE_NONE, tree->nodeKind(nullptr));
    EXPECT_EQ(Kind::NODE_NONE, tree->CurrentNodeKind()) << "the list starts with every kind";
}

TEST_F(AbeTreeViewTest, PrinterNodeNamesTheConnection)
{
    struct Case
    {
        ConnectionType type;
        QString uri;
        QString label;
    };
    const QString bare = loadString(IDS_NODE_PRINTER_BOOK);
    // USB shows the USB text. A network uri loses its surrounding brackets and spaces, and an
    // empty or blank bracketed uri leaves the bare label. Offline and None both show the offline
    // text, whatever the uri.
    const Case cases[] = {
        {ConnectionType::Usb, QString(), printerLabelWith(loadString(IDS_CONNECTION_USB))},
        {ConnectionType::Network, QStringLiteral("127.0.0.5"), printerLabelWith(QStringLiteral("127.0.0.5"))},
        {ConnectionType::Network, QStringLiteral("[fe80::1]"), printerLabelWith(QStringLiteral("fe80::1"))},
        {ConnectionType::Network, QStringLiteral(" [ printer.local ] "),
         printerLabelWith(QStringLiteral("printer.local"))},
        {ConnectionType::Network, QString(), bare},
        {ConnectionType::Network, QStringLiteral("[ ]"), bare},
        {ConnectionType::Offline, QStringLiteral("127.0.0.5"),
         printerLabelWith(loadString(IDS_CONNECTION_OFFLINE))},
        {ConnectionType::None, QString(), printerLabelWith(loadString(IDS_CONNECTION_OFFLINE))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.uri.toStdString());
        document.type = c.type;
        document.uri = c.uri;
        tree->UpdateConnectionState();
        EXPECT_EQ(c.label, node(Kind::NODE_PRINTER_BOOK)->text(0));
    }
}

TEST_F(AbeTreeViewTest, ImagesFollowTheDeviceState)
{
    struct Case
    {
        Kind kind;
        QString online;
        QString offline;
    };
    // Each printer-side node uses its -offline image while offline; the PC Fax book keeps a single
    // image. The true, false, true pass proves the switch works in both directions.
    const Case cases[] = {
        {Kind::NODE_PRINTER_BOOK, QStringLiteral("printer-book"), QStringLiteral("printer-book-offline")},
        {Kind::NODE_FAX, QStringLiteral("fax"), QStringLiteral("fax-offline")},
        {Kind::NODE_EMAIL, QStringLiteral("email"), QStringLiteral("email-offline")},
        {Kind::NODE_SERVER, QStringLiteral("server"), QStringLiteral("server-offline")},
        {Kind::NODE_PCFAX_BOOK, QStringLiteral("pcfax-book"), QStringLiteral("pcfax-book")},
    };
    for (bool online : {true, false, true}) {
        document.online = online;
        tree->UpdateConnectionState();
        for (const Case& c : cases) {
            SCOPED_TRACE(c.online.toStdString() + (online ? " online" : " offline"));
            const QImage shown = imageOf(node(c.kind)->icon(0));
            ASSERT_FALSE(shown.isNull());
            EXPECT_EQ(treeImage(online ? c.online : c.offline), shown);
        }
        // The root shows the program icon in both states.
        EXPECT_EQ(imageOf(QIcon(QStringLiteral(":/images/program.svg"))),
                  imageOf(node(Kind::NODE_ROOT)->icon(0)));
    }
    // Without this, identical online and offline images would let the cases above pass trivially.
    EXPECT_NE(treeImage(QStringLiteral("fax")), treeImage(QStringLiteral("fax-offline")));
}

TEST_F(AbeTreeViewTest, WithoutADocumentTheDeviceCountsAsReachable)
{
    // A tree without a document gets no suffix and the online images.
    CAbeTreeView bare(nullptr);
    EXPECT_EQ(loadString(IDS_NODE_PRINTER_BOOK), bare.node(Kind::NODE_PRINTER_BOOK)->text(0));
    EXPECT_EQ(treeImage(QStringLiteral("fax")), imageOf(bare.node(Kind::NODE_FAX)->icon(0)));
}

TEST_F(AbeTreeViewTest, NodesNeverCollapse)
{
    // Collapsing by call, by Left or Minus, or by double clicking leaves every node expanded, and
    // double clicks on the root and printer book run no command.
    QTreeWidgetItem* printer = node(Kind::NODE_PRINTER_BOOK);
    tree->collapseItem(printer);
    EXPECT_TRUE(printer->isExpanded());
    tree->setFocus();
    tree->SelectNode(Kind::NODE_PRINTER_BOOK);
    QTest::keyClick(tree.get(), Qt::Key_Left);
    QTest::keyClick(tree.get(), Qt::Key_Minus);
    EXPECT_TRUE(printer->isExpanded());
    doubleClick(Kind::NODE_PRINTER_BOOK);
    doubleClick(Kind::NODE_ROOT);
    EXPECT_TRUE(printer->isExpanded());
    EXPECT_TRUE(node(Kind::NODE_ROOT)->isExpanded());
    EXPECT_TRUE(document.commands.empty()) << "the books' own nodes create nothing";
}

TEST_F(AbeTreeViewTest, DoubleClickSendsTheCreationCommand)
{
    struct Case
    {
        Kind kind;
        bool shift;
        bool online;
        std::optional<int> command;
    };
    // A plain double click creates an entry and Shift a group, while the server node has one New
    // command for both. Offline, the printer's nodes send nothing but the PC Fax book still does.
    const Case cases[] = {
        {Kind::NODE_FAX, false, true, kCmdNewFaxEntry},
        {Kind::NODE_FAX, true, true, kCmdNewFaxGroup},
        {Kind::NODE_EMAIL, false, true, kCmdNewEmailEntry},
        {Kind::NODE_EMAIL, true, true, kCmdNewEmailGroup},
        {Kind::NODE_SERVER, false, true, kCmdNewServer},
        {Kind::NODE_SERVER, true, true, kCmdNewServer},
        {Kind::NODE_PCFAX_BOOK, false, true, kCmdNewPcFaxEntry},
        {Kind::NODE_PCFAX_BOOK, true, true, kCmdNewPcFaxGroup},
        {Kind::NODE_FAX, false, false, std::nullopt},
        {Kind::NODE_EMAIL, true, false, std::nullopt},
        {Kind::NODE_SERVER, false, false, std::nullopt},
        {Kind::NODE_PCFAX_BOOK, false, false, kCmdNewPcFaxEntry},
        {Kind::NODE_PCFAX_BOOK, true, false, kCmdNewPcFaxGroup},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.kind) << (c.shift ? " shift" : "")
                                          << (c.online ? " online" : " offline"));
        document.online = c.online;
        document.commands.clear();
        tree->UpdateConnectionState();
        doubleClick(c.kind, c.shift ? Qt::ShiftModifier : Qt::NoModifier);
        // Exactly one command or none per case.
        EXPECT_EQ(c.command ? std::vector<int>{*c.command} : std::vector<int>{}, document.commands);
    }
}

TEST_F(AbeTreeViewTest, SelectingANodeTellsTheList)
{
    // Each selection, by SelectNode or by mouse, emits selectedNodeChanged once with the node.
    QSignalSpy changes(tree.get(), &CAbeTreeView::selectedNodeChanged);
    tree->SelectNode(Kind::NODE_EMAIL);
    EXPECT_EQ(Kind::NODE_EMAIL, tree->CurrentNodeKind());
    ASSERT_EQ(1, changes.size());
    EXPECT_EQ(Kind::NODE_EMAIL, changes.at(0).at(0).value<TreeNodeKind>());
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                      tree->visualItemRect(node(Kind::NODE_PCFAX_BOOK)).center());
    EXPECT_EQ(Kind::NODE_PCFAX_BOOK, tree->CurrentNodeKind());
    EXPECT_EQ(2, changes.size());
    // NODE_NONE selects nothing and keeps the current node.
    tree->SelectNode(Kind::NODE_NONE);
    EXPECT_EQ(Kind::NODE_PCFAX_BOOK, tree->CurrentNodeKind()) << "no node to select leaves the selection";
}

TEST_F(AbeTreeViewTest, IdealWidthShowsTheLongestLabelWhole)
{
    document.uri = QStringLiteral("127.0.0.5");
    tree->UpdateConnectionState();
    const int shortWidth = tree->IdealWidth();
    QTreeWidgetItem* printer = node(Kind::NODE_PRINTER_BOOK);
    const int printerLeft = tree->viewport()->x() + tree->visualItemRect(printer).left();
    // The ideal width goes past the printer label's right end: the viewport offset plus the row's
    // left edge, the text advance and the icon width.
    EXPECT_GT(shortWidth, printerLeft + tree->fontMetrics().horizontalAdvance(printer->text(0))
                              + tree->iconSize().width());

    document.uri = QStringLiteral("address-of-a-printer-with-a-long-name.example");
    tree->UpdateConnectionState();
    // A longer uri grows the ideal width by the difference in text advance, within one pixel.
    const int growth = tree->fontMetrics().horizontalAdvance(document.uri)
                       - tree->fontMetrics().horizontalAdvance(QStringLiteral("127.0.0.5"));
    EXPECT_NEAR(shortWidth + growth, tree->IdealWidth(), 1);
}

TEST_F(AbeTreeViewTest, ContextMenusFollowTheNodeAndTheDeviceState)
{
    struct Case
    {
        Kind kind;
        bool online;
        Kind pasteNode;
        QString menu; // empty: no menu
    };
    // Every printer New item is disabled here, since only the PC Fax New commands are enabled.
    const char* printerNew = "Fax{New Entry...~,New Group...~},EMail{New Entry...~,New Group...~},Server...~";
    const QString rootOnline = QStringLiteral("New{New (Printer Address Book){%1},"
                                              "New (PC Fax Address Book){New Entry...,New Group...}},-,Paste~")
                                   .arg(QLatin1String(printerNew));
    const QString printerBook = QStringLiteral("New{%1},-,Paste").arg(QLatin1String(printerNew));
    // Online, the root's menu nests the printer book's New menu and ends with a Paste that is
    // disabled, because pasteNode differs. Offline, printer nodes have no menu, and the root keeps
    // only the PC Fax New submenu, without Paste. The email node adds message settings.
    const Case cases[] = {
        {Kind::NODE_ROOT, true, Kind::NODE_NONE, rootOnline},
        {Kind::NODE_ROOT, false, Kind::NODE_NONE,
         QStringLiteral("New{New (PC Fax Address Book){New Entry...,New Group...}}")},
        {Kind::NODE_PRINTER_BOOK, true, Kind::NODE_PRINTER_BOOK, printerBook},
        {Kind::NODE_PRINTER_BOOK, false, Kind::NODE_NONE, {}},
        {Kind::NODE_FAX, true, Kind::NODE_NONE, QStringLiteral("New{New Entry...~,New Group...~},-,Paste~")},
        {Kind::NODE_FAX, false, Kind::NODE_FAX, {}},
        {Kind::NODE_EMAIL, true, Kind::NODE_EMAIL,
         QStringLiteral("New{New Entry...~,New Group...~},-,EMail Message Settings...~,-,Paste")},
        {Kind::NODE_EMAIL, false, Kind::NODE_NONE, {}},
        {Kind::NODE_SERVER, true, Kind::NODE_NONE, QStringLiteral("New...~,-,Paste~")},
        {Kind::NODE_SERVER, false, Kind::NODE_NONE, {}},
        {Kind::NODE_PCFAX_BOOK, true, Kind::NODE_NONE, QStringLiteral("New{New Entry...,New Group...},-,Paste~")},
        {Kind::NODE_PCFAX_BOOK, false, Kind::NODE_PCFAX_BOOK,
         QStringLiteral("New{New Entry...,New Group...},-,Paste")},
    };
    // The PC Fax book's New commands are the ones the document allows here.
    document.enabled = {kCmdNewPcFaxEntry, kCmdNewPcFaxGroup};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.kind) << (c.online ? " online" : " offline"));
        document.online = c.online;
        document.pasteNode = c.pasteNode;
        std::unique_ptr<QMenu> menu = tree->contextMenu(c.kind);
        ASSERT_EQ(!c.menu.isEmpty(), menu != nullptr);
        if (menu) {
            EXPECT_EQ(c.menu, describeMenu(*menu, true));
        }
    }
}

// Opens the tree's context menu as the mouse or the menu key does and hands the menu that
// opened, or nullptr, to look, which must close it.
void openContextMenu(CAbeTreeView& tree, QContextMenuEvent::Reason reason, QPoint at,
                     const std::function<void(QMenu*)>& look)
{
    bool looked = false;
    // The menu's exec() runs a nested event loop, so this zero timer fires while the menu is open;
    // look must close the menu or sendEvent never returns.
    QTimer::singleShot(0, &tree, [&] {
        looked = true;
        look(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
    });
    QContextMenuEvent event(reason, at, tree.viewport()->mapToGlobal(at));
    QCoreApplication::sendEvent(tree.viewport(), &event);
    // If the timer did not run during sendEvent, no menu opened, so look gets null straight away.
    if (!looked)
        look(nullptr);
}

TEST_F(AbeTreeViewTest, RightClickSelectsTheNodeAndSendsTheChosenCommand)
{
    document.enabled = {kCmdNewEmailGroup};
    const QPoint email = tree->visualItemRect(node(Kind::NODE_EMAIL)).center();
    openContextMenu(*tree, QContextMenuEvent::Mouse, email, [](QMenu* menu) {
        ASSERT_NE(nullptr, menu);
        // The first item is the New submenu, whose second item, New Group, is the one enabled
        // command.
        QMenu* created = menu->actions().first()->menu();
        ASSERT_NE(nullptr, created);
        created->actions().at(1)->trigger();
        menu->close();
    });
    // The right click also selected the email node.
    EXPECT_EQ(Kind::NODE_EMAIL, tree->CurrentNodeKind());
    EXPECT_EQ(std::vector<int>{kCmdNewEmailGroup}, document.commands);

    // Away from the nodes the menu is the last one's again, and the selection follows it.
    tree->SelectNode(Kind::NODE_PCFAX_BOOK);
    // A point near the bottom left of the viewport, below all six rows at this size.
    const QPoint empty(5, tree->viewport()->height() - 5);
    ASSERT_EQ(nullptr, tree->itemAt(empty));
    openContextMenu(*tree, QContextMenuEvent::Mouse, empty, [](QMenu* menu) {
        ASSERT_NE(nullptr, menu);
        EXPECT_TRUE(describeMenu(*menu).contains(QStringLiteral("EMail Message Settings...")))
            << "the EMail node's menu";
        menu->close();
    });
    // The empty-area menu was the email node's, and the selection moved back to it from PC Fax.
    EXPECT_EQ(Kind::NODE_EMAIL, tree->CurrentNodeKind());

    // Offline, a right click still selects the fax node although no menu opens.
    document.online = false;
    tree->UpdateConnectionState();
    openContextMenu(*tree, QContextMenuEvent::Mouse, tree->visualItemRect(node(Kind::NODE_FAX)).center(),
                    [](QMenu* menu) {
                        EXPECT_EQ(nullptr, menu) << "offline, the printer's nodes have no menu";
                        if (menu) {
                            menu->close();
                        }
                    });
    EXPECT_EQ(Kind::NODE_FAX, tree->CurrentNodeKind());
}

// The tree on the program's document, started without a device.
TEST(AbeTreeViewOnDocument, ShowsAnOfflineDocument)
{
    // Home and settings are redirected before the document starts, so the files it reads and
    // writes are the test's own.
    TemporaryHome home;
    SettingsSandbox settings;
    ASSERT_TRUE(home.isValid());
    ASSERT_TRUE(settings.isValid());
    CUserInfo userInfo;
    ScriptedMessageBox messages;
    ScriptedDocumentUi ui;
    ConnectionChoice offline;
    offline.destType = ConnectionType::Offline;
    // The scripted UI answers the one connection choice with Offline.
    ui.connectionChoices = {offline};
    CAddressEditorDoc document(userInfo, ui, StartUpRequest());
    ASSERT_TRUE(document.StartUp());

    // The tree reads the real document through a DocumentViewSource over it.
    DocumentViewSource source(document);
    CAbeTreeView tree(&source);
    EXPECT_EQ(printerLabelWith(loadString(IDS_CONNECTION_OFFLINE)),
              tree.node(Kind::NODE_PRINTER_BOOK)->text(0));
    EXPECT_EQ(treeImage(QStringLiteral("server-offline")), imageOf(tree.node(Kind::NODE_SERVER)->icon(0)));
}
} // namespace

/*
 * Checks how the menu resources build menus over one shared set of command actions. It covers
 * BuildNewMenu for each tree node kind online and offline, the server node's single New item, and
 * the main menu against a toolbar menu. Each test wires a CommandActions to a fake document
 * through actionsOver, so every command reports enabled and each triggered action appends its
 * command to the fake's list. Menus are compared as describeMenu strings.
 */
#include "views/MenuResources.h"

#include "MenuText.h"
#include "views/CommandActions.h"

#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace
{
// Every command enabled; what the actions run is recorded.
struct EveryCommand
{
    // Ignores the command and its source, so every item built over these actions starts enabled;
    // only setEnabled on an action can grey it.
    bool isEnabled(int, const CommandSource&) const { return true; }
    // Filled by the run callback from actionsOver, in trigger order.
    std::vector<int> commands;
};

TEST(MenuResources, BuildsTheNewPartOfEveryNodeInEveryState)
{
    using Kind = TreeNodeKind;
    struct Case
    {
        Kind kind;
        bool online;
        bool omitServerPaste;
        const char* menu; // empty: no menu
    };
    // The root node's online menu nests both books' submenus; these pieces form the expected text
    // for the case whose menu is nullptr.
    const char* printerNew = "New (Printer Address Book){Fax{New Entry...,New Group...},"
                             "EMail{New Entry...,New Group...},Server...}";
    const char* pcFaxNew = "New (PC Fax Address Book){New Entry...,New Group...}";
    const QString both = QStringLiteral("New{%1,%2}").arg(QLatin1String(printerNew), QLatin1String(pcFaxNew));
    // Each row gives the node kind, online flag, whether the server paste is dropped, and the
    // expected text. An empty text expects a false return and an empty menu. For example, the
    // online server expects New..., a separator and Paste, and only New... when the paste is
    // omitted.
    const Case cases[] = {
        {Kind::NODE_ROOT, true, false, nullptr},
        {Kind::NODE_ROOT, false, false, "New{New (PC Fax Address Book){New Entry...,New Group...}}"},
        {Kind::NODE_PRINTER_BOOK, true, false,
         "New{Fax{New Entry...,New Group...},EMail{New Entry...,New Group...},Server...}"},
        {Kind::NODE_PRINTER_BOOK, false, false, ""},
        {Kind::NODE_FAX, true, false, "New{New Entry...,New Group...}"},
        {Kind::NODE_FAX, false, false, ""},
        {Kind::NODE_EMAIL, true, true, "New{New Entry...,New Group...}"},
        {Kind::NODE_EMAIL, false, false, ""},
        {Kind::NODE_SERVER, true, false, "New...,-,Paste"},
        {Kind::NODE_SERVER, true, true, "New..."},
        {Kind::NODE_SERVER, false, false, ""},
        {Kind::NODE_PCFAX_BOOK, true, false, "New{New Entry...,New Group...}"},
        {Kind::NODE_PCFAX_BOOK, false, true, "New{New Entry...,New Group...}"},
        {Kind::NODE_NONE, true, false, ""},
    };
    EveryCommand document;
    const auto actions = actionsOver(document);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.kind) << (c.online ? " online" : " offline")
                                          << (c.omitServerPaste ? " for the list" : ""));
        // A fresh QMenu per case keeps items from an earlier case out of the next description.
        QMenu menu;
        const bool built = BuildNewMenu(menu, c.kind, c.online, c.omitServerPaste, *actions);
        const QString expected = c.menu ? QString::fromUtf8(c.menu) : both;
        // The return value must agree with the text: true exactly when something was expected.
        EXPECT_EQ(!expected.isEmpty(), built);
        EXPECT_EQ(expected, describeMenu(menu));
    }
}

// The server node names its New command "New...": the item runs that command and is greyed
// with it.
TEST(MenuResources, TheServerNodesNewItemIsTheServerCommand)
{
    EveryCommand document;
    const auto actions = actionsOver(document);
    QMenu menu;
    // Online with the paste omitted, the menu holds only New..., so the first action is that item.
    ASSERT_TRUE(BuildNewMenu(menu, TreeNodeKind::NODE_SERVER, true, true, *actions));
    QAction* item = menu.actions().first();
    item->trigger();
    EXPECT_EQ(std::vector<int>{kCmdNewServer}, document.commands);
    // Disabling the shared command action must grey the menu item, which holds only if the item is
    // that action itself.
    actions->action(kCmdNewServer)->setEnabled(false);
    EXPECT_FALSE(item->isEnabled());
}

// Each command is one action, wherever the menus show it.
TEST(MenuResources, MenusShareTheCommandsActions)
{
    EveryCommand document;
    const auto actions = actionsOver(document);
    QMenuBar menuBar;
    loadMainMenu(menuBar, *actions);
    QMenu saveAll;
    loadToolBarMenu(ToolBarMenu::SaveAll, saveAll, *actions);
    std::set<QAction*> inMainMenu;
    // Depth-first walk over every submenu of the menu bar, collecting leaf actions and skipping
    // separators.
    std::vector<QMenu*> pending;
    for (QAction* menu : menuBar.actions())
        pending.push_back(menu->menu());
    while (!pending.empty()) {
        QMenu* menu = pending.back();
        pending.pop_back();
        for (QAction* action : menu->actions()) {
            if (action->menu())
                pending.push_back(action->menu());
            else if (!action->isSeparator())
                inMainMenu.insert(action);
        }
    }
    for (QAction* action : saveAll.actions()) {
        if (!action->isSeparator()) {
            // Each toolbar item that is not a separator must be the very action object found in
            // the main menu.
            EXPECT_EQ(1u, inMainMenu.count(action)) << action->text().toStdString();
        }
    }
    EXPECT_EQ(1u, inMainMenu.count(actions->action(kCmdCopy)));
}
} // namespace

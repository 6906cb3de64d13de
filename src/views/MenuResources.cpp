/*
 * Describes the program's menus as trees of MenuItem values and turns them into Qt menus through
 * addItems. Command items add the action that CommandActions returns for their id, while submenus
 * and separators are made new for, and owned by, the menu they sit in. The main menu, the tool bar
 * button menus and the New part of the context menus build their trees from the same small lists,
 * such as newPrinterItems, so each list of commands is written once.
 */
#include "views/MenuResources.h"

#include "resources/StringIds.h"
#include "resources/StringTable.h"
#include "views/CommandActions.h"

#include <QMenu>
#include <QMenuBar>

#include <vector>

namespace
{
// One item of a menu: a command's action, a separator (neither) or a submenu (a title and items).
struct MenuItem
{
    // A command id other than 0 makes a command item. With command 0 the item is a submenu when
    // items is non-empty and a separator otherwise, so title is read only for submenus.
    int command = 0;
    StringId title = StringId(0);
    std::vector<MenuItem> items;
};

MenuItem separator()
{
    return {};
}

MenuItem command(int command)
{
    return {command, StringId(0), {}};
}

MenuItem submenu(StringId title, std::vector<MenuItem> items)
{
    return {0, title, std::move(items)};
}

std::vector<MenuItem> newFaxItems()
{
    return {command(kCmdNewFaxEntry), command(kCmdNewFaxGroup)};
}

std::vector<MenuItem> newEmailItems()
{
    return {command(kCmdNewEmailEntry), command(kCmdNewEmailGroup)};
}

std::vector<MenuItem> newPrinterItems()
{
    // Used by the Tool menu, the New Printer tool bar button, and the root and printer book
    // context menus, so all of them offer the same creation commands.
    return {submenu(IDS_MENU_FAX, newFaxItems()), submenu(IDS_MENU_EMAIL, newEmailItems()),
            command(kCmdNewServer)};
}

std::vector<MenuItem> newPcFaxItems()
{
    return {command(kCmdNewPcFaxEntry), command(kCmdNewPcFaxGroup)};
}

std::vector<MenuItem> fileMenu()
{
    // The order of this list is the order on screen; each separator() draws a line between groups.
    return {
        command(kCmdCheckForUpdate),
        command(kCmdConnectToAnotherDevice),
        separator(),
        command(kCmdNewPcFaxFile),
        command(kCmdOpenPcFaxFile),
        separator(),
        command(kCmdImport),
        command(kCmdExport),
        separator(),
        command(kCmdBackup),
        command(kCmdRestore),
        command(kCmdDistribute),
        separator(),
        command(kCmdShowChanges),
        command(kCmdDeviceHistory),
        command(kCmdSaveAll),
        submenu(IDS_MENU_SAVE, {command(kCmdSavePrinter), command(kCmdSavePcFax)}),
        command(kCmdSavePcFaxAs),
        separator(),
        command(kCmdEnvironmentalSettings),
        separator(),
        command(kCmdExit),
    };
}

std::vector<MenuItem> editMenu()
{
    return {
        command(kCmdUndo),   command(kCmdRedo),      separator(), command(kCmdCopy),
        command(kCmdPaste),  separator(),            command(kCmdDelete), separator(),
        command(kCmdSelectAll), separator(),         command(kCmdSearch),
    };
}

std::vector<MenuItem> viewMenu()
{
    return {
        submenu(IDS_MENU_TOOLBAR, {command(kCmdToggleStandardBar), command(kCmdToggleSearchBar)}),
        command(kCmdToggleStatusBar),
        separator(),
        submenu(IDS_MENU_SORT,
                {
                    command(kCmdSortType),
                    command(kCmdSortRegisterGroup),
                    command(kCmdSortId),
                    command(kCmdSortName),
                    command(kCmdSortRegisterGroupInfo),
                    command(kCmdSortUpdatedOn),
                    command(kCmdSortPhoneNumber),
                    command(kCmdSortEmailAddress),
                    command(kCmdSortServerName),
                    command(kCmdSortServerType),
                    command(kCmdSortShareName),
                    command(kCmdSortPath),
                    command(kCmdSortLoginName),
                    command(kCmdSortPortNumber),
                    command(kCmdSortCompany),
                    command(kCmdSortNote),
                }),
        command(kCmdCustomizeView),
    };
}

std::vector<MenuItem> toolMenu()
{
    return {
        submenu(IDS_MENU_NEW_PRINTER, newPrinterItems()),
        submenu(IDS_MENU_NEW_PCFAX, newPcFaxItems()),
        separator(),
        command(kCmdEdit),
        separator(),
        command(kCmdEmailMessageSettings),
    };
}

std::vector<MenuItem> mainMenu()
{
    return {
        submenu(IDS_MENU_FILE, fileMenu()),
        submenu(IDS_MENU_EDIT, editMenu()),
        submenu(IDS_MENU_VIEW, viewMenu()),
        submenu(IDS_MENU_TOOL, toolMenu()),
        submenu(IDS_MENU_HELP, {command(kCmdHelp), separator(), command(kCmdAbout)}),
    };
}

std::vector<MenuItem> toolBarMenu(ToolBarMenu id)
{
    switch (id) {
    case ToolBarMenu::SaveAll:
        // Unlike the File menu, this menu lists the Save commands flat, PC Fax before Printer,
        // with Show Changes after a line.
        return {command(kCmdSaveAll), command(kCmdSavePcFax), command(kCmdSavePrinter), separator(),
                command(kCmdShowChanges)};
    case ToolBarMenu::NewPrinter:
        return newPrinterItems();
    case ToolBarMenu::NewPcFax:
        return newPcFaxItems();
    }
    // Reached only for a value outside the three enumerators, which then gets an empty menu.
    return {};
}

// The "New" part of a node's context menu; empty when the node has none.
std::vector<MenuItem> newItemsOfNode(TreeNodeKind kind, bool deviceOnline)
{
    switch (kind) {
    case TreeNodeKind::NODE_ROOT:
        // While offline, the root's New submenu holds only the PC Fax submenu; while online, the
        // New Printer submenu comes before it.
        if (!deviceOnline)
            return {submenu(IDS_MENU_NEW, {submenu(IDS_MENU_NEW_PCFAX, newPcFaxItems())})};
        return {submenu(IDS_MENU_NEW, {submenu(IDS_MENU_NEW_PRINTER, newPrinterItems()),
                                       submenu(IDS_MENU_NEW_PCFAX, newPcFaxItems())})};
    case TreeNodeKind::NODE_PRINTER_BOOK:
        return {submenu(IDS_MENU_NEW, newPrinterItems())};
    case TreeNodeKind::NODE_FAX:
        return {submenu(IDS_MENU_NEW, newFaxItems())};
    case TreeNodeKind::NODE_EMAIL:
        return {submenu(IDS_MENU_NEW, newEmailItems())};
    case TreeNodeKind::NODE_PCFAX_BOOK:
        return {submenu(IDS_MENU_NEW, newPcFaxItems())};
    // BuildNewMenu handles the server node before calling this, and every other kind that reaches
    // here has no New part.
    default:
        return {};
    }
}

// Adds the items to a menu or a menu bar: the commands' own actions, and submenus and separators
// that belong to it.
void addItems(QWidget& menu, const std::vector<MenuItem>& items, const CommandActions& actions)
{
    for (const MenuItem& item : items) {
        // Items are tested before command, so a submenu given an empty list is added as a
        // separator.
        if (!item.items.empty()) {
            // The popup's parent is menu, so it is deleted along with it. Its own items are added
            // first, and then its menuAction places it in menu.
            auto* popup = new QMenu(loadString(item.title), &menu);
            addItems(*popup, item.items, actions);
            menu.addAction(popup->menuAction());
        } else if (item.command == 0) {
            auto* line = new QAction(&menu);
            line->setSeparator(true);
            menu.addAction(line);
        } else {
            menu.addAction(actions.action(item.command));
        }
    }
}

bool isPrinterNode(TreeNodeKind kind)
{
    // These are the four kinds that BuildNewMenu refuses while the device is offline.
    return kind == TreeNodeKind::NODE_PRINTER_BOOK || kind == TreeNodeKind::NODE_FAX
           || kind == TreeNodeKind::NODE_EMAIL || kind == TreeNodeKind::NODE_SERVER;
}
} // namespace

void loadMainMenu(QMenuBar& menuBar, const CommandActions& actions)
{
    addItems(menuBar, mainMenu(), actions);
}

void loadToolBarMenu(ToolBarMenu id, QMenu& menu, const CommandActions& actions)
{
    addItems(menu, toolBarMenu(id), actions);
}

bool BuildNewMenu(QMenu& menu, TreeNodeKind kind, bool deviceOnline, bool omitServerPaste,
                  const CommandActions& actions)
{
    // Nothing is added, so the menu stays empty and the caller gets false.
    if (isPrinterNode(kind) && !deviceOnline)
        return false;
    if (kind == TreeNodeKind::NODE_SERVER) {
        // The server node has no submenu: one item, named for its place.
        menu.addAction(actions.alias(kCmdNewServer, IDS_NEW_ITEM, &menu));
        // Without omitServerPaste, a line and Paste follow New..., as the tree's menu shows them;
        // the list's menu stops at New... and adds its own items.
        if (!omitServerPaste)
            addItems(menu, {separator(), command(kCmdPaste)}, actions);
        return true;
    }
    const std::vector<MenuItem> items = newItemsOfNode(kind, deviceOnline);
    addItems(menu, items, actions);
    // True when the node has a New part: for NODE_PCFAX_BOOK one New submenu was added, while for
    // a kind without one nothing was added.
    return !items.empty();
}

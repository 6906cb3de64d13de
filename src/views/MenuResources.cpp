#include "views/MenuResources.h"

#include "document/CommandIds.h"
#include "resources/StringTable.h"

#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include <vector>

namespace
{
// One item of a menu resource: a command, a separator (no text) or a submenu (items).
struct MenuItem
{
    StringId text = StringId(0);
    int command = 0;
    const char* shortcut = nullptr; // shown beside the text; the key itself is an accelerator
    std::vector<MenuItem> items;
};

MenuItem separator()
{
    return {};
}

MenuItem command(StringId text, int command, const char* shortcut = nullptr)
{
    return {text, command, shortcut, {}};
}

MenuItem submenu(StringId text, std::vector<MenuItem> items)
{
    return {text, 0, nullptr, std::move(items)};
}

std::vector<MenuItem> newPrinterItems()
{
    return {
        submenu(IDS_MENU_FAX,
                {command(IDS_MENU_NEW_ENTRY, kCmdNewFaxEntry), command(IDS_MENU_NEW_GROUP, kCmdNewFaxGroup)}),
        submenu(IDS_MENU_EMAIL, {command(IDS_MENU_NEW_ENTRY, kCmdNewEmailEntry),
                                 command(IDS_MENU_NEW_GROUP, kCmdNewEmailGroup)}),
        command(IDS_MENU_SERVER, kCmdNewServer),
    };
}

std::vector<MenuItem> newPcFaxItems()
{
    return {command(IDS_MENU_NEW_ENTRY, kCmdNewPcFaxEntry), command(IDS_MENU_NEW_GROUP, kCmdNewPcFaxGroup)};
}

std::vector<MenuItem> fileMenu()
{
    return {
        command(IDS_MENU_CHECK_UPDATED, kCmdCheckForUpdate),
        command(IDS_MENU_CONNECT_ANOTHER, kCmdConnectToAnotherDevice),
        separator(),
        command(IDS_MENU_NEW_PCFAX_FILE, kCmdNewPcFaxFile, "Ctrl+N"),
        command(IDS_MENU_OPEN_PCFAX_FILE, kCmdOpenPcFaxFile, "Ctrl+O"),
        separator(),
        command(IDS_MENU_IMPORT, kCmdImport),
        command(IDS_MENU_EXPORT, kCmdExport),
        separator(),
        command(IDS_MENU_BACKUP, kCmdBackup),
        command(IDS_MENU_RESTORE, kCmdRestore),
        command(IDS_MENU_DISTRIBUTE, kCmdDistribute),
        separator(),
        command(IDS_MENU_SHOW_CHANGES, kCmdShowChanges),
        command(IDS_MENU_DEVICE_HISTORY, kCmdDeviceHistory),
        command(IDS_MENU_SAVE_ALL, kCmdSaveAll, "Ctrl+S"),
        submenu(IDS_MENU_SAVE, {command(IDS_MENU_SAVE_PRINTER, kCmdSavePrinter),
                                command(IDS_MENU_SAVE_PCFAX, kCmdSavePcFax)}),
        command(IDS_MENU_SAVE_PCFAX_AS, kCmdSavePcFaxAs),
        separator(),
        command(IDS_MENU_ENVIRONMENTAL_SETTINGS, kCmdEnvironmentalSettings),
        separator(),
        command(IDS_MENU_EXIT, kCmdExit),
    };
}

std::vector<MenuItem> editMenu()
{
    return {
        command(IDS_MENU_UNDO, kCmdUndo, "Ctrl+Z"),
        command(IDS_MENU_REDO, kCmdRedo, "Ctrl+Y"),
        separator(),
        command(IDS_MENU_COPY, kCmdCopy, "Ctrl+C"),
        command(IDS_MENU_PASTE, kCmdPaste, "Ctrl+V"),
        separator(),
        command(IDS_MENU_DELETE, kCmdDelete, "Del"),
        separator(),
        command(IDS_MENU_SELECT_ALL, kCmdSelectAll, "Ctrl+A"),
        separator(),
        command(IDS_MENU_SEARCH, kCmdSearch, "Ctrl+F"),
    };
}

std::vector<MenuItem> viewMenu()
{
    return {
        submenu(IDS_MENU_TOOLBAR, {command(IDS_MENU_TOOLBAR_STANDARD, kCmdToggleStandardBar),
                                   command(IDS_MENU_TOOLBAR_SEARCH, kCmdToggleSearchBar)}),
        command(IDS_MENU_STATUS_BAR, kCmdToggleStatusBar),
        separator(),
        submenu(IDS_MENU_SORT,
                {
                    command(IDS_MENU_SORT_TYPE, 32789),
                    command(IDS_MENU_SORT_REGISTER_GROUP, 32790),
                    command(IDS_MENU_SORT_ID, 32791),
                    command(IDS_MENU_SORT_NAME, 32792),
                    command(IDS_MENU_SORT_REGISTER_GROUP_INFO, 32793),
                    command(IDS_MENU_SORT_UPDATED_ON, 32798),
                    command(IDS_MENU_SORT_PHONE_NUMBER, 32799),
                    command(IDS_MENU_SORT_EMAIL_ADDRESS, 32800),
                    command(IDS_MENU_SORT_SERVER_NAME, 32801),
                    command(IDS_MENU_SORT_SERVER_TYPE, 32796),
                    command(IDS_MENU_SORT_SHARE_NAME, 32797),
                    command(IDS_MENU_SORT_PATH, 32802),
                    command(IDS_MENU_SORT_LOGIN_NAME, 32803),
                    command(IDS_MENU_SORT_PORT_NUMBER, 32804),
                    command(IDS_MENU_SORT_COMPANY, 32794),
                    command(IDS_MENU_SORT_NOTE, 32795),
                }),
        command(IDS_MENU_CUSTOMIZE_VIEW, kCmdCustomizeView),
    };
}

std::vector<MenuItem> toolMenu()
{
    return {
        submenu(IDS_MENU_NEW_PRINTER, newPrinterItems()),
        submenu(IDS_MENU_NEW_PCFAX, newPcFaxItems()),
        separator(),
        command(IDS_MENU_EDIT_ITEM, kCmdEdit),
        separator(),
        command(IDS_MENU_EMAIL_MESSAGE_SETTINGS, kCmdEmailMessageSettings),
    };
}

std::vector<MenuItem> mainMenu()
{
    return {
        submenu(IDS_MENU_FILE, fileMenu()),
        submenu(IDS_MENU_EDIT, editMenu()),
        submenu(IDS_MENU_VIEW, viewMenu()),
        submenu(IDS_MENU_TOOL, toolMenu()),
        submenu(IDS_MENU_HELP,
                {command(IDS_MENU_HELP, kCmdHelp, "F1"), separator(), command(IDS_MENU_ABOUT, kCmdAbout)}),
    };
}

std::vector<MenuItem> menuResource(MenuId id)
{
    switch (id) {
    case kMenuSaveAll:
        return {command(IDS_SAVE_ALL, kCmdSaveAll), command(IDS_SAVE_PCFAX, kCmdSavePcFax),
                command(IDS_SAVE_PRINTER, kCmdSavePrinter), separator(),
                command(IDS_SHOW_CHANGES, kCmdShowChanges)};
    case kMenuNewPrinter:
        return newPrinterItems();
    case kMenuNewPcFax:
        return newPcFaxItems();
    case kMenuPrinterNewTree:
        return {submenu(IDS_MENU_NEW_PRINTER, newPrinterItems())};
    case kMenuNewPlaceholder:
        return {submenu(IDS_MENU_NEW, {command(StringId(0), kCmdNewMenuPlaceholder)})};
    case kMenuServerNew:
        return {command(IDS_NEW_ITEM, kCmdNewServer), separator(), command(IDS_MENU_PASTE, kCmdPaste)};
    case kMenuPcFaxNewTree:
        return {submenu(IDS_MENU_NEW_PCFAX, newPcFaxItems())};
    }
    return {};
}

// Adds the items to a menu or a menu bar; the actions and submenus belong to it.
void addItems(QWidget& menu, const std::vector<MenuItem>& items)
{
    for (const MenuItem& item : items) {
        if (!item.items.empty()) {
            auto* popup = new QMenu(loadString(item.text), &menu);
            addItems(*popup, item.items);
            menu.addAction(popup->menuAction());
            continue;
        }
        auto* action = new QAction(&menu);
        if (item.command == 0) {
            action->setSeparator(true);
        } else {
            QString text = loadString(item.text);
            // A tab in an item's text puts what follows at the right edge, where menus show keys.
            if (item.shortcut)
                text += u'\t' + QKeySequence(QLatin1String(item.shortcut)).toString(QKeySequence::NativeText);
            action->setText(text);
            action->setData(item.command);
        }
        menu.addAction(action);
    }
}
} // namespace

void loadMainMenu(QMenuBar& menuBar)
{
    addItems(menuBar, mainMenu());
}

void loadMenu(MenuId id, QMenu& menu)
{
    addItems(menu, menuResource(id));
}

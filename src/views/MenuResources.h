#pragma once

class QMenu;
class QMenuBar;

// The program's menus by their resource numbers: the main menu and the pieces the tool bar's
// drop-down buttons and the context menus are made of.
enum MenuId : int {
    kMenuSaveAll = 138,        // Save All, Save PC Fax Address Book, Save Printer Address Book
    kMenuNewPrinter = 139,     // Fax, EMail, Server...: the printer book's New commands
    kMenuNewPcFax = 140,       // New Entry..., New Group... of the PC Fax book
    kMenuPrinterNewTree = 174, // a "New (Printer Address Book)" submenu holding menu 139's items
    kMenuNewPlaceholder = 175, // a "New" submenu holding only the placeholder command
    kMenuServerNew = 179,      // New..., separator, Paste
    kMenuPcFaxNewTree = 180,   // a "New (PC Fax Address Book)" submenu holding menu 140's items
};

// The command of the item that marks where the pieces of a "New" menu go; it never reaches a user.
constexpr int kCmdNewMenuPlaceholder = 32860;

// Fills the main window's menu bar with its menus. Every command item is a new action whose
// data is its command id; the items show their shortcut keys.
void loadMainMenu(QMenuBar& menuBar);

// Appends the items of a menu resource to menu, as loadMainMenu does.
void loadMenu(MenuId id, QMenu& menu);

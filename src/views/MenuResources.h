#pragma once

#include "document/TreeNodeKind.h"

class CommandActions;
class QMenu;
class QMenuBar;

// The program's menus, made of the commands' own actions (see CommandActions): the main menu,
// the drop-down menus of the tool bar's buttons and the "New" part of the context menus.
enum class ToolBarMenu {
    SaveAll,    // Save All, Save PC Fax Address Book, Save Printer Address Book, Show Changes...
    NewPrinter, // Fax, EMail, Server...: the printer book's New commands
    NewPcFax,   // New Entry..., New Group... of the PC Fax book
};

// Fills the main window's menu bar with its menus.
void loadMainMenu(QMenuBar& menuBar, const CommandActions& actions);

// Appends the items of a tool bar button's menu to menu.
void loadToolBarMenu(ToolBarMenu id, QMenu& menu, const CommandActions& actions);

// Fills menu with the "New" part of the context menu of a tree node, as the tree and the list
// offer it: the creation commands the node allows in the device's state. omitServerPaste leaves
// only "New..." on the server node, for the list, which adds its own items. Returns false when
// the node has no "New" part (the printer's nodes while the device is offline); menu is then
// left empty.
bool BuildNewMenu(QMenu& menu, TreeNodeKind kind, bool deviceOnline, bool omitServerPaste,
                  const CommandActions& actions);

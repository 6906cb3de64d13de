#pragma once

#include <functional>

class QAction;
class QMenu;
class QObject;
class QWidget;

// What the windows that show menus do with their command items: the command ids come from the
// items' data (see MenuResources.h).
using CommandRunner = std::function<void(int command)>;
using CommandEnabling = std::function<bool(int command)>;

// Makes every command item of menu (submenus included) run its command through run.
void routeMenuCommands(QWidget& menu, QObject* context, const CommandRunner& run);

// Enables every command item of menu (submenus included) by isEnabled. Submenus stay open to
// show what they hold, greyed or not.
void enableMenuCommands(QMenu& menu, const CommandEnabling& isEnabled);

// The command id of a menu item; 0 for separators and submenus.
int menuCommand(const QAction& action);

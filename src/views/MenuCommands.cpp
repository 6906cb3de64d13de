/*
 * Connects menu items to a command runner and sets their enabling, walking submenus recursively
 * and taking each item's data as its command id, where 0 means no command.
 */
#include "views/MenuCommands.h"

#include <QMenu>

int menuCommand(const QAction& action)
{
    if (action.isSeparator() || action.menu())
        return 0;
    return action.data().toInt();
}

void routeMenuCommands(QWidget& menu, QObject* context, const CommandRunner& run)
{
    for (QAction* action : menu.actions()) {
        if (QMenu* submenu = action->menu()) {
            routeMenuCommands(*submenu, context, run);
        } else if (const int command = menuCommand(*action)) {
            // The lambda keeps its own copy of run, and the connection ends when context is
            // destroyed.
            QObject::connect(action, &QAction::triggered, context, [run, command] { run(command); });
        }
    }
}

void enableMenuCommands(QMenu& menu, const CommandEnabling& isEnabled)
{
    for (QAction* action : menu.actions()) {
        if (QMenu* submenu = action->menu())
            enableMenuCommands(*submenu, isEnabled);
        else if (const int command = menuCommand(*action))
            action->setEnabled(isEnabled(command));
    }
}

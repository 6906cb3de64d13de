#pragma once

#include "document/CommandIds.h"
#include "resources/StringId.h"

#include <QKeySequence>
#include <QObject>

#include <functional>
#include <map>

class QAction;
class QMenu;

// The window's commands as actions: one QAction per command id, with its text, shortcut keys,
// icon and tool tip, put as it is into the menus, the tool bar and the context menus. Triggering
// an action runs its command through the runner, for the source its enabling was last read for;
// the enabling comes from the one rule the owner gives (the document's).
class CommandActions : public QObject
{
    Q_OBJECT

public:
    using Runner = std::function<void(int command, const CommandSource& source)>;
    using Enabling = std::function<bool(int command, const CommandSource& source)>;

    CommandActions(Runner run, Enabling isEnabled, QObject* parent = nullptr);

    // The action of a command; nullptr for an id that has none (the membership commands, which
    // each context menu makes for the groups of the moment).
    QAction* action(int command) const;

    // Reads every action's enabling again, for the window or for a context menu about to open.
    // A context menu's source holds until the next update, which the menu's owner makes once
    // the menu has closed.
    void updateStates(const CommandSource& source = {});
    const CommandSource& source() const { return m_source; }

    // Runs a command for the current source, when it is enabled for it.
    void run(int command);
    bool isEnabled(int command) const;

    // An item of another text for the command of an existing action, enabled and triggered with
    // it: a context menu that names the command by its place ("New..." on the server node).
    QAction* alias(int command, StringId text, QObject* parent) const;

private:
    void addCommand(int command, StringId text, std::initializer_list<QKeySequence> keys = {},
                    const char* image = nullptr, StringId toolTip = StringId(0));

    Runner m_run;
    Enabling m_isEnabled;
    CommandSource m_source;
    std::map<int, QAction*> m_actions;
};

// The command of an action or a context menu's membership item; 0 for separators and submenus.
int menuCommand(const QAction& action);

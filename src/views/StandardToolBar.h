#pragma once

#include "views/MenuResources.h"

#include <QToolBar>

class CommandActions;

// The standard tool bar: New (printer book) and New (PC Fax book) open their menus from the
// whole button, Save All has an arrow for its menu; the others run their command. Its buttons
// are the commands' own actions, enabled as the menus are.
class StandardToolBar : public QToolBar
{
    Q_OBJECT

public:
    explicit StandardToolBar(const CommandActions& actions, QWidget* parent = nullptr);

    // The button's action of a command; nullptr for a command the bar does not have.
    QAction* commandAction(int command) const;

private:
    void addCommand(int command);
    void addMenuButton(int command, ToolBarMenu menuId);

    const CommandActions& m_actions;
};

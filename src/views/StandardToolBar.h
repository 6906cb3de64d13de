#pragma once

#include "views/MenuCommands.h"

#include <QToolBar>

// The standard tool bar: New (printer book) and New (PC Fax book) open their menus from the
// whole button, Save All has an arrow for its menu; the others run their command. Buttons and
// menu items send their commands through the runner and are enabled by the enabling.
class StandardToolBar : public QToolBar
{
    Q_OBJECT

public:
    StandardToolBar(const CommandRunner& run, const CommandEnabling& isEnabled, QWidget* parent = nullptr);

    // Reads every button's enabling again.
    void updateCommandStates();
    // The button of a command; nullptr for a command the bar does not have.
    QAction* commandAction(int command) const;

private:
    void addCommand(int command, const char* image, int tipId, int menuId = 0);

    CommandRunner m_run;
    CommandEnabling m_isEnabled;
};

/*
 * Builds the main window's standard tool bar from the actions CommandActions already owns, so each
 * button is enabled and runs exactly as its menu item does. The constructor adds the buttons in a
 * fixed order with separators between groups; addMenuButton also attaches a menu loaded for the
 * button, and commandAction looks a command's action up among the bar's own. m_actions is held by
 * reference, so the CommandActions must outlive the bar.
 */
#include "views/StandardToolBar.h"

#include "resources/StringIds.h"
#include "resources/StringTable.h"
#include "views/CommandActions.h"

#include <QMenu>
#include <QToolButton>

// The title comes from a menu string; its '&' mnemonic markers are removed so they do not show in
// the bar's title.
StandardToolBar::StandardToolBar(const CommandActions& actions, QWidget* parent)
    : QToolBar(loadString(IDS_MENU_TOOLBAR_STANDARD).remove(u'&'), parent), m_actions(actions)
{
    setObjectName(QStringLiteral("standardBar"));
    setIconSize(QSize(32, 32));
    setFloatable(false);
    addMenuButton(kCmdNewPrinterMenu, ToolBarMenu::NewPrinter);
    addMenuButton(kCmdNewPcFaxMenu, ToolBarMenu::NewPcFax);
    addSeparator();
    addCommand(kCmdEdit);
    addMenuButton(kCmdSaveAll, ToolBarMenu::SaveAll);
    addSeparator();
    addCommand(kCmdCopy);
    addCommand(kCmdPaste);
    addCommand(kCmdDelete);
    addSeparator();
    addCommand(kCmdUndo);
    addCommand(kCmdRedo);
    addSeparator();
    addCommand(kCmdSearch);
}

void StandardToolBar::addCommand(int command)
{
    addAction(m_actions.action(command));
}

void StandardToolBar::addMenuButton(int command, ToolBarMenu menuId)
{
    QAction* action = m_actions.action(command);
    addAction(action);
    auto* menu = new QMenu(this);
    loadToolBarMenu(menuId, *menu, m_actions);
    // widgetForAction finds the button only after addAction has made it, so the two calls must
    // stay in this order.
    auto* button = qobject_cast<QToolButton*>(widgetForAction(action));
    button->setMenu(menu);
    // The New buttons are only menus; Save All saves all at a click and offers the single books
    // on its arrow.
    button->setPopupMode(command == kCmdSaveAll ? QToolButton::MenuButtonPopup : QToolButton::InstantPopup);
}

QAction* StandardToolBar::commandAction(int command) const
{
    QAction* action = m_actions.action(command);
    // A command whose action was not added to this bar gives nullptr, even though CommandActions
    // has an action for it.
    return actions().contains(action) ? action : nullptr;
}

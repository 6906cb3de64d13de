#include "views/StandardToolBar.h"

#include "document/CommandIds.h"
#include "resources/StringTable.h"
#include "views/MenuResources.h"

#include <QMenu>
#include <QToolButton>

StandardToolBar::StandardToolBar(const CommandRunner& run, const CommandEnabling& isEnabled, QWidget* parent)
    : QToolBar(loadString(IDS_MENU_TOOLBAR_STANDARD).remove(u'&'), parent), m_run(run), m_isEnabled(isEnabled)
{
    setObjectName(QStringLiteral("standardBar"));
    setIconSize(QSize(32, 32));
    setFloatable(false);
    addCommand(kCmdNewPrinterMenu, "new-printer", IDS_NEW_PRINTER, kMenuNewPrinter);
    addCommand(kCmdNewPcFaxMenu, "new-pcfax", IDS_NEW_PCFAX, kMenuNewPcFax);
    addSeparator();
    addCommand(kCmdEdit, "edit", IDS_EDIT);
    addCommand(kCmdSaveAll, "save-all", IDS_SAVE_ALL, kMenuSaveAll);
    addSeparator();
    addCommand(kCmdCopy, "copy", IDS_COPY);
    addCommand(kCmdPaste, "paste", IDS_PASTE);
    addCommand(kCmdDelete, "delete", IDS_DELETE);
    addSeparator();
    addCommand(kCmdUndo, "undo", IDS_UNDO);
    addCommand(kCmdRedo, "redo", IDS_REDO);
    addSeparator();
    addCommand(kCmdSearch, "search", IDS_SEARCH);
    updateCommandStates();
}

void StandardToolBar::addCommand(int command, const char* image, int tipId, int menuId)
{
    const QIcon icon(QStringLiteral(":/images/toolbar/%1.svg").arg(QLatin1String(image)));
    QAction* action = addAction(icon, loadString(StringId(tipId)));
    action->setData(command);
    if (menuId == 0) {
        connect(action, &QAction::triggered, this, [this, command] { m_run(command); });
        return;
    }
    auto* menu = new QMenu(this);
    loadMenu(MenuId(menuId), *menu);
    routeMenuCommands(*menu, this, m_run);
    connect(menu, &QMenu::aboutToShow, this, [this, menu] { enableMenuCommands(*menu, m_isEnabled); });
    auto* button = qobject_cast<QToolButton*>(widgetForAction(action));
    button->setMenu(menu);
    // The New buttons are only menus; Save All saves all at a click and offers the single books
    // on its arrow.
    if (command == kCmdSaveAll) {
        button->setPopupMode(QToolButton::MenuButtonPopup);
        connect(action, &QAction::triggered, this, [this, command] { m_run(command); });
    } else {
        button->setPopupMode(QToolButton::InstantPopup);
    }
}

void StandardToolBar::updateCommandStates()
{
    for (QAction* action : actions()) {
        if (!action->isSeparator())
            action->setEnabled(m_isEnabled(action->data().toInt()));
    }
}

QAction* StandardToolBar::commandAction(int command) const
{
    for (QAction* action : actions()) {
        if (!action->isSeparator() && action->data().toInt() == command)
            return action;
    }
    return nullptr;
}

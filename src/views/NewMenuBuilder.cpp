#include "views/NewMenuBuilder.h"

#include "document/CommandIds.h"
#include "views/MenuResources.h"

#include <QMenu>

namespace
{
QAction* findCommand(const QMenu& menu, int command)
{
    for (QAction* action : menu.actions()) {
        if (QMenu* submenu = action->menu()) {
            if (QAction* found = findCommand(*submenu, command))
                return found;
        } else if (!action->isSeparator() && action->data().toInt() == command) {
            return action;
        }
    }
    return nullptr;
}

// The first submenu of a menu resource: the piece of a "New" menu it holds.
QMenu* firstSubmenu(const QMenu& menu)
{
    const QList<QAction*> actions = menu.actions();
    return actions.isEmpty() ? nullptr : actions.first()->menu();
}

void copyItems(QMenu& target, QAction* before, const QMenu& source)
{
    for (const QAction* item : source.actions()) {
        if (const QMenu* submenu = item->menu()) {
            auto* copy = new QMenu(submenu->title(), &target);
            copyItems(*copy, nullptr, *submenu);
            target.insertMenu(before, copy);
        } else if (item->isSeparator()) {
            target.insertSeparator(before);
        } else {
            auto* copy = new QAction(item->text(), &target);
            copy->setData(item->data());
            copy->setEnabled(item->isEnabled());
            copy->setCheckable(item->isCheckable());
            copy->setChecked(item->isChecked());
            copy->setIcon(item->icon());
            target.insertAction(before, copy);
        }
    }
}

// The pieces the "New" submenu of a node holds: a whole menu resource, or one of its submenus.
bool addNewPieces(QMenu& menu, TreeNodeKind kind, bool deviceOnline)
{
    QMenu printer;
    loadMenu(kMenuPrinterNewTree, printer);
    QMenu pcFax;
    loadMenu(kMenuPcFaxNewTree, pcFax);
    switch (kind) {
    case TreeNodeKind::NODE_ROOT:
        return (!deviceOnline || CopyMenuItems(kCmdNewMenuPlaceholder, menu, printer))
               && CopyMenuItems(kCmdNewMenuPlaceholder, menu, pcFax);
    case TreeNodeKind::NODE_PRINTER_BOOK:
        return CopyMenuItems(kCmdNewMenuPlaceholder, menu, *firstSubmenu(printer));
    case TreeNodeKind::NODE_FAX:
    case TreeNodeKind::NODE_EMAIL: {
        // The printer book's New menu holds Fax, then EMail.
        const QList<QAction*> pieces = firstSubmenu(printer)->actions();
        const QMenu* piece = pieces.at(kind == TreeNodeKind::NODE_FAX ? 0 : 1)->menu();
        return CopyMenuItems(kCmdNewMenuPlaceholder, menu, *piece);
    }
    case TreeNodeKind::NODE_PCFAX_BOOK:
        return CopyMenuItems(kCmdNewMenuPlaceholder, menu, *firstSubmenu(pcFax));
    default:
        return false;
    }
}
} // namespace

bool CopyMenuItems(int beforeCommand, QMenu& target, const QMenu& source)
{
    QAction* before = findCommand(target, beforeCommand);
    if (!before)
        return false;
    // The item may sit in a submenu of target: the copies go into the menu that holds it.
    QMenu* owner = nullptr;
    for (QObject* object : before->associatedObjects()) {
        if (auto* menu = qobject_cast<QMenu*>(object)) {
            owner = menu;
            break;
        }
    }
    if (!owner)
        return false;
    copyItems(*owner, before, source);
    return true;
}

bool BuildNewMenu(QMenu& menu, TreeNodeKind kind, bool deviceOnline, bool omitServerPaste)
{
    const bool printerNode = kind == TreeNodeKind::NODE_PRINTER_BOOK || kind == TreeNodeKind::NODE_FAX
                             || kind == TreeNodeKind::NODE_EMAIL || kind == TreeNodeKind::NODE_SERVER;
    if (printerNode && !deviceOnline)
        return false;
    if (kind == TreeNodeKind::NODE_SERVER) {
        loadMenu(kMenuServerNew, menu);
        if (omitServerPaste) {
            // "New..." stays; the separator and "Paste" after it go.
            const QList<QAction*> items = menu.actions();
            for (int i = 1; i < items.size(); ++i)
                delete items.at(i);
        }
        return true;
    }
    loadMenu(kMenuNewPlaceholder, menu);
    const bool built = addNewPieces(menu, kind, deviceOnline);
    // Deleting an action takes it out of every menu that shows it.
    delete findCommand(menu, kCmdNewMenuPlaceholder);
    if (!built)
        menu.clear();
    return built;
}

#pragma once

#include <QMenu>
#include <QStringList>

// A menu as text for comparisons: command ids, "-" for separators, submenus as title{items},
// with the accelerator marks left out of the titles; a greyed command ends in "~".
inline QString describeMenu(const QMenu& menu, bool showGreyed = false)
{
    QStringList items;
    for (const QAction* action : menu.actions()) {
        if (const QMenu* submenu = action->menu())
            items.append(submenu->title().remove(u'&') + u'{' + describeMenu(*submenu, showGreyed) + u'}');
        else if (action->isSeparator())
            items.append(QStringLiteral("-"));
        else
            items.append(QString::number(action->data().toInt())
                         + (showGreyed && !action->isEnabled() ? QStringLiteral("~") : QString()));
    }
    return items.join(u',');
}

#pragma once

#include "document/CommandIds.h"
#include "views/CommandActions.h"

#include <QMenu>
#include <QStringList>

#include <memory>

// A menu as the user reads it: item texts without their accelerator marks, "-" for separators,
// submenus as title{items}; a greyed item ends in "~".
inline QString describeMenu(const QMenu& menu, bool showGreyed = false)
{
    QStringList items;
    for (const QAction* action : menu.actions()) {
        if (const QMenu* submenu = action->menu())
            items.append(submenu->title().remove(u'&') + u'{' + describeMenu(*submenu, showGreyed) + u'}');
        else if (action->isSeparator())
            items.append(QStringLiteral("-"));
        else
            items.append(action->text().remove(u'&')
                         + (showGreyed && !action->isEnabled() ? QStringLiteral("~") : QString()));
    }
    return items.join(u',');
}

// The commands' actions over a fake document: enabled by the fake's isEnabled for the source
// they are read for, and recording in its commands what they run.
template <class FakeDocument> std::unique_ptr<CommandActions> actionsOver(FakeDocument& document)
{
    return std::make_unique<CommandActions>(
        [&document](int command, const CommandSource&) { document.commands.push_back(command); },
        [&document](int command, const CommandSource& source) { return document.isEnabled(command, source); });
}

// The entry list's context menus: New and Paste on the blank area, the record commands and
// "Current Membership" on selected rows.
#include "views/AbeListView.h"

#include "document/CommandIds.h"
#include "model/AdrData.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"
#include "views/EntryListModel.h"
#include "views/CommandActions.h"
#include "views/ListDocument.h"
#include "views/MenuResources.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMenu>

#include <optional>

namespace
{
// The group kind whose groups the entries of the selection may join; none for groups, servers
// and mixed selections.
std::optional<BookKind> membershipKind(const QList<ListItemKey>& selection)
{
    std::optional<BookKind> kind;
    for (const ListItemKey key : selection) {
        const BookKind rowKind = listItemKind(key);
        if (isGroupKey(key) || rowKind == BookKind::Server || (kind && *kind != rowKind))
            return std::nullopt;
        kind = rowKind;
    }
    if (!kind)
        return std::nullopt;
    switch (*kind) {
    case BookKind::Fax:
        return BookKind::FaxGroup;
    case BookKind::Mail:
        return BookKind::MailGroup;
    default:
        return BookKind::PcFaxGroup;
    }
}

// One item per group, each the membership command of its place in id order; they exist only as
// long as the menu that shows the groups of this moment.
template <class Map>
void addGroupNames(QMenu& menu, BookKind kind, const Map& groups, CommandActions& actions)
{
    int next = kCmdFirstMembership;
    for (quint16 id = 1; id <= maxIdOfKind(kind); ++id) {
        if (const auto* group = groups.Lookup(id)) {
            QAction* action = menu.addAction(group->GetName());
            const int command = next++;
            action->setData(command);
            action->setEnabled(actions.isEnabled(command));
            QObject::connect(action, &QAction::triggered, &menu, [&actions, command] { actions.run(command); });
        }
    }
}

// "Current Membership" with every group of the kind, when there is one.
void addMembership(QMenu& menu, const CAdrData& books, BookKind groupKind, CommandActions& actions)
{
    auto* groups = new QMenu(loadString(IDS_CURRENT_MEMBERSHIP), &menu);
    if (groupKind == BookKind::FaxGroup)
        addGroupNames(*groups, groupKind, books.faxGroupMap(), actions);
    else if (groupKind == BookKind::MailGroup)
        addGroupNames(*groups, groupKind, books.mailGroupMap(), actions);
    else
        addGroupNames(*groups, groupKind, books.pcFaxGroupMap(), actions);
    if (groups->isEmpty()) {
        delete groups;
        return;
    }
    menu.addSeparator();
    menu.addMenu(groups);
}

} // namespace

std::unique_ptr<QMenu> CAbeListView::contextMenu()
{
    const CAdrData* books = m_document ? m_document->currentBooks() : nullptr;
    if (!books || !m_actions)
        return nullptr;
    m_actions->updateStates({CommandOrigin::ListMenu, m_node});
    auto menu = std::make_unique<QMenu>(this);
    const QList<ListItemKey> selection = selectedKeys();
    const auto add = [this, &menu](int command) { menu->addAction(m_actions->action(command)); };
    if (selection.isEmpty()) {
        if (m_node == TreeNodeKind::NODE_NONE
            || !BuildNewMenu(*menu, m_node, m_document->isDeviceOnline(), true, *m_actions))
            return nullptr;
        menu->addSeparator();
    } else {
        add(kCmdEdit);
        menu->setDefaultAction(m_actions->action(kCmdEdit));
        menu->addSeparator();
    }
    add(kCmdSelectAll);
    add(kCmdSearch);
    menu->addSeparator();
    if (selection.isEmpty()) {
        add(kCmdPaste);
    } else {
        add(kCmdCopy);
        add(kCmdDelete);
        if (const std::optional<BookKind> groupKind = membershipKind(selection))
            addMembership(*menu, *books, *groupKind, *m_actions);
    }
    return menu;
}

void CAbeListView::contextMenuEvent(QContextMenuEvent* event)
{
    QPoint at = event->globalPos();
    if (event->reason() != QContextMenuEvent::Mouse) {
        // From the keyboard the menu opens on the last selected row.
        const QList<ListItemKey> selection = selectedKeys();
        if (!selection.isEmpty()) {
            const QRect row = visualRect(m_model->index(m_model->rowOf(selection.last()), 0));
            at = viewport()->mapToGlobal(QPoint(viewport()->width() / 2, row.center().y()));
        }
    }
    if (std::unique_ptr<QMenu> menu = contextMenu()) {
        menu->exec(at);
        // The menu's enabling held while it was open; the window's comes back.
        m_actions->updateStates();
    }
}

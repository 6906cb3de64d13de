// The entry list's context menus: New and Paste on the blank area, the record commands and
// "Current Membership" on selected rows.
#include "views/AbeListView.h"

#include "document/CommandIds.h"
#include "model/AdrData.h"
#include "resources/StringTable.h"
#include "views/EntryListModel.h"
#include "views/ListDocument.h"
#include "views/MenuCommands.h"
#include "views/NewMenuBuilder.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMenu>

#include <optional>

namespace
{
QAction* addCommand(QMenu& menu, StringId text, int command)
{
    QAction* action = menu.addAction(loadString(text));
    action->setData(command);
    return action;
}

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

template <class Map> void addGroupNames(QMenu& menu, BookKind kind, const Map& groups)
{
    int next = kCmdFirstMembership;
    for (quint16 id = 1; id <= maxIdOfKind(kind); ++id) {
        if (const auto* group = groups.Lookup(id)) {
            QAction* action = menu.addAction(group->GetName());
            action->setData(next++);
        }
    }
}

// "Current Membership" with every group of the kind, when there is one.
void addMembership(QMenu& menu, const CAdrData& books, BookKind groupKind)
{
    auto* groups = new QMenu(loadString(IDS_CURRENT_MEMBERSHIP), &menu);
    if (groupKind == BookKind::FaxGroup)
        addGroupNames(*groups, groupKind, books.faxGroupMap());
    else if (groupKind == BookKind::MailGroup)
        addGroupNames(*groups, groupKind, books.mailGroupMap());
    else
        addGroupNames(*groups, groupKind, books.pcFaxGroupMap());
    if (groups->isEmpty()) {
        delete groups;
        return;
    }
    menu.addSeparator();
    menu.addMenu(groups);
}

// Printer fax and PC Fax entries may be copied together; everything else only with its own kind.
bool isOneCopyFamily(const QList<ListItemKey>& selection)
{
    const auto family = [](ListItemKey key) {
        const BookKind kind = listItemKind(key);
        return kind == BookKind::PcFax ? BookKind::Fax : kind;
    };
    for (const ListItemKey key : selection) {
        if (family(key) != family(selection.first()))
            return false;
    }
    return true;
}
} // namespace

std::unique_ptr<QMenu> CAbeListView::contextMenu()
{
    const CAdrData* books = m_document ? m_document->currentBooks() : nullptr;
    if (!books)
        return nullptr;
    auto menu = std::make_unique<QMenu>(this);
    const QList<ListItemKey> selection = selectedKeys();
    const bool empty = m_model->rowCount() == 0;
    if (selection.isEmpty()) {
        if (m_node == TreeNodeKind::NODE_NONE
            || !BuildNewMenu(*menu, m_node, m_document->isDeviceOnline(), true))
            return nullptr;
        menu->addSeparator();
    } else {
        menu->setDefaultAction(addCommand(*menu, IDS_MENU_EDIT_ITEM, kCmdEdit));
        menu->addSeparator();
    }
    addCommand(*menu, IDS_MENU_SELECT_ALL, kCmdSelectAll);
    addCommand(*menu, IDS_MENU_SEARCH, kCmdSearch);
    menu->addSeparator();
    if (selection.isEmpty()) {
        addCommand(*menu, IDS_MENU_PASTE, kCmdPaste);
    } else {
        addCommand(*menu, IDS_MENU_COPY, kCmdCopy);
        addCommand(*menu, IDS_MENU_DELETE, kCmdDelete);
        if (const std::optional<BookKind> groupKind = membershipKind(selection))
            addMembership(*menu, *books, *groupKind);
    }
    const int selected = static_cast<int>(selection.size());
    const bool oneFamily = !selection.isEmpty() && isOneCopyFamily(selection);
    enableMenuCommands(*menu, [this, empty, selected, oneFamily](int command) {
        switch (command) {
        case kCmdSelectAll:
        case kCmdSearch:
            return !empty;
        case kCmdPaste:
            return m_document->canPasteInto(m_node);
        case kCmdEdit:
            return selected == 1 && m_document->isCommandEnabled(command);
        case kCmdCopy:
            return oneFamily && m_document->isCommandEnabled(command);
        default:
            return m_document->isCommandEnabled(command);
        }
    });
    routeMenuCommands(*menu, menu.get(), [this](int command) {
        if (command == kCmdSelectAll)
            SelectAll();
        else if (command == kCmdSearch)
            OpenSearch();
        else
            m_document->runCommand(command);
    });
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
    if (std::unique_ptr<QMenu> menu = contextMenu())
        menu->exec(at);
}

#include "views/AbeTreeView.h"

#include "document/CommandIds.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"
#include "views/CommandActions.h"
#include "views/MenuResources.h"
#include "views/TreeDocument.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

#include <optional>

namespace
{
constexpr int kLabelMargin = 5;

constexpr int indexOf(TreeNodeKind kind)
{
    return static_cast<int>(kind) - static_cast<int>(TreeNodeKind::NODE_ROOT);
}

constexpr TreeNodeKind kindAt(int index)
{
    return static_cast<TreeNodeKind>(index + static_cast<int>(TreeNodeKind::NODE_ROOT));
}

QIcon nodeImage(const QString& file)
{
    QIcon image(file);
    // The selected node keeps its own colours: the selection behind it already marks it.
    image.addFile(file, QSize(), QIcon::Selected);
    return image;
}

QIcon treeImage(const char* name)
{
    return nodeImage(QStringLiteral(":/images/tree/%1.svg").arg(QLatin1String(name)));
}

// The command a double click sends, when the node has one in the device's state.
std::optional<int> creationCommand(TreeNodeKind kind, bool group, bool deviceOnline)
{
    switch (kind) {
    case TreeNodeKind::NODE_FAX:
        return deviceOnline ? std::optional<int>(group ? kCmdNewFaxGroup : kCmdNewFaxEntry) : std::nullopt;
    case TreeNodeKind::NODE_EMAIL:
        return deviceOnline ? std::optional<int>(group ? kCmdNewEmailGroup : kCmdNewEmailEntry)
                            : std::nullopt;
    case TreeNodeKind::NODE_SERVER:
        // Servers have no groups.
        return deviceOnline ? std::optional<int>(kCmdNewServer) : std::nullopt;
    case TreeNodeKind::NODE_PCFAX_BOOK:
        return group ? kCmdNewPcFaxGroup : kCmdNewPcFaxEntry;
    default:
        return std::nullopt;
    }
}

// The device address as the user reads it: the brackets of an IPv6 address and stray blanks go.
QString bareAddress(const QString& address)
{
    const auto isTrimmed = [](QChar c) { return c == u'[' || c == u']' || c == u' '; };
    qsizetype first = 0;
    qsizetype last = address.size();
    while (first < last && isTrimmed(address.at(first)))
        ++first;
    while (last > first && isTrimmed(address.at(last - 1)))
        --last;
    return address.mid(first, last - first);
}
} // namespace

CAbeTreeView::CAbeTreeView(ITreeDocument* document, QWidget* parent)
    : QTreeWidget(parent), m_document(document)
{
    setObjectName(QStringLiteral("categoryTree"));
    setHeaderHidden(true);
    setColumnCount(1);
    // A screen reader names the tree and reads its hidden header: both say what the nodes are.
    setAccessibleName(loadString(IDS_ACCESSIBLE_CATEGORY_TREE));
    setHeaderLabels({accessibleName()});
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setExpandsOnDoubleClick(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Rows of the entry list drop on the nodes; the nodes themselves never move.
    setAcceptDrops(true);
    setDropIndicatorShown(false);
    // The selected category stays visible while the user works in the list.
    QPalette colours = palette();
    colours.setBrush(QPalette::Inactive, QPalette::Highlight,
                     colours.brush(QPalette::Active, QPalette::Highlight));
    colours.setBrush(QPalette::Inactive, QPalette::HighlightedText,
                     colours.brush(QPalette::Active, QPalette::HighlightedText));
    setPalette(colours);

    m_onlineImages = {nodeImage(QStringLiteral(":/images/program.svg")),
                      treeImage("printer-book"),
                      treeImage("fax"),
                      treeImage("email"),
                      treeImage("server"),
                      treeImage("pcfax-book")};
    m_offlineImages = {m_onlineImages[0],           treeImage("printer-book-offline"),
                       treeImage("fax-offline"),    treeImage("email-offline"),
                       treeImage("server-offline"), m_onlineImages[5]};
    createNodes();
    UpdateConnectionState();

    // Every node stays open: the categories are few and always all shown.
    connect(this, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* item) { expandItem(item); });
    connect(this, &QTreeWidget::itemSelectionChanged, this,
            [this]() { emit selectedNodeChanged(CurrentNodeKind()); });
}

void CAbeTreeView::createNodes()
{
    const auto addNode = [this](TreeNodeKind kind, QTreeWidgetItem* parent, StringId label) {
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(this);
        item->setText(0, loadString(label));
        m_nodes[indexOf(kind)] = item;
        return item;
    };
    QTreeWidgetItem* root = addNode(TreeNodeKind::NODE_ROOT, nullptr, IDS_NODE_ADDRESS_BOOKS);
    QTreeWidgetItem* printer = addNode(TreeNodeKind::NODE_PRINTER_BOOK, root, IDS_NODE_PRINTER_BOOK);
    addNode(TreeNodeKind::NODE_FAX, printer, IDS_NODE_FAX);
    addNode(TreeNodeKind::NODE_EMAIL, printer, IDS_NODE_EMAIL);
    addNode(TreeNodeKind::NODE_SERVER, printer, IDS_NODE_SERVER);
    addNode(TreeNodeKind::NODE_PCFAX_BOOK, root, IDS_NODE_PCFAX_BOOK);
    expandAll();
}

TreeNodeKind CAbeTreeView::CurrentNodeKind() const
{
    const QList<QTreeWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? TreeNodeKind::NODE_NONE : nodeKind(selected.first());
}

void CAbeTreeView::SelectNode(TreeNodeKind kind)
{
    if (QTreeWidgetItem* item = node(kind))
        setCurrentItem(item);
}

void CAbeTreeView::showKind(BookKind kind)
{
    TreeNodeKind own = TreeNodeKind::NODE_PCFAX_BOOK;
    switch (kind) {
    case BookKind::Fax:
    case BookKind::FaxGroup:
        own = TreeNodeKind::NODE_FAX;
        break;
    case BookKind::Mail:
    case BookKind::MailGroup:
        own = TreeNodeKind::NODE_EMAIL;
        break;
    case BookKind::Server:
        own = TreeNodeKind::NODE_SERVER;
        break;
    default:
        break;
    }
    const TreeNodeKind shown = CurrentNodeKind();
    const bool printerKind = own != TreeNodeKind::NODE_PCFAX_BOOK;
    if (shown == own || shown == TreeNodeKind::NODE_ROOT
        || (printerKind && shown == TreeNodeKind::NODE_PRINTER_BOOK))
        return;
    SelectNode(own);
}

TreeNodeKind CAbeTreeView::nodeKind(const QTreeWidgetItem* item) const
{
    for (std::size_t index = 0; index < m_nodes.size(); ++index) {
        if (item && m_nodes[index] == item)
            return kindAt(static_cast<int>(index));
    }
    return TreeNodeKind::NODE_NONE;
}

QTreeWidgetItem* CAbeTreeView::node(TreeNodeKind kind) const
{
    const int index = indexOf(kind);
    return index >= 0 && index < static_cast<int>(m_nodes.size()) ? m_nodes[index] : nullptr;
}

bool CAbeTreeView::isDeviceOnline() const
{
    return !m_document || m_document->isDeviceOnline();
}

QString CAbeTreeView::printerBookLabel() const
{
    const QString label = loadString(IDS_NODE_PRINTER_BOOK);
    if (!m_document)
        return label;
    QString suffix;
    switch (m_document->destType()) {
    case ConnectionType::Usb:
        suffix = loadString(IDS_CONNECTION_USB);
        break;
    case ConnectionType::Network:
        suffix = bareAddress(m_document->deviceUri());
        if (suffix.isEmpty())
            return label;
        break;
    default:
        suffix = loadString(IDS_CONNECTION_OFFLINE);
        break;
    }
    return label + formatResource(loadString(IDS_CONNECTION_SUFFIX), {suffix});
}

void CAbeTreeView::UpdateConnectionState()
{
    node(TreeNodeKind::NODE_PRINTER_BOOK)->setText(0, printerBookLabel());
    const auto& images = isDeviceOnline() ? m_onlineImages : m_offlineImages;
    for (std::size_t index = 0; index < m_nodes.size(); ++index)
        m_nodes[index]->setIcon(0, images[index]);
}

int CAbeTreeView::IdealWidth() const
{
    // The splitter sizes the whole pane, so the label edges count from the tree's own left edge.
    int width = 0;
    for (QTreeWidgetItem* item : m_nodes)
        width = std::max(width, viewport()->x() + labelRect(item).right() + 1 + kLabelMargin);
    return width;
}

void CAbeTreeView::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTreeWidget::mouseDoubleClickEvent(event);
    if (event->button() != Qt::LeftButton || !m_document)
        return;
    const TreeNodeKind kind = nodeKind(itemAt(event->position().toPoint()));
    const bool group = event->modifiers().testFlag(Qt::ShiftModifier);
    if (const std::optional<int> command = creationCommand(kind, group, isDeviceOnline()))
        m_document->runCommand(*command);
}

std::unique_ptr<QMenu> CAbeTreeView::contextMenu(TreeNodeKind kind)
{
    if (!m_document || !m_actions)
        return nullptr;
    m_actions->updateStates({CommandOrigin::TreeMenu, kind});
    auto menu = std::make_unique<QMenu>(this);
    const bool online = isDeviceOnline();
    if (!BuildNewMenu(*menu, kind, online, false, *m_actions))
        return nullptr;
    // The server node's menu comes whole; offline, the books' node offers only the PC Fax book's
    // New commands.
    if (kind != TreeNodeKind::NODE_SERVER && (online || kind != TreeNodeKind::NODE_ROOT)) {
        if (kind == TreeNodeKind::NODE_EMAIL) {
            menu->addSeparator();
            menu->addAction(m_actions->action(kCmdEmailMessageSettings));
        }
        menu->addSeparator();
        menu->addAction(m_actions->action(kCmdPaste));
    }
    return menu;
}

void CAbeTreeView::contextMenuEvent(QContextMenuEvent* event)
{
    // A right click opens the menu of the node under the pointer, where the pointer is. The menu
    // key opens that of the selected node while the pointer is over a node; away from the nodes,
    // both open the last menu's node again. Those menus open on the node's label.
    const bool byMouse = event->reason() == QContextMenuEvent::Mouse;
    const QPoint pointer = byMouse ? event->pos() : viewport()->mapFromGlobal(QCursor::pos());
    QTreeWidgetItem* under = itemAt(pointer);
    QTreeWidgetItem* target = under;
    QPoint at = event->globalPos();
    if (!under || !byMouse) {
        target = under ? currentItem() : m_lastMenuNode;
        if (!target)
            return;
        const QRect label = labelRect(target);
        at = viewport()->mapToGlobal(
            QPoint(under ? label.left() : label.right(), label.bottom() - label.height() / 2));
    }
    m_lastMenuNode = target;
    setCurrentItem(target);
    if (std::unique_ptr<QMenu> menu = contextMenu(nodeKind(target))) {
        menu->exec(at);
        // The menu's enabling held while it was open; the window's comes back.
        m_actions->updateStates();
    }
}

QRect CAbeTreeView::labelRect(QTreeWidgetItem* item) const
{
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QModelIndex index = indexFromItem(item);
    const QRect cell = visualRect(index);
    return QRect(cell.topLeft(),
                 QSize(itemDelegateForIndex(index)->sizeHint(option, index).width(), cell.height()));
}

void CAbeTreeView::drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    painter->save();
    painter->setPen(QPen(palette().color(QPalette::Mid), 1, Qt::DotLine));
    const int step = indentation();
    const int middleY = rect.center().y();
    // From the node's own column leftwards: an elbow to the node, then a straight line through
    // every ancestor column whose node has a later sibling.
    int right = rect.right() + 1;
    bool ownColumn = true;
    for (QModelIndex level = index; level.parent().isValid() && right > rect.left(); level = level.parent()) {
        const int x = right - step / 2;
        const bool hasLaterSibling = level.row() + 1 < model()->rowCount(level.parent());
        if (ownColumn) {
            painter->drawLine(x, rect.top(), x, hasLaterSibling ? rect.bottom() : middleY);
            painter->drawLine(x, middleY, right - 2, middleY);
            ownColumn = false;
        } else if (hasLaterSibling) {
            painter->drawLine(x, rect.top(), x, rect.bottom());
        }
        right -= step;
    }
    painter->restore();
}

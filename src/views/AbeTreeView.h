#pragma once

#include "document/TreeNodeKind.h"
#include "model/KindCodes.h"

#include <QIcon>
#include <QTreeWidget>

#include <array>
#include <memory>

class QMenu;

class CommandActions;
class ITreeDocument;

// The left pane of the main window: the fixed tree of the six address book categories. The
// selected node decides what the entry list shows; the printer nodes show whether the device is
// reachable; a double click on a category starts a new entry or group there.
class CAbeTreeView : public QTreeWidget
{
    Q_OBJECT

public:
    // Without a document the tree shows the device as reachable and sends no commands.
    explicit CAbeTreeView(ITreeDocument* document, QWidget* parent = nullptr);

    TreeNodeKind CurrentNodeKind() const;
    void SelectNode(TreeNodeKind kind);
    // Selects the node of a kind of record unless the selected node shows that kind already.
    void showKind(BookKind kind);
    // Reads the connection again: the printer node's label and every node's image.
    void UpdateConnectionState();
    // The width that shows every label whole, for the splitter between the tree and the list.
    int IdealWidth() const;

    // The kind of a node of this tree; NODE_NONE for anything else.
    TreeNodeKind nodeKind(const QTreeWidgetItem* item) const;
    QTreeWidgetItem* node(TreeNodeKind kind) const;

    // The commands' actions its context menus are made of; without them it offers none.
    void setCommandActions(CommandActions* actions) { m_actions = actions; }
    // The context menu of a node in the device's present state, its commands enabled for that
    // node; nullptr when the node has none.
    std::unique_ptr<QMenu> contextMenu(TreeNodeKind kind);

    // The node list rows would drop on (AbeTreeViewDrop.cpp); NODE_NONE for none.
    TreeNodeKind dropTargetNode() const { return m_dropNode; }

signals:
    // The selected node changed: the list fills itself for it.
    void selectedNodeChanged(TreeNodeKind kind);

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    // Connecting lines only: the nodes cannot be collapsed, so there are no buttons to offer.
    void drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
    void drawRow(QPainter* painter, const QStyleOptionViewItem& options,
                 const QModelIndex& index) const override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void createNodes();
    QString printerBookLabel() const;
    bool isDeviceOnline() const;
    // Where a node's image and text are drawn, in viewport coordinates.
    QRect labelRect(QTreeWidgetItem* item) const;
    void showDropTarget(TreeNodeKind kind);
    void clearDropTarget();

    ITreeDocument* m_document;
    CommandActions* m_actions = nullptr;
    // The nodes in the order of their kinds, NODE_ROOT first.
    std::array<QTreeWidgetItem*, 6> m_nodes{};
    std::array<QIcon, 6> m_onlineImages;
    std::array<QIcon, 6> m_offlineImages;
    // The node of the last context menu, which a context menu asked for off the nodes opens on.
    QTreeWidgetItem* m_lastMenuNode = nullptr;
    TreeNodeKind m_dropNode = TreeNodeKind::NODE_NONE;
};

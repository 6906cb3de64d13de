#pragma once

#include "document/ColumnLayout.h"
#include "document/TreeNodeKind.h"
#include "model/ListItemKey.h"

#include <QPointer>
#include <QTreeView>

#include <functional>
#include <memory>
#include <vector>

class CAdrData;
class CDlgSearch;
class CommandActions;
class EntryListModel;
class IListDocument;
class ListDragSession;
class QLabel;
class QMenu;
class QTimer;
struct SearchRequest;

// The middle pane of the main window: the entries and groups of the category chosen in the
// tree, one row each, in the columns the user arranged, sorted by one column and filtered by the
// search bar. It never changes the books: what the user does with the rows goes to the document
// as commands.
class CAbeListView : public QTreeView
{
    Q_OBJECT

public:
    explicit CAbeListView(IListDocument* document, QWidget* parent = nullptr);
    ~CAbeListView() override;

    // Rebuilds the rows of node from the document's current state, sorted as before, keeping
    // only the rows one of whose cells starts with searchText.
    void Fill(TreeNodeKind node, const QString& searchText);
    // Updates the rows of the records that differ between the two states: changed rows stay
    // where they are, new ones go to the end. False when a state is missing.
    bool RefreshChanged(const CAdrData* current, const CAdrData* before);
    // Recreates the columns from the document's column layout and refills the list.
    void ApplyColumns(TreeNodeKind node, const QString& searchText);
    // Takes the header's columns and widths into the document's column layout.
    void CaptureHeaderLayout();

    // Whether the list has the column; the View > Sort commands sort by such a column only.
    bool isColumnShown(ColumnKey column) const;
    // View > Sort: sorts by the column as a click on its header does.
    void sortByMenu(ColumnKey column);
    // The key of the sort column, -1 when there is none.
    int CurrentSortKey() const { return m_sortKey; }
    bool isSortAscending() const { return m_sortAscending; }
    void sortByColumn(quint16 key, bool toggle);

    void SelectAll();
    // The row alone selected and focused, scrolled to the middle of the page.
    void selectOneRow(int row);
    ListItemKey GetItemKey(int row) const;
    // The selected rows' keys in list order.
    QList<ListItemKey> selectedKeys() const;
    int rowCountShown() const;

    // Edit > Search: opens the Search dialog, or brings the open one to the front.
    void OpenSearch();
    // The open Search dialog; null when none is open.
    CDlgSearch* searchDialog() const;
    // Selects the next row after the selection that matches the request; false when none does,
    // leaving the selection as it was.
    bool FindNext(const SearchRequest& request);
    // The Search dialog is closing: the list opens a new one next time.
    void searchClosing();

    QString statusText() const { return m_statusText; }
    // What the type-ahead search reads the time from, in milliseconds.
    void setClock(std::function<qint64()> clock) { m_clock = std::move(clock); }

    // The commands' actions its context menus are made of; without them it offers none.
    void setCommandActions(CommandActions* actions) { m_actions = actions; }
    // The context menu the list offers for its present selection, its commands enabled for it;
    // nullptr when none.
    std::unique_ptr<QMenu> contextMenu();

    EntryListModel* entryModel() const { return m_model; }
    QLabel* communicationFailure() const { return m_failureMessage; }
    QLabel* noMatchMessage() const { return m_noMatchMessage; }

    // Dragging the selected rows onto a group row or a tree node (AbeListViewDrag.cpp).
    // Starts the drag at a viewport point; false when the selection may not be dragged.
    bool beginDrag(const QPoint& at);
    // Ends the drag; without a drop before, nothing changes (Escape, a release elsewhere).
    void endDrag();
    ListDragSession* dragSession() const { return m_drag; }
    // The group row the rows would drop on; -1 for none.
    int dropTargetRow() const { return m_dropRow; }
    // While dragging, near the top or bottom edge the list scrolls a row at every tick of this.
    QTimer* dragScrollTimer() const { return m_dragScroll; }
    void scrollDuringDrag();

signals:
    void statusTextChanged(const QString& text);
    // The selection or the record behind it may have changed: the detail pane shows it again.
    void detailChanged();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyboardSearch(const QString& search) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void drawRow(QPainter* painter, const QStyleOptionViewItem& options,
                 const QModelIndex& index) const override;

private:
    void setUpHeader();
    void onSectionMoved(int logical, int oldVisual, int newVisual);
    void showCommunicationFailure(bool shown);
    // "No entries match" over the empty list, when the search bar's text left no row.
    void showNoMatch(bool shown);
    void placeMessages();
    // Until the user sizes a column, a new user's columns fit their contents at every fill.
    bool fitsColumns() const;
    // Sizes every column but the stretched last one to its title and the rows' texts.
    void fitColumns();
    // Selects the rows of keys that are listed and scrolls the first one into view.
    void selectRows(const std::vector<ListItemKey>& keys);
    void setNodeTitles();
    void sortRows();
    void showSortIndicator();
    void filterRows(const QString& searchText);
    // The texts of the row of key that searches look at: every shown cell but Type and
    // Register / Group, which hold only kinds.
    QStringList searchedTexts(const CAdrData& books, ListItemKey key) const;
    void updateStatusText();
    void typeAhead(const QString& character);
    void setUpDrag();
    void showDropTarget(int row);
    QPixmap dragImage(const QPoint& at) const;

    IListDocument* m_document;
    CommandActions* m_actions = nullptr;
    EntryListModel* m_model;
    QLabel* m_failureMessage;
    QLabel* m_noMatchMessage;
    TreeNodeKind m_node = TreeNodeKind::NODE_NONE;
    int m_sortKey = -1;
    bool m_sortAscending = true;
    bool m_restoringHeader = false;
    QString m_typeAhead;
    qint64 m_lastTypeAhead = 0;
    std::function<qint64()> m_clock;
    QString m_statusText;
    QPointer<CDlgSearch> m_search;
    ListDragSession* m_drag;
    QTimer* m_dragScroll;
    QPoint m_dragPosition;
    int m_dropRow = -1;
};

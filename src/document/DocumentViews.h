#pragma once

#include "document/TreeNodeKind.h"
#include "model/ListItemKey.h"

#include <QList>

class CAdrData;
enum ColumnKey : quint16;

// How the document tells the main window's views that its state changed. The views only read
// the document's current state and flags.
class IDocumentViews
{
public:
    virtual ~IDocumentViews() = default;
    // The connection state shown by the category tree (online, offline, device name).
    virtual void UpdateConnectionState() = 0;
    // Rebuilds the entry list from the current state, with its status text.
    virtual void Fill() = 0;
    // Updates the list rows that differ between the state before a change and the current one.
    virtual void RefreshChanged(const CAdrData& current, const CAdrData& before) = 0;
    // Takes the list's columns as the user arranged them into the document's column layout.
    virtual void CaptureHeaderLayout() = 0;
    // Recreates the list's columns from the document's column layout and refills the list.
    virtual void ApplyColumns() = 0;
    // The key of the list's sort column; -1 when it has none.
    virtual int CurrentSortKey() const = 0;
    // The keys of the list's selected rows (kind code above the id), in list order.
    virtual QList<ListItemKey> SelectedKeys() const = 0;
    // Whether the entry list is the active view: the commands on rows act only then.
    virtual bool IsListActive() const = 0;
    // Whether the category tree is the active view: Paste acts on its node then too.
    virtual bool IsTreeActive() const = 0;
    // The tree's selected node; NODE_NONE when none is selected.
    virtual TreeNodeKind SelectedNode() const = 0;
    // Selects the tree's node, which refills the list with what it shows.
    virtual void SelectNode(TreeNodeKind node) = 0;
    // Makes the tree show a node of the kind of record, selecting the kind's node when the
    // selected one does not show it.
    virtual void ShowKind(BookKind kind) = 0;
    // The rows the entry list shows; none while it is disabled (the printer book not loaded).
    virtual int ShownRowCount() const = 0;
    // Whether the entry list has the column (a sort by it is possible).
    virtual bool IsColumnShown(ColumnKey column) const = 0;
    // The list commands the document forwards: Select All, Search... and View > Sort.
    virtual void SelectAllRows() = 0;
    virtual void OpenSearch() = 0;
    virtual void SortByColumn(ColumnKey column) = 0;
};

#pragma once

#include "views/TreeNodeKind.h"

#include <QTreeWidget>

class CAdrData;

// The entries of the category chosen in the tree, one row each: kind, id, name and number or
// address, filtered by the search text. A stand-in until the list with its columns, sorting and
// editing takes its place.
class PlainEntryList : public QTreeWidget
{
    Q_OBJECT

public:
    explicit PlainEntryList(QWidget* parent = nullptr);

    // Shows the entries of node (every kind for NODE_ROOT and NODE_NONE) whose name, number or
    // address contains searchText; the printer book's only while it is loaded.
    void Fill(const CAdrData* books, TreeNodeKind node, bool printerLoaded, const QString& searchText);
};

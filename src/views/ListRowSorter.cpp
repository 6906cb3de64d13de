#include "views/ListRowSorter.h"

#include "app/TextCollation.h"
#include "document/ColumnLayout.h"
#include "model/AdrData.h"
#include "views/ListCellText.h"

#include <algorithm>
#include <numeric>

namespace
{
qint64 idNumber(ListItemKey key)
{
    const BookKind kind = listItemKind(key);
    return (kind == BookKind::PcFax || kind == BookKind::PcFaxGroup) ? 0 : listItemId(key);
}

qint64 updatedOn(const CAdrData& books, ListItemKey key)
{
    const quint16 id = listItemId(key);
    if (listItemKind(key) == BookKind::PcFax) {
        const CAdrMemberPcFax* entry = books.pcFaxEntryMap().Lookup(id);
        return entry ? entry->getUpdatedOn() : 0;
    }
    if (listItemKind(key) == BookKind::PcFaxGroup) {
        const CAdrGroupPcFax* group = books.pcFaxGroupMap().Lookup(id);
        return group ? group->getUpdatedOn() : 0;
    }
    return 0;
}

qint64 portNumber(const CAdrData& books, ListItemKey key)
{
    if (listItemKind(key) != BookKind::Server)
        return 0;
    const CAdrMemberAioServer* server = books.serverEntryMap().Lookup(listItemId(key));
    return server ? server->getPortNumber() : 0;
}

// The number a numeric column sorts a row by.
qint64 numericSortKey(const CAdrData& books, ListItemKey key, quint16 column)
{
    switch (column) {
    case COL_TYPE:
        return listKindClass(key);
    case COL_REGISTER_GROUP:
        return isGroupKey(key) ? 1 : 0;
    case COL_ID:
        return idNumber(key);
    case COL_UPDATED_ON:
        return updatedOn(books, key);
    case COL_PORT_NUMBER:
        return portNumber(books, key);
    default:
        return 0;
    }
}

bool isNumericColumn(quint16 column)
{
    return column == COL_TYPE || column == COL_REGISTER_GROUP || column == COL_ID || column == COL_UPDATED_ON
           || column == COL_PORT_NUMBER;
}

// Orders rows by one precomputed key each. Equal keys keep their rows' order in both directions,
// so a descending sort is not the ascending one reversed.
template <class SortKey>
void sortByKeys(std::vector<ListItemKey>& rows, const std::vector<SortKey>& keys, bool ascending)
{
    std::vector<size_t> order(rows.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](size_t left, size_t right) {
        return ascending ? keys[left] < keys[right] : keys[right] < keys[left];
    });
    std::vector<ListItemKey> sorted;
    sorted.reserve(rows.size());
    for (const size_t index : order)
        sorted.push_back(rows[index]);
    rows.swap(sorted);
}
} // namespace

void sortListRows(std::vector<ListItemKey>& rows, const CAdrData& books, quint16 column, bool ascending)
{
    if (column >= kColumnCount)
        return;
    if (isNumericColumn(column)) {
        std::vector<qint64> keys;
        keys.reserve(rows.size());
        for (const ListItemKey row : rows)
            keys.push_back(numericSortKey(books, row, column));
        sortByKeys(rows, keys, ascending);
        return;
    }
    // A collator comparison costs far more than comparing two sort keys, and a sort compares
    // each row many times: every row's key is made once.
    const TextCollation collation;
    std::vector<QCollatorSortKey> keys;
    keys.reserve(rows.size());
    for (const ListItemKey row : rows)
        keys.push_back(collation.sortKey(listSortText(books, row, column)));
    sortByKeys(rows, keys, ascending);
}

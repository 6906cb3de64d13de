/*
 * Reorders a tree's top-level rows itself instead of using the widget's own sorting. It takes
 * every row out, stable-sorts them, puts them back, and reselects the previous selection and
 * current item. The sorter is parented to the list, so it lives as long as the list.
 */
#include "editors/IdNameListSorter.h"

#include <QHeaderView>
#include <QTreeWidget>

#include <algorithm>

IdNameListSorter::IdNameListSorter(QTreeWidget& list, int nameColumn)
    : QObject(&list), m_list(list), m_nameColumn(nameColumn)
{
    QHeaderView* header = list.header();
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(true);
    connect(header, &QHeaderView::sectionClicked, this, &IdNameListSorter::sortByColumn);
}

void IdNameListSorter::sortByColumn(int column)
{
    // Example: when sorted by column 0 ascending, a click on column 1 gives column 1 ascending, a
    // second click on it gives descending, and a third gives ascending again.
    m_ascending = column != m_column || !m_ascending;
    m_column = column;
    sort();
}

void IdNameListSorter::sort()
{
    // The header flips its own indicator on a click before telling us; ours is the one that counts.
    m_list.header()->setSortIndicator(m_column, m_ascending ? Qt::AscendingOrder : Qt::DescendingOrder);

    // Remembered before the rows are taken out, so they can be applied again once the rows are
    // back.
    QTreeWidgetItem* focus = m_list.currentItem();
    const QList<QTreeWidgetItem*> selected = m_list.selectedItems();
    QList<QTreeWidgetItem*> rows;
    while (m_list.topLevelItemCount() > 0)
        rows.append(m_list.takeTopLevelItem(0));

    const bool byName = m_column == m_nameColumn;
    const auto before = [this, byName](const QTreeWidgetItem* left, const QTreeWidgetItem* right) {
        if (byName)
            return m_collation.compare(left->text(m_nameColumn), right->text(m_nameColumn)) < 0;
        // Any column other than the name column sorts by the id held in column 0's user role.
        return left->data(0, Qt::UserRole).toUInt() < right->data(0, Qt::UserRole).toUInt();
    };
    // A stable sort keeps equal rows, such as two identical names, in their previous relative
    // order. Descending swaps the arguments rather than negating the result, which keeps the
    // comparison a strict ordering.
    std::stable_sort(rows.begin(), rows.end(), [&before, this](auto* left, auto* right) {
        return m_ascending ? before(left, right) : before(right, left);
    });

    m_list.addTopLevelItems(rows);
    for (QTreeWidgetItem* row : std::as_const(selected))
        row->setSelected(true);
    // NoUpdate moves the current item back without disturbing the selection just restored.
    if (focus)
        m_list.setCurrentItem(focus, 0, QItemSelectionModel::NoUpdate);
}

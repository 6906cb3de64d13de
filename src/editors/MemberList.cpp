#include "editors/MemberList.h"

#include "app/TextCollation.h"
#include "resources/StringTable.h"

#include <QHeaderView>

#include <algorithm>

namespace
{
constexpr int kIdRole = Qt::UserRole;
constexpr int kIdColumnWidth = 60;
constexpr int kNameColumnWidth = 150;
constexpr int kOnlyColumnWidth = 200;

QIcon sortArrow(Qt::SortOrder order)
{
    return QIcon(order == Qt::AscendingOrder ? QStringLiteral(":/images/list/sort-ascending.svg")
                                             : QStringLiteral(":/images/list/sort-descending.svg"));
}
} // namespace

CMemberList::CMemberList(bool showIds, const QString& nameTitle, const QIcon& rowIcon, QWidget* parent)
    : QTreeWidget(parent), m_showIds(showIds), m_rowIcon(rowIcon)
{
    setRootIsDecorated(false);
    setAllColumnsShowFocus(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformRowHeights(true);
    if (m_showIds) {
        setHeaderLabels({loadString(IDS_COLUMN_ID), nameTitle});
        setColumnWidth(0, kIdColumnWidth);
        setColumnWidth(1, kNameColumnWidth);
    } else {
        setHeaderLabels({nameTitle});
        setColumnWidth(0, kOnlyColumnWidth);
    }
    header()->setSectionsClickable(true);
    header()->setSectionsMovable(false);
    header()->setSortIndicatorShown(false);
    connect(header(), &QHeaderView::sectionClicked, this, &CMemberList::onHeaderClicked);
    sortByColumn(0, Qt::AscendingOrder);
}

void CMemberList::setItems(const QList<IdMember>& items)
{
    clear();
    for (const IdMember& member : items) {
        auto* row = new QTreeWidgetItem(this);
        row->setData(0, kIdRole, member.id);
        row->setIcon(0, m_rowIcon);
        if (m_showIds)
            row->setText(0, QStringLiteral("%1").arg(member.id, 3, 10, QLatin1Char('0')));
        row->setText(nameColumn(), member.name);
    }
    sortByColumn(m_sortColumn, m_sortOrder);
}

QList<IdMember> CMemberList::items() const
{
    QList<IdMember> rows;
    for (int index = 0; index < topLevelItemCount(); ++index) {
        const QTreeWidgetItem* row = topLevelItem(index);
        rows.append({row->data(0, kIdRole).value<quint16>(), row->text(nameColumn())});
    }
    return rows;
}

QList<quint16> CMemberList::ids() const
{
    QList<quint16> ids;
    for (const IdMember& member : items())
        ids.append(member.id);
    return ids;
}

void CMemberList::sortByColumn(int column, Qt::SortOrder order)
{
    headerItem()->setIcon(m_sortColumn, QIcon());
    m_sortColumn = column;
    m_sortOrder = order;
    headerItem()->setIcon(column, sortArrow(order));

    // Sorted here rather than by the item view, whose text order knows neither numbers nor the
    // user's language; a stable sort keeps equal names in the order they came.
    QList<QTreeWidgetItem*> rows;
    while (topLevelItemCount() > 0)
        rows.append(takeTopLevelItem(0));
    const bool byId = m_showIds && column == 0;
    const TextCollation collation;
    std::stable_sort(rows.begin(), rows.end(),
                     [&](const QTreeWidgetItem* left, const QTreeWidgetItem* right) {
                         const int compared =
                             byId ? left->data(0, kIdRole).toInt() - right->data(0, kIdRole).toInt()
                                  : collation.compare(left->text(nameColumn()), right->text(nameColumn()));
                         return order == Qt::AscendingOrder ? compared < 0 : compared > 0;
                     });
    addTopLevelItems(rows);
}

void CMemberList::onHeaderClicked(int column)
{
    // Another column starts ascending; the sorted one turns round.
    const bool reverse = column == m_sortColumn && m_sortOrder == Qt::AscendingOrder;
    sortByColumn(column, reverse ? Qt::DescendingOrder : Qt::AscendingOrder);
}

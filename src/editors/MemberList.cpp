/*
 * A member list with an optional ID column. The id is stored in the first column's user role even
 * when the ID column is absent, so sorting, items() and ids() work in both layouts. The sorter is
 * created once the headings exist, and setItems sorts again after every fill.
 */
#include "editors/MemberList.h"

#include "editors/IdNameListSorter.h"
#include "model/AdrMember.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"

namespace
{
constexpr int kIdRole = Qt::UserRole;
constexpr int kIdColumnWidth = 60;
constexpr int kNameColumnWidth = 150;
constexpr int kOnlyColumnWidth = 200;
} // namespace

CMemberList::CMemberList(bool showIds, const QString& nameTitle, const QIcon& rowIcon, QWidget* parent)
    : QTreeWidget(parent), m_showIds(showIds), m_rowIcon(rowIcon)
{
    setRootIsDecorated(false);
    setAllColumnsShowFocus(true);
    setItemsExpandable(false);
    // Whole rows are selected, one at a time.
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
    // Sorting the still-empty list sets the header indicator to the first column, ascending,
    // before any rows arrive.
    m_sorter = new IdNameListSorter(*this, nameColumn());
    m_sorter->sort();
}

void CMemberList::setItems(const QList<IdMember>& items)
{
    clear();
    for (const IdMember& member : items) {
        auto* row = new QTreeWidgetItem(this);
        // The id is stored even without an ID column, because the sorter reads column 0's user
        // role and items() rebuilds members from it.
        row->setData(0, kIdRole, member.id);
        row->setIcon(0, m_rowIcon);
        if (m_showIds)
            row->setText(0, formatIdText(member.id));
        row->setText(nameColumn(), member.name);
    }
    m_sorter->sort();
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

// Built from items(), so the order matches the display.
QList<quint16> CMemberList::ids() const
{
    QList<quint16> ids;
    for (const IdMember& member : items())
        ids.append(member.id);
    return ids;
}

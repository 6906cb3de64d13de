/*
 * A tree list of ids and names. setItems stores each id as a number under a user role in the first
 * column, beside its formatted text. The sorter reads that role to order the rows, and items() and
 * ids() read it back in display order.
 */
#include "editors/IdNameList.h"

#include "editors/IdNameListSorter.h"
#include "model/AdrMember.h"
#include "resources/StringTable.h"

namespace
{
constexpr int kIdColumn = 0;
constexpr int kNameColumn = 1;
constexpr int kIdWidth = 60;
constexpr int kNameWidth = 150;
// The role under which the sorter finds a row's id.
constexpr int kIdRole = Qt::UserRole;

// Reads back the number stored by setItems, not the formatted text.
quint16 idOf(const QTreeWidgetItem* row)
{
    return row->data(kIdColumn, kIdRole).value<quint16>();
}
} // namespace

CIdNameList::CIdNameList(const QString& nameTitle, const QIcon& rowIcon, QWidget* parent)
    : QTreeWidget(parent), m_rowIcon(rowIcon), m_sorter(new IdNameListSorter(*this, kNameColumn))
{
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setAllColumnsShowFocus(true);
    setHeaderLabels({loadString(IDS_COLUMN_ID), nameTitle});
    setColumnWidth(kIdColumn, kIdWidth);
    setColumnWidth(kNameColumn, kNameWidth);
}

// Old rows are cleared first. sort() then reapplies the current column and direction to the new
// rows.
void CIdNameList::setItems(const QList<IdMember>& items)
{
    clear();
    for (const IdMember& member : items) {
        auto* row = new QTreeWidgetItem(this, {formatIdText(member.id), member.name});
        // The sorter reads the id from column 0 under Qt::UserRole, which kIdColumn and kIdRole
        // match. Storing the number makes ids sort numerically.
        row->setData(kIdColumn, kIdRole, member.id);
        row->setIcon(kIdColumn, m_rowIcon);
    }
    m_sorter->sort();
}

QList<IdMember> CIdNameList::items() const
{
    QList<IdMember> items;
    for (int index = 0; index < topLevelItemCount(); ++index) {
        const QTreeWidgetItem* row = topLevelItem(index);
        items.append({idOf(row), row->text(kNameColumn)});
    }
    return items;
}

// Ids in display order, one per row.
QList<quint16> CIdNameList::ids() const
{
    QList<quint16> ids;
    for (int index = 0; index < topLevelItemCount(); ++index)
        ids.append(idOf(topLevelItem(index)));
    return ids;
}

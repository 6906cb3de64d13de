/*
 * Builds the Group Membership picker from a MembershipRequest. The left list holds the selectable
 * items that are not already current, the right list the current ones, and both are sorted by
 * their first column. Add, a double click or a drop moves rows left to right only after
 * selectionFits has checked capacity; moves the other way are never limited. Only accept writes
 * the right list into the caller's result, so Cancel leaves it untouched. books is read only for
 * the member counts of groups in entry mode.
 */
#include "editors/DlgAioPcEditMember.h"

#include "app/DialogButtons.h"
#include "app/DlgListCtrl.h"
#include "app/HelpWindow.h"
#include "app/LinkedLabel.h"
#include "app/MessageBox.h"
#include "editors/IdNameListSorter.h"
#include "model/AdrData.h"
#include "model/GroupRoom.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace
{
constexpr int kIdColumnWidth = 60;
constexpr int kNameColumnWidth = 150;

// The stored group of the request's kind; null for one that is not stored.
const CAdrGroup* storedGroup(const CAdrData& books, quint16 kind, quint16 groupId)
{
    // An unknown kind or a group that is not stored gives null, which selectionFits treats as
    // fitting.
    const CAdrGroup* group = nullptr;
    switch (kind) {
    case MembershipRequest::kPrinterFax:
        group = books.faxGroupMap().Lookup(groupId);
        break;
    case MembershipRequest::kPrinterMail:
        group = books.mailGroupMap().Lookup(groupId);
        break;
    case MembershipRequest::kPcFax:
        group = books.pcFaxGroupMap().Lookup(groupId);
        break;
    default:
        break;
    }
    return group;
}

bool containsId(const QList<IdMember>& items, quint16 id)
{
    return std::any_of(items.cbegin(), items.cend(), [id](const IdMember& item) { return item.id == id; });
}
} // namespace

CDlgAioPcEditMember::CDlgAioPcEditMember(const MembershipRequest& request, QList<IdMember>& result,
                                         const CAdrData& books, QWidget* parent)
    : QDialog(parent), m_request(request), m_result(result), m_books(books),
      m_nameColumn(request.noIdColumn ? 0 : 1)
{
    setObjectName(QStringLiteral("groupMembership"));
    // An empty caption falls back to the standard title.
    setWindowTitle(request.caption.isEmpty() ? loadString(IDS_GROUP_MEMBERSHIP_TITLE) : request.caption);
    if (!request.captionIcon.isNull())
        setWindowIcon(request.captionIcon);

    const bool entryMode = request.mode == MembershipRequest::kEntryMode;
    // Made in tab order: the left list, the buttons between the lists, the right list.
    m_selectable = newList("selectableList");
    m_add = newButton(IDS_ADD_BUTTON, "addButton");
    m_delete = newButton(IDS_REMOVE_BUTTON, "deleteButton");
    m_chosen = newList("chosenList");
    m_selectable->setDropTarget(m_chosen);
    m_chosen->setDropTarget(m_selectable);

    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    layout->addLayout(grid);
    // The labels follow the mode: groups to join in entry mode, registered items to take in group
    // mode.
    grid->addWidget(newLinkedLabel(entryMode ? IDS_SELECTABLE_GROUPS_LABEL : IDS_SELECTABLE_REGISTERS_LABEL,
                                   "selectableLabel", m_selectable),
                    0, 0);
    grid->addWidget(
        newLinkedLabel(entryMode ? IDS_MEMBER_OF_LABEL : IDS_PICKER_MEMBERS_LABEL, "chosenLabel", m_chosen),
        0, 2);
    grid->addWidget(m_selectable, 1, 0);
    auto* middle = new QVBoxLayout;
    middle->addStretch();
    middle->addWidget(m_add);
    middle->addWidget(m_delete);
    middle->addStretch();
    grid->addLayout(middle, 1, 1);
    grid->addWidget(m_chosen, 1, 2);
    addDialogButtons(this, layout, kHelpGroupMembership);

    QStringList titles;
    if (!request.noIdColumn)
        titles.append(loadString(IDS_COLUMN_ID));
    titles.append(loadString(entryMode ? IDS_GROUP_NAME : IDS_COLUMN_NAME_TITLE));
    for (CDlgListCtrl* list : {m_selectable, m_chosen}) {
        list->setHeaderLabels(titles);
        if (!request.noIdColumn)
            list->setColumnWidth(0, kIdColumnWidth);
        list->setColumnWidth(m_nameColumn, kNameColumnWidth);
    }

    // Current items are left out of the left list, so no id shows in both lists. For example,
    // selectable {1,2,3} with current {2} gives left {1,3} and right {2}.
    for (const IdMember& item : request.selectable) {
        if (!containsId(request.current, item.id))
            appendItem(m_selectable, item);
    }
    for (const IdMember& item : request.current)
        appendItem(m_chosen, item);
    // Sorted by the first column from the start: by id, or by name where only names are shown.
    for (CDlgListCtrl* list : {m_selectable, m_chosen}) {
        auto* sorter = new IdNameListSorter(*list, m_nameColumn);
        sorter->sort();
    }

    connect(m_add, &QPushButton::clicked, this, &CDlgAioPcEditMember::addSelected);
    connect(m_delete, &QPushButton::clicked, this, &CDlgAioPcEditMember::deleteSelected);
    connect(m_selectable, &QTreeWidget::itemDoubleClicked, this, &CDlgAioPcEditMember::addSelected);
    connect(m_chosen, &QTreeWidget::itemDoubleClicked, this, &CDlgAioPcEditMember::deleteSelected);
    // A drop request on the left list is handled as Add and one on the right list as Delete, so a
    // drag goes through the same capacity check as the button.
    connect(m_selectable, &CDlgListCtrl::dropRequested, this, &CDlgAioPcEditMember::addSelected);
    connect(m_chosen, &CDlgListCtrl::dropRequested, this, &CDlgAioPcEditMember::deleteSelected);
    for (CDlgListCtrl* list : {m_selectable, m_chosen})
        connect(list, &QTreeWidget::itemSelectionChanged, this, &CDlgAioPcEditMember::updateButtons);

    // The first row is selected so Add works at once, and updateButtons then matches the buttons
    // to the selections.
    if (m_selectable->count() > 0)
        m_selectable->setCurrentItem(m_selectable->item(0), 0, QItemSelectionModel::ClearAndSelect);
    m_selectable->setFocus();
    updateButtons();
}

CDlgListCtrl* CDlgAioPcEditMember::newList(const char* objectName)
{
    auto* list = new CDlgListCtrl;
    list->setObjectName(QLatin1String(objectName));
    // One column when ids are hidden and two otherwise; appendItem fills the texts to match.
    list->setColumnCount(m_request.noIdColumn ? 1 : 2);
    return list;
}

void CDlgAioPcEditMember::appendItem(CDlgListCtrl* list, const IdMember& item) const
{
    QStringList texts;
    if (!m_request.noIdColumn)
        texts.append(formatIdText(item.id));
    texts.append(item.name);
    list->appendRow(item.id, texts, m_request.rowIcon);
}

void CDlgAioPcEditMember::addSelected()
{
    // The selection is checked before the fit test, so an empty selection never shows a capacity
    // message.
    if (m_selectable->hasSelection() && selectionFits())
        moveSelected(*m_selectable, *m_chosen, m_add);
}

void CDlgAioPcEditMember::deleteSelected()
{
    // Taking rows out only frees room, so there is no capacity check here.
    moveSelected(*m_chosen, *m_selectable, m_delete);
}

void CDlgAioPcEditMember::moveSelected(CDlgListCtrl& from, CDlgListCtrl& to, QPushButton* button)
{
    if (!from.hasSelection())
        return;
    from.moveSelectedTo(to);
    // The button stays at hand for the next item; with nothing left to move, the moved items are.
    if (from.count() > 0)
        button->setFocus();
    else
        to.setFocus();
}

bool CDlgAioPcEditMember::selectionFits() const
{
    const QList<QTreeWidgetItem*> selected = m_selectable->selectedItems();
    bool fits = true;
    if (m_request.mode == MembershipRequest::kEntryMode) {
        // Each group chosen must still have room for this entry, unless it already holds it.
        fits = std::all_of(selected.cbegin(), selected.cend(), [this](const QTreeWidgetItem* row) {
            const CAdrGroup* group = storedGroup(m_books, m_request.kind, CDlgListCtrl::keyOf(row));
            // A group that is not stored sets no limit, and a group already holding the entry
            // loses no room by keeping it; otherwise one more member must fit the group's current
            // count.
            return !group || group->isMember(m_request.entryId)
                   || hasRoomFor(1, group->GetMemberCount(), m_request.capacity);
        });
    } else {
        // In group mode the whole selection is weighed at once against the right list's count and
        // the request's capacity: either every selected row moves or none does.
        fits = hasRoomFor(selected.size(), m_chosen->count(), m_request.capacity);
    }
    if (!fits)
        ShowMessageBox(loadString(noRoomMessage(selected.size())), MessageButtons::Ok, MessageIcon::Warning);
    return fits;
}

void CDlgAioPcEditMember::updateButtons()
{
    m_add->setEnabled(m_selectable->hasSelection());
    m_delete->setEnabled(m_chosen->hasSelection());
}

void CDlgAioPcEditMember::accept()
{
    // The result is rebuilt from the right list's current row order: the key comes from each row
    // and the name from the name column.
    m_result.clear();
    for (int row = 0; row < m_chosen->count(); ++row) {
        const QTreeWidgetItem* item = m_chosen->item(row);
        m_result.append({CDlgListCtrl::keyOf(item), item->text(m_nameColumn)});
    }
    QDialog::accept();
}

/*
 * Builds the "Customize View" dialog around two CDlgListCtrl lists that together hold the columns
 * in m_columns. fill() rebuilds both lists from a list of displayed keys, both at start-up and
 * when Reset brings back m_defaults. Add, Delete, double clicks and drops all go through
 * moveSelectedTo, while Up and Down go through moveSelectedBy. Every selection change reruns
 * updateButtons, so each button is enabled only when it can act. displayedKeys() reads the
 * displayed list top to bottom.
 */
#include "app/DlgDisplayItemConfig.h"

#include "app/DialogButtons.h"
#include "app/DlgListCtrl.h"
#include "app/HelpWindow.h"
#include "app/LinkedLabel.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace
{
CDlgListCtrl* newList(const char* objectName)
{
    auto* list = new CDlgListCtrl;
    list->setObjectName(QLatin1String(objectName));
    // One column of titles: a header over it would only repeat the label.
    list->setHeaderHidden(true);
    return list;
}

QVBoxLayout* buttonColumn(std::initializer_list<QPushButton*> buttons)
{
    auto* column = new QVBoxLayout;
    for (QPushButton* button : buttons)
        column->addWidget(button);
    // The trailing stretch keeps the buttons packed at the top of the column.
    column->addStretch();
    return column;
}
} // namespace

CDlgDisplayItemConfig::CDlgDisplayItemConfig(const ColumnChoice& choice, QWidget* parent)
    : QDialog(parent), m_columns(choice.columns), m_defaults(choice.defaults)
{
    setObjectName(QStringLiteral("customizeView"));
    setWindowTitle(loadString(IDS_CUSTOMIZE_VIEW_TITLE));

    // Made in tab order: each list, then the buttons that act on it.
    m_available = newList("availableList");
    m_add = newButton(IDS_ADD_BUTTON, "addButton");
    m_delete = newButton(IDS_REMOVE_BUTTON, "deleteButton");
    QPushButton* reset = newButton(IDS_RESET_BUTTON, "resetButton");
    m_displayed = newList("displayedList");
    m_up = newButton(IDS_UP_BUTTON, "upButton");
    m_down = newButton(IDS_DOWN_MOVE_BUTTON, "downButton");
    // Each list drops into the other; the resulting dropRequested signals are wired below to the
    // same moves as Add and Delete.
    m_available->setDropTarget(m_displayed);
    m_displayed->setDropTarget(m_available);

    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    layout->addLayout(grid);
    grid->addWidget(newLinkedLabel(IDS_SELECT_ITEMS, "selectItemsLabel", m_available), 0, 0);
    grid->addWidget(newLinkedLabel(IDS_ITEMS_TO_DISPLAY, "itemsToDisplayLabel", m_displayed), 0, 2);
    grid->addWidget(m_available, 1, 0);
    QVBoxLayout* middle = buttonColumn({m_add, m_delete});
    // Reset is added after the column's stretch, so it sits apart at the bottom, below Add and
    // Delete.
    middle->addWidget(reset);
    grid->addLayout(middle, 1, 1);
    grid->addWidget(m_displayed, 1, 2);
    grid->addLayout(buttonColumn({m_up, m_down}), 1, 3);
    addDialogButtons(this, layout, kHelpCustomizeView);

    // One lambda per direction is shared by the button, the double click and the drop, so all
    // three move rows the same way.
    const auto add = [this] { m_available->moveSelectedTo(*m_displayed); };
    const auto remove = [this] { m_displayed->moveSelectedTo(*m_available); };
    connect(m_add, &QPushButton::clicked, this, add);
    connect(m_delete, &QPushButton::clicked, this, remove);
    connect(m_available, &QTreeWidget::itemDoubleClicked, this, add);
    connect(m_displayed, &QTreeWidget::itemDoubleClicked, this, remove);
    connect(m_available, &CDlgListCtrl::dropRequested, this, add);
    connect(m_displayed, &CDlgListCtrl::dropRequested, this, remove);
    connect(m_up, &QPushButton::clicked, this, [this] { m_displayed->moveSelectedBy(-1); });
    connect(m_down, &QPushButton::clicked, this, [this] { m_displayed->moveSelectedBy(1); });
    // Reset only refills the lists; the choice takes effect only when the caller reads
    // displayedKeys().
    connect(reset, &QPushButton::clicked, this, [this] { fill(m_defaults); });
    for (CDlgListCtrl* list : {m_available, m_displayed})
        connect(list, &QTreeWidget::itemSelectionChanged, this, &CDlgDisplayItemConfig::updateButtons);

    // The lists are filled before the sizing below, because sizeHintForRow and sizeHintForColumn
    // measure existing rows.
    fill(choice.displayed);
    // Either list can hold every column; neither needs a scroll bar for that.
    const int rowHeight = std::max(m_available->sizeHintForRow(0), m_displayed->sizeHintForRow(0));
    const auto titleWidth = [](QAbstractItemView* list) { return list->sizeHintForColumn(0); };
    const int widestTitle = std::max(titleWidth(m_available), titleWidth(m_displayed));
    for (CDlgListCtrl* list : {m_available, m_displayed}) {
        // Each list is made tall enough for every column; for example, 10 columns with 18-pixel
        // rows and a 1-pixel frame give 18 × 10 + 2 = 182 pixels.
        list->setMinimumHeight(rowHeight * static_cast<int>(m_columns.size()) + 2 * list->frameWidth());
        list->setMinimumWidth(widestTitle + 2 * list->frameWidth());
    }
    // When every column is already displayed, the available list is empty and no row gets the
    // focus.
    if (m_available->count() > 0)
        m_available->setCurrentItem(m_available->item(0), 0, QItemSelectionModel::ClearAndSelect);
    m_available->setFocus();
    updateButtons();
}

QList<quint16> CDlgDisplayItemConfig::displayedKeys() const
{
    return m_displayed->keys();
}

// Displayed keys keep the order given, and keys not found in m_columns are dropped; the remaining
// columns fill the available list in m_columns order. For example, with columns A=1, B=2 and C=3
// and displayed {3, 9, 1}, the displayed list shows C then A, and the available list shows B.
void CDlgDisplayItemConfig::fill(const QList<quint16>& displayed)
{
    m_available->clear();
    m_displayed->clear();
    for (const quint16 key : displayed) {
        const auto column =
            std::find_if(m_columns.cbegin(), m_columns.cend(),
                         [key](const ColumnChoice::Column& offered) { return offered.key == key; });
        if (column != m_columns.cend())
            m_displayed->appendRow(key, {column->title});
    }
    for (const ColumnChoice::Column& column : std::as_const(m_columns)) {
        if (!displayed.contains(column.key))
            m_available->appendRow(column.key, {column.title});
    }
    // Clearing the lists removes their selections, so the buttons are updated here as well; Reset
    // relies on this.
    updateButtons();
}

void CDlgDisplayItemConfig::updateButtons()
{
    m_add->setEnabled(m_available->hasSelection());
    const QList<QTreeWidgetItem*> selected = m_displayed->selectedItems();
    m_delete->setEnabled(!selected.isEmpty());
    // The row stays -1 unless exactly one row is selected, which matches the case in which
    // moveSelectedBy acts.
    const int row = selected.size() == 1 ? m_displayed->row(selected.first()) : -1;
    m_up->setEnabled(row > 0);
    // Down needs a row below the selected one; with 4 rows, row 3 disables Down, and row 0
    // disables Up above.
    m_down->setEnabled(row >= 0 && row < m_displayed->count() - 1);
}

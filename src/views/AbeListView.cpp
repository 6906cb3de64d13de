/*
 * Shows the current books' records as rows of keys in a tree view over EntryListModel, with the
 * header's order and widths kept in the document's ColumnLayout. Fill is the full path: it
 * captures the header, collects the keys of the node's kinds, sorts them, hands them to the model,
 * filters them by the search text, shows or hides the overlay messages, fits the columns and
 * reports counts and detailChanged. RefreshChanged instead compares two states of the books and
 * touches only rows whose record differs, then selects what the user should see. While
 * m_restoringHeader is set, the header handlers ignore the view's own section moves and resizes,
 * so those never count as the user's choices. Printable keys drive a type-ahead over the sort
 * column's cell text.
 */
#include "views/AbeListView.h"

#include "document/ColumnLayout.h"
#include "document/CommandIds.h"
#include "model/AdrData.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"
#include "views/EntryListModel.h"
#include "views/ListCellText.h"
#include "views/ListDocument.h"
#include "views/ListDragSession.h"
#include "views/ListRowSorter.h"
#include "views/MatchWords.h"

#include <QElapsedTimer>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>

#include <memory>

namespace
{
// A gap of at least this many milliseconds between two keys starts a new type-ahead string.
constexpr qint64 kTypeAheadResetMs = 2000;
// Pixel offsets of both overlay messages from the left of the contents and below the header.
constexpr int kMessageLeft = 4;
constexpr int kMessageTopGap = 10;
// Columns fitted to their contents measure this many rows around the visible ones.
constexpr int kMeasuredRows = 200;

// Fill shows the communication failure for these nodes while the document reports the printer as
// not loaded.
bool isPrinterNode(TreeNodeKind node)
{
    return node == TreeNodeKind::NODE_PRINTER_BOOK || node == TreeNodeKind::NODE_FAX
           || node == TreeNodeKind::NODE_EMAIL || node == TreeNodeKind::NODE_SERVER;
}

// The kinds a node lists, each a bit of BookKind.
quint16 kindsOfNode(TreeNodeKind node)
{
    // Any other node, NODE_NONE included, lists all seven kinds; NODE_FAX, for example, lists only
    // fax entries and fax groups.
    switch (node) {
    case TreeNodeKind::NODE_PRINTER_BOOK:
        return kKindFax | kKindFaxGroup | kKindMail | kKindMailGroup | kKindServer;
    case TreeNodeKind::NODE_FAX:
        return kKindFax | kKindFaxGroup;
    case TreeNodeKind::NODE_EMAIL:
        return kKindMail | kKindMailGroup;
    case TreeNodeKind::NODE_SERVER:
        return kKindServer;
    case TreeNodeKind::NODE_PCFAX_BOOK:
        return kKindPcFax | kKindPcFaxGroup;
    default:
        return kKindFax | kKindFaxGroup | kKindMail | kKindMailGroup | kKindServer | kKindPcFax
               | kKindPcFaxGroup;
    }
}

template <class Map> void appendKeys(std::vector<ListItemKey>& rows, BookKind kind, const Map& items)
{
    // Ids run from 1 up to the kind's highest id inclusive; each id found in the map adds one key,
    // so a block comes out in ascending id order.
    for (quint16 id = 1; id <= maxIdOfKind(kind); ++id) {
        if (items.Lookup(id))
            rows.push_back(makeListItemKey(kind, id));
    }
}

// The rows of the kinds in the order a fill inserts them: each kind's block goes above the
// blocks before it, so the last kind comes first, every block by ascending id.
std::vector<ListItemKey> rowsOfKinds(const CAdrData& books, quint16 kinds)
{
    std::vector<ListItemKey> rows;
    // Only a capacity hint; more rows than this are still collected.
    rows.reserve(1400);
    const auto add = [&](BookKind kind, const auto& items) {
        if (kinds & kindBit(kind))
            appendKeys(rows, kind, items);
    };
    // Blocks come out in the order of these calls: for NODE_FAX, the fax groups by id, then the
    // fax entries by id.
    add(BookKind::PcFaxGroup, books.pcFaxGroupMap());
    add(BookKind::PcFax, books.pcFaxEntryMap());
    add(BookKind::Server, books.serverEntryMap());
    add(BookKind::MailGroup, books.mailGroupMap());
    add(BookKind::Mail, books.mailEntryMap());
    add(BookKind::FaxGroup, books.faxGroupMap());
    add(BookKind::Fax, books.faxEntryMap());
    return rows;
}

// The rows a refresh touched, by what happened to their records.
struct RefreshedRows
{
    // Keys whose record exists now but not before.
    std::vector<ListItemKey> added;
    // Keys whose record exists in both states as different objects.
    std::vector<ListItemKey> changed;
    // Only a flag, since removed rows are never selected.
    bool removed = false;
};

// Updates the rows of one kind whose record was added, replaced or removed between two states.
template <class Map>
void refreshKind(EntryListModel& model, BookKind kind, const Map& current, const Map& before,
                 RefreshedRows& refreshed)
{
    // A kind whose two maps share their table is skipped without scanning any id.
    if (current.sharesTableWith(before))
        return;
    for (quint16 id = 1; id <= maxIdOfKind(kind); ++id) {
        const auto* now = current.Lookup(id);
        const auto* then = before.Lookup(id);
        const ListItemKey key = makeListItemKey(kind, id);
        // Records are compared by pointer: the same object counts as unchanged, a replacement
        // counts as changed even with equal content, and an id absent in both states is passed
        // over.
        if (now && now != then) {
            (then ? refreshed.changed : refreshed.added).push_back(key);
            // The model gets the same updateRow call for a new record and for a replaced one.
            model.updateRow(key);
        } else if (!now && then) {
            refreshed.removed = true;
            model.removeRow(key);
        }
    }
}

// The rows the user should see after a change: the new ones; otherwise, unless rows went, the
// changed ones. Entries win over the groups that changed with them, so that an edited entry is
// the one selected.
std::vector<ListItemKey> rowsToShow(const RefreshedRows& refreshed)
{
    // With added {A} and changed {B}, only A is shown; if any row went and none was added, nothing
    // is shown even when rows changed.
    std::vector<ListItemKey> shown = !refreshed.added.empty() ? refreshed.added
                                     : refreshed.removed      ? std::vector<ListItemKey>()
                                                              : refreshed.changed;
    // Changed {entry 5, group 2} becomes {entry 5}; a set of groups alone is kept whole.
    if (std::any_of(shown.begin(), shown.end(), [](ListItemKey key) { return !isGroupKey(key); }))
        shown.erase(std::remove_if(shown.begin(), shown.end(), isGroupKey), shown.end());
    return shown;
}

// The timer sits in a shared pointer so every copy of the returned function reads from the same
// start.
std::function<qint64()> steadyClock()
{
    auto timer = std::make_shared<QElapsedTimer>();
    timer->start();
    // Never 0, so that the first key counts as long after any earlier one.
    return [timer] { return timer->elapsed() + kTypeAheadResetMs; };
}
} // namespace

CAbeListView::CAbeListView(IListDocument* document, QWidget* parent)
    : QTreeView(parent), m_document(document), m_model(new EntryListModel(document, this)),
      m_failureMessage(new QLabel(loadString(IDS_COMMUNICATION_FAILURE), this)),
      m_noMatchMessage(new QLabel(loadString(IDS_NO_ENTRIES_MATCH), this)), m_clock(steadyClock()),
      m_drag(new ListDragSession(this)), m_dragScroll(new QTimer(this))
{
    setObjectName(QStringLiteral("entryList"));
    setModel(m_model);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_failureMessage->setObjectName(QStringLiteral("communicationFailure"));
    m_failureMessage->setWordWrap(true);
    m_failureMessage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The failure message paints the Base color over the rows beneath it instead of letting them
    // show through.
    m_failureMessage->setAutoFillBackground(true);
    m_failureMessage->setBackgroundRole(QPalette::Base);
    m_failureMessage->hide();
    m_noMatchMessage->setObjectName(QStringLiteral("noMatchMessage"));
    m_noMatchMessage->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_noMatchMessage->setForegroundRole(QPalette::PlaceholderText);
    // Clicks go through to the empty list below, which offers its context menu there.
    m_noMatchMessage->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_noMatchMessage->hide();
    setAccessibleName(loadString(IDS_ACCESSIBLE_ENTRY_LIST));
    setUpHeader();
    setUpDrag();
    // Each selection change asks for the details to be redrawn, with no check of what changed.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &CAbeListView::detailChanged);
    // Without a document no columns are applied and no sort is set. Toggle false makes the Type
    // sort ascending when it is a new key and keeps the direction otherwise.
    if (m_document) {
        ApplyColumns(TreeNodeKind::NODE_NONE, QString());
        sortByColumn(COL_TYPE, false);
    }
}

CAbeListView::~CAbeListView() = default;

void CAbeListView::setUpHeader()
{
    QHeaderView* columns = header();
    columns->setSectionsMovable(true);
    columns->setSectionsClickable(true);
    // The last column takes the width the others leave.
    columns->setStretchLastSection(true);
    columns->setResizeContentsPrecision(kMeasuredRows);
    columns->setSortIndicatorShown(false);
    // The clicked section is mapped to its column key; clicking the current sort column flips the
    // direction, any other sorts ascending.
    connect(columns, &QHeaderView::sectionClicked, this,
            [this](int section) { sortByColumn(m_model->columns().value(section), true); });
    connect(columns, &QHeaderView::sectionMoved, this, &CAbeListView::onSectionMoved);
    connect(columns, &QHeaderView::sectionResized, this, [this](int section) {
        // Resizes made by ApplyColumns, fitColumns or a refused move are neither marked as chosen
        // nor captured here.
        if (m_restoringHeader)
            return;
        // Widths the user gives are kept; the stretched last column follows the window.
        if (m_document && section != header()->logicalIndex(header()->count() - 1))
            m_document->columnLayout().setWidthsChosen();
        CaptureHeaderLayout();
    });
}

void CAbeListView::onSectionMoved(int, int oldVisual, int newVisual)
{
    if (m_restoringHeader)
        return;
    // Type and Register / Group stay in front: they neither move nor let a column before them.
    if (oldVisual <= COL_REGISTER_GROUP || newVisual <= COL_REGISTER_GROUP) {
        // The guard keeps the move back from re-entering this handler and from being captured.
        m_restoringHeader = true;
        header()->moveSection(newVisual, oldVisual);
        m_restoringHeader = false;
        return;
    }
    viewport()->update();
    CaptureHeaderLayout();
}

// Stores each column in visual order with its key and width, e.g. Type 40, Register / Group 60,
// then any moved columns as they now stand.
void CAbeListView::CaptureHeaderLayout()
{
    if (!m_document)
        return;
    QList<ColumnLayout::HeaderColumn> shown;
    for (int visual = 0; visual < header()->count(); ++visual) {
        const int logical = header()->logicalIndex(visual);
        shown.append({m_model->columns().value(logical), header()->sectionSize(logical)});
    }
    m_document->columnLayout().captureHeader(shown);
}

// Needs a document: it reads its ColumnLayout with no null check.
void CAbeListView::ApplyColumns(TreeNodeKind node, const QString& searchText)
{
    const ColumnLayout& layout = m_document->columnLayout();
    // The guard spans both the column change and every width set from the layout, so none of them
    // counts as a user resize.
    m_restoringHeader = true;
    m_model->setColumns(layout.displayList());
    for (int section = 0; section < m_model->columnCount(); ++section)
        header()->resizeSection(section, layout.width(m_model->columns().at(section)));
    m_restoringHeader = false;
    // A sort column the user took away leaves the rows in their fill order until the next click.
    if (m_sortKey >= 0 && !layout.isDisplayed(static_cast<quint16>(m_sortKey)))
        m_sortKey = -1;
    Fill(node, searchText);
}

void CAbeListView::Fill(TreeNodeKind node, const QString& searchText)
{
    // The header is stored before the columns change with the new rows, so widths the user gave
    // last are kept.
    CaptureHeaderLayout();
    m_node = node;
    const CAdrData* books = m_document ? m_document->currentBooks() : nullptr;
    // Only with a document can a node be unreachable; the failure then replaces the no-match
    // message, as both take the same place.
    const bool unreachable = isPrinterNode(node) && m_document && !m_document->isPrinterLoaded();
    showCommunicationFailure(unreachable);
    std::vector<ListItemKey> rows;
    if (books) {
        rows = rowsOfKinds(*books, kindsOfNode(node));
        // Rows are sorted before they reach the model, and filtered after, so filtering keeps the
        // sorted order.
        if (m_sortKey >= 0)
            sortListRows(rows, *books, static_cast<quint16>(m_sortKey), m_sortAscending);
    }
    m_model->setRows(std::move(rows));
    setNodeTitles();
    showSortIndicator();
    if (!searchText.isEmpty())
        filterRows(searchText);
    showNoMatch(!unreachable && !searchText.isEmpty() && m_model->rowCount() == 0);
    // An empty list keeps the widths its rows had, so that they do not jump while the user types.
    if (fitsColumns() && isVisible() && m_model->rowCount() > 0)
        fitColumns();
    updateStatusText();
    emit detailChanged();
}

// Keys with no row are skipped; if none of them has a row, the selection is left as it was.
void CAbeListView::selectRows(const std::vector<ListItemKey>& keys)
{
    QItemSelection selection;
    int first = -1;
    for (const ListItemKey key : keys) {
        const int row = m_model->rowOf(key);
        if (row < 0)
            continue;
        selection.select(m_model->index(row, 0), m_model->index(row, m_model->columnCount() - 1));
        first = first < 0 ? row : std::min(first, row);
    }
    if (first < 0)
        return;
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    // The lowest selected row becomes current without changing the selection, and is scrolled into
    // view.
    selectionModel()->setCurrentIndex(m_model->index(first, 0), QItemSelectionModel::NoUpdate);
    scrollTo(m_model->index(first, 0), QAbstractItemView::EnsureVisible);
}

void CAbeListView::showNoMatch(bool shown)
{
    m_noMatchMessage->setVisible(shown);
    // The message lies over the rows, where a screen reader does not look.
    setAccessibleDescription(shown ? m_noMatchMessage->text() : QString());
    if (shown)
        placeMessages();
}

// Every section but the visually last one gets the larger of its header's and its contents' wanted
// width, under the guard so these resizes do not mark widths as chosen; the result is captured
// once afterwards.
void CAbeListView::fitColumns()
{
    QHeaderView* columns = header();
    const int last = columns->logicalIndex(columns->count() - 1);
    m_restoringHeader = true;
    for (int section = 0; section < columns->count(); ++section) {
        if (section != last)
            columns->resizeSection(section,
                                   std::max(columns->sectionSizeHint(section), sizeHintForColumn(section)));
    }
    m_restoringHeader = false;
    CaptureHeaderLayout();
}

// Columns follow their contents until the user has resized one that is not last.
bool CAbeListView::fitsColumns() const
{
    return m_document && !m_document->columnLayout().widthsChosen();
}

void CAbeListView::showEvent(QShowEvent* event)
{
    QTreeView::showEvent(event);
    if (fitsColumns())
        fitColumns();
}

// Returns false and changes nothing when either state is missing. Rows are updated in place; no
// sort or filter runs here, and the selection is made only after all seven kinds are compared.
bool CAbeListView::RefreshChanged(const CAdrData* current, const CAdrData* before)
{
    if (!current || !before)
        return false;
    RefreshedRows refreshed;
    refreshKind(*m_model, BookKind::PcFax, current->pcFaxEntryMap(), before->pcFaxEntryMap(), refreshed);
    refreshKind(*m_model, BookKind::PcFaxGroup, current->pcFaxGroupMap(), before->pcFaxGroupMap(), refreshed);
    refreshKind(*m_model, BookKind::Fax, current->faxEntryMap(), before->faxEntryMap(), refreshed);
    refreshKind(*m_model, BookKind::FaxGroup, current->faxGroupMap(), before->faxGroupMap(), refreshed);
    refreshKind(*m_model, BookKind::Mail, current->mailEntryMap(), before->mailEntryMap(), refreshed);
    refreshKind(*m_model, BookKind::MailGroup, current->mailGroupMap(), before->mailGroupMap(), refreshed);
    refreshKind(*m_model, BookKind::Server, current->serverEntryMap(), before->serverEntryMap(), refreshed);
    selectRows(rowsToShow(refreshed));
    // The no-match message is hidden after every refresh.
    showNoMatch(false);
    viewport()->update();
    updateStatusText();
    emit detailChanged();
    return true;
}

// While the failure shows, the rows and header take no input, the list takes no keyboard focus and
// has no scroll bars, so only the message is left to read.
void CAbeListView::showCommunicationFailure(bool shown)
{
    m_failureMessage->setVisible(shown);
    viewport()->setEnabled(!shown);
    header()->setEnabled(!shown);
    setFocusPolicy(shown ? Qt::NoFocus : Qt::StrongFocus);
    setVerticalScrollBarPolicy(shown ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(shown ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    if (shown)
        placeMessages();
}

// Both messages take the same rectangle: under the header plus the gap, down to the bottom of the
// contents.
void CAbeListView::placeMessages()
{
    const QRect area = contentsRect();
    const int top = area.top() + header()->height() + kMessageTopGap;
    const QRect place(area.left() + kMessageLeft, top, area.width() - kMessageLeft, area.bottom() - top);
    m_failureMessage->setGeometry(place);
    m_noMatchMessage->setGeometry(place);
}

// The messages are placed on every resize, shown or not, so they fit when they next appear.
void CAbeListView::resizeEvent(QResizeEvent* event)
{
    QTreeView::resizeEvent(event);
    placeMessages();
}

// The ID and info columns take titles of the node; the PC fax node keeps the default ID title but
// shows phone numbers.
void CAbeListView::setNodeTitles()
{
    StringId idTitle = IDS_COLUMN_ID;
    StringId infoTitle = IDS_COLUMN_REGISTER_GROUP_INFO;
    switch (m_node) {
    case TreeNodeKind::NODE_FAX:
        idTitle = IDS_SPEED_DIAL;
        infoTitle = IDS_COLUMN_PHONE_NUMBER;
        break;
    case TreeNodeKind::NODE_EMAIL:
        idTitle = IDS_ADDRESS_ID;
        infoTitle = IDS_COLUMN_EMAIL_ADDRESS;
        break;
    case TreeNodeKind::NODE_SERVER:
        idTitle = IDS_ADDRESS_ID;
        infoTitle = IDS_COLUMN_SERVER_NAME;
        break;
    case TreeNodeKind::NODE_PCFAX_BOOK:
        infoTitle = IDS_COLUMN_PHONE_NUMBER;
        break;
    default:
        break;
    }
    m_model->setTitle(COL_ID, loadString(idTitle));
    m_model->setTitle(COL_REGISTER_GROUP_INFO, loadString(infoTitle));
}

// Clicking the sorted column again with toggle set flips ascending to descending; any new key
// starts ascending whatever toggle says.
void CAbeListView::sortByColumn(quint16 key, bool toggle)
{
    if (static_cast<int>(key) != m_sortKey)
        m_sortAscending = true;
    else if (toggle)
        m_sortAscending = !m_sortAscending;
    m_sortKey = key;
    showSortIndicator();
    sortRows();
}

// Sorts the rows the model holds now, after any filter, and only reorders them; nothing is
// collected again.
void CAbeListView::sortRows()
{
    const CAdrData* books = m_document ? m_document->currentBooks() : nullptr;
    if (!books || m_sortKey < 0)
        return;
    std::vector<ListItemKey> rows = m_model->rows();
    sortListRows(rows, *books, static_cast<quint16>(m_sortKey), m_sortAscending);
    m_model->reorderRows(std::move(rows));
}

void CAbeListView::showSortIndicator()
{
    // A sort column the model does not show has no section and so no indicator.
    const int section = m_sortKey >= 0 ? m_model->sectionOf(static_cast<quint16>(m_sortKey)) : -1;
    // Type and Register / Group keep their own images and never show the direction.
    const bool shown = section >= 0 && m_sortKey > COL_REGISTER_GROUP;
    header()->setSortIndicatorShown(shown);
    if (shown)
        header()->setSortIndicator(section, m_sortAscending ? Qt::AscendingOrder : Qt::DescendingOrder);
}

void CAbeListView::filterRows(const QString& searchText)
{
    const CAdrData* books = m_document->currentBooks();
    if (!books)
        return;
    // The search text goes in whole as one word; it is not split at spaces.
    const QStringList words{searchText};
    std::vector<ListItemKey> kept;
    kept.reserve(m_model->rows().size());
    for (const ListItemKey key : m_model->rows()) {
        if (MatchWords(searchedTexts(*books, key), words, kMatchStartWith, false))
            kept.push_back(key);
    }
    m_model->setRows(std::move(kept));
}

// With 3 entries and 1 group, the text is the entry count for 3 followed by the group count for 1;
// the server node leaves out the group count.
void CAbeListView::updateStatusText()
{
    int entries = 0;
    int groups = 0;
    for (const ListItemKey key : m_model->rows())
        ++(isGroupKey(key) ? groups : entries);
    QString text = formatResource(loadString(IDS_STATUS_ENTRY_COUNT), {QString::number(entries)});
    if (m_node != TreeNodeKind::NODE_SERVER)
        text += formatResource(loadString(IDS_STATUS_GROUP_COUNT), {QString::number(groups)});
    if (m_node == TreeNodeKind::NODE_PCFAX_BOOK) {
        // The PC fax node adds its file name, or the new-file text when the name is empty.
        const QString file = m_document ? m_document->pcFaxFileName() : QString();
        text += formatResource(loadString(IDS_STATUS_FILE_NAME),
                               {file.isEmpty() ? loadString(IDS_STATUS_NEW_FILE) : file});
    }
    m_statusText = text;
    emit statusTextChanged(text);
}

bool CAbeListView::isColumnShown(ColumnKey column) const
{
    return m_model->sectionOf(column) >= 0;
}

// A menu sort on a hidden column does nothing; on the current sort column it flips the direction.
void CAbeListView::sortByMenu(ColumnKey column)
{
    if (isColumnShown(column))
        sortByColumn(column, true);
}

void CAbeListView::SelectAll()
{
    selectAll();
}

// Rows out of range are ignored; the row becomes current and the only selection, takes focus and
// is centered.
void CAbeListView::selectOneRow(int row)
{
    if (row < 0 || row >= m_model->rowCount())
        return;
    const QModelIndex index = m_model->index(row, 0);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    setFocus();
    scrollTo(index, QAbstractItemView::PositionAtCenter);
}

ListItemKey CAbeListView::GetItemKey(int row) const
{
    return m_model->keyAt(row);
}

// Keys come in row order, whatever order the rows were selected in.
QList<ListItemKey> CAbeListView::selectedKeys() const
{
    QList<int> rows;
    for (const QModelIndex& index : selectionModel()->selectedRows())
        rows.append(index.row());
    std::sort(rows.begin(), rows.end());
    QList<ListItemKey> keys;
    for (const int row : rows)
        keys.append(m_model->keyAt(row));
    return keys;
}

int CAbeListView::rowCountShown() const
{
    return m_model->rowCount();
}

void CAbeListView::keyPressEvent(QKeyEvent* event)
{
    // Escape during a drag only ends the drag; the tree view never sees that key.
    if (event->key() == Qt::Key_Escape && m_drag->isDragging()) {
        endDrag();
        return;
    }
    const QString text = event->text();
    const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    // Backspace shortens the type-ahead string without restarting its timer; Shift still counts as
    // plain, so capitals reach typeAhead.
    if (event->key() == Qt::Key_Backspace && plain)
        m_typeAhead.chop(1);
    else if (plain && text.size() == 1 && text.at(0).unicode() >= 32 && text.at(0).unicode() < 128)
        typeAhead(text);
    QTreeView::keyPressEvent(event);
}

// The list's own search goes; the type-ahead above searches the sort column instead.
void CAbeListView::keyboardSearch(const QString&)
{}

// Keys "s" then "m" within two seconds search for "sm"; a later key starts again. With no sort
// column or books the string still grows but nothing is selected.
void CAbeListView::typeAhead(const QString& character)
{
    const qint64 now = m_clock();
    if (now - m_lastTypeAhead >= kTypeAheadResetMs)
        m_typeAhead.clear();
    m_lastTypeAhead = now;
    m_typeAhead += character;
    const CAdrData* books = m_document ? m_document->currentBooks() : nullptr;
    if (!books || m_sortKey < 0)
        return;
    const QStringList words{m_typeAhead};
    // The first row from the top whose sort-column cell matches is selected, even if the current
    // row also matches.
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const QString cell = listCellText(*books, m_model->keyAt(row), static_cast<quint16>(m_sortKey));
        if (MatchWords({cell}, words, kMatchStartWith, false)) {
            selectOneRow(row);
            return;
        }
    }
}

void CAbeListView::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTreeView::mouseDoubleClickEvent(event);
    // Any double-click in the list runs the edit command, after the tree view has handled the
    // click.
    if (m_document)
        m_document->runCommand(kCmdEdit);
}

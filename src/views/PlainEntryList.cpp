/*
 * Fills a flat QTreeWidget with one row per address-book entry of the node chosen in the tree.
 * Fill clears the list, then for each kind the node shows calls addRows, which walks that kind's
 * ids in order, drops entries whose name and address both miss the search text, and adds a row
 * with the kind's icon. The printer kinds come first, and only while the printer book is loaded;
 * PC Fax entries come last.
 */
#include "views/PlainEntryList.h"

#include "model/AdrData.h"
#include "resources/StringTable.h"

#include <QHeaderView>

namespace
{
// A printer kind shows for its own node and for the three nodes that stand for several kinds:
// NODE_FAX shows fax entries only, while NODE_PRINTER_BOOK shows fax, e-mail and server entries.
bool showsPrinterKind(TreeNodeKind node, TreeNodeKind kind)
{
    return node == kind || node == TreeNodeKind::NODE_ROOT || node == TreeNodeKind::NODE_NONE
           || node == TreeNodeKind::NODE_PRINTER_BOOK;
}

bool showsPcFax(TreeNodeKind node)
{
    return node == TreeNodeKind::NODE_PCFAX_BOOK || node == TreeNodeKind::NODE_ROOT
           || node == TreeNodeKind::NODE_NONE;
}

template <class Map, class Detail>
void addRows(QTreeWidget& list, const QString& image, const Map& items, quint16 maxId, Detail detail,
             const QString& searchText)
{
    const QIcon icon(QStringLiteral(":/images/list/%1.svg").arg(image));
    // Ids run from 1 to maxId inclusive and ids Lookup does not find are skipped, so rows come in
    // id order with the gaps left out.
    for (quint16 id = 1; id <= maxId; ++id) {
        const auto* item = items.Lookup(id);
        if (!item)
            continue;
        // An empty searchText is contained in every string, so it keeps every entry.
        const QString address = detail(*item);
        if (!item->GetName().contains(searchText, Qt::CaseInsensitive)
            && !address.contains(searchText, Qt::CaseInsensitive))
            continue;
        // Column 0 has no text, only the kind's icon, which is built once per call.
        auto* row = new QTreeWidgetItem(&list, {QString(), item->GetIdText(), item->GetName(), address});
        row->setIcon(0, icon);
    }
}
} // namespace

PlainEntryList::PlainEntryList(QWidget* parent) : QTreeWidget(parent)
{
    setObjectName(QStringLiteral("entryList"));
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setHeaderLabels({loadString(IDS_COLUMN_TYPE), loadString(IDS_COLUMN_ID),
                     loadString(IDS_COLUMN_NAME_TITLE), loadString(IDS_COLUMN_PHONE_NUMBER)});
    header()->setSectionResizeMode(QHeaderView::Interactive);
    setColumnWidth(0, 48);
    setColumnWidth(1, 48);
    setColumnWidth(2, 200);
}

void PlainEntryList::Fill(const CAdrData* books, TreeNodeKind node, bool printerLoaded,
                          const QString& searchText)
{
    // Cleared even when books is null, so no rows of an earlier book stay behind.
    clear();
    if (!books)
        return;
    if (printerLoaded) {
        // NODE_SERVER shows server rows only, and NODE_PCFAX_BOOK shows only PC Fax rows, whatever
        // printerLoaded is.
        if (showsPrinterKind(node, TreeNodeKind::NODE_FAX))
            addRows(
                *this, QStringLiteral("fax-entry"), books->faxEntryMap(), CAdrMemberAioFax::kMaxId,
                [](const CAdrMemberAioFax& fax) { return fax.getPhoneNumber(); }, searchText);
        if (showsPrinterKind(node, TreeNodeKind::NODE_EMAIL))
            addRows(
                *this, QStringLiteral("email-entry"), books->mailEntryMap(), CAdrMemberAioEmail::kMaxId,
                [](const CAdrMemberAioEmail& mail) { return mail.getMailAddress(); }, searchText);
        if (showsPrinterKind(node, TreeNodeKind::NODE_SERVER))
            addRows(
                *this, QStringLiteral("server"), books->serverEntryMap(), CAdrMemberAioServer::kMaxId,
                [](const CAdrMemberAioServer& server) { return server.getServerAddress(); }, searchText);
    }
    if (showsPcFax(node))
        addRows(
            *this, QStringLiteral("pcfax-entry"), books->pcFaxEntryMap(), CAdrMemberPcFax::kMaxId,
            [](const CAdrMemberPcFax& entry) { return entry.getPhoneNumber(); }, searchText);
}

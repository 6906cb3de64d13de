/*
 * Shows the document's current books as a read-only three-column tree and offers the document's
 * File commands. Fill throws the tree away and rebuilds it from the history's current state. All
 * three view callbacks end in Fill, so the tree never tracks single changes. The File menu sends
 * each command id to the document, and each time the menu opens it asks the document again which
 * commands are enabled.
 */
#include "program/BookSummaryWindow.h"

#include "document/AddressEditorDoc.h"
#include "document/CommandIds.h"
#include "resources/StringTable.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QMenuBar>
#include <QTreeWidget>

namespace
{
// A category node with one row per item of the map: id text, name and the item's detail.
template <class Map, class Detail>
void addCategory(QTreeWidgetItem* parent, const QString& title, const Map& items, quint16 maxId,
                 Detail detail)
{
    auto* category = new QTreeWidgetItem(parent, {title});
    // Ids are walked from 1 to maxId, so rows appear in id order. Free ids, for which Lookup gives
    // null, leave no gap.
    for (quint16 id = 1; id <= maxId; ++id) {
        if (const auto* item = items.Lookup(id))
            new QTreeWidgetItem(category, {item->GetIdText(), item->GetName(), detail(*item)});
    }
}
} // namespace

BookSummaryWindow::BookSummaryWindow(CAddressEditorDoc& document, QWidget* parent)
    : QMainWindow(parent), m_document(document), m_tree(new QTreeWidget(this))
{
    setWindowTitle(loadString(IDS_APP_TITLE));
    m_tree->setObjectName(QStringLiteral("books"));
    m_tree->setColumnCount(3);
    m_tree->header()->hide();
    setCentralWidget(m_tree);
    resize(720, 480);
    createFileMenu();
    Fill();
}

void BookSummaryWindow::createFileMenu()
{
    QMenu* file = menuBar()->addMenu(loadString(IDS_MENU_FILE));
    const struct
    {
        StringId text;
        int command;
    } commands[] = {
        {IDS_MENU_CHECK_UPDATED, kCmdCheckForUpdate},
        {IDS_MENU_CONNECT_ANOTHER, kCmdConnectToAnotherDevice},
        {IDS_MENU_NEW_PCFAX_FILE, kCmdNewPcFaxFile},
        {IDS_MENU_OPEN_PCFAX_FILE, kCmdOpenPcFaxFile},
        {IDS_MENU_SAVE_ALL, kCmdSaveAll},
        {IDS_MENU_SAVE_PRINTER, kCmdSavePrinter},
        {IDS_MENU_SAVE_PCFAX, kCmdSavePcFax},
        {IDS_MENU_SAVE_PCFAX_AS, kCmdSavePcFaxAs},
        {IDS_MENU_ENVIRONMENTAL_SETTINGS, kCmdEnvironmentalSettings},
    };
    // Each command action keeps its id as data. The Exit action has none, which is how the
    // aboutToShow handler tells them apart and leaves Exit always enabled.
    for (const auto& entry : commands) {
        QAction* action = file->addAction(loadString(entry.text));
        const int command = entry.command;
        action->setData(command);
        // Capturing the id by value keeps the lambda valid after the local commands array is gone.
        connect(action, &QAction::triggered, this, [this, command] { m_document.runCommand(command); });
    }
    file->addSeparator();
    connect(file->addAction(loadString(IDS_MENU_EXIT)), &QAction::triggered, this, &QWidget::close);
    connect(file, &QMenu::aboutToShow, this, [this, file] {
        for (QAction* action : file->actions()) {
            if (action->data().isValid())
                action->setEnabled(m_document.isCommandEnabled(action->data().toInt()));
        }
    });
}

void BookSummaryWindow::UpdateConnectionState()
{
    Fill();
}

void BookSummaryWindow::Fill()
{
    m_tree->clear();
    const CAdrData* state = m_document.history().GetCurrent();
    auto* books = new QTreeWidgetItem(m_tree, {loadString(IDS_NODE_ADDRESS_BOOKS)});
    auto* printer = new QTreeWidgetItem(books, {loadString(IDS_NODE_PRINTER_BOOK)});
    auto* pcFax = new QTreeWidgetItem(books, {loadString(IDS_NODE_PCFAX_BOOK)});
    // The device's fax, e-mail and server categories are filled only while the device is online.
    // Otherwise the printer node stays empty, and with no current state both book nodes stay
    // empty.
    if (state && m_document.isDeviceOnline()) {
        addCategory(printer, loadString(IDS_NODE_FAX), state->faxEntryMap(), CAdrMemberAioFax::kMaxId,
                    [](const CAdrMemberAioFax& fax) { return fax.getPhoneNumber(); });
        addCategory(printer, loadString(IDS_NODE_EMAIL), state->mailEntryMap(), CAdrMemberAioEmail::kMaxId,
                    [](const CAdrMemberAioEmail& mail) { return mail.getMailAddress(); });
        addCategory(printer, loadString(IDS_NODE_SERVER), state->serverEntryMap(),
                    CAdrMemberAioServer::kMaxId,
                    [](const CAdrMemberAioServer& server) { return server.getServerAddress(); });
    }
    if (state) {
        for (quint16 id = 1; id <= CAdrMemberPcFax::kMaxId; ++id) {
            if (const CAdrMemberPcFax* entry = state->pcFaxEntryMap().Lookup(id))
                new QTreeWidgetItem(pcFax, {QString(), entry->GetName(), entry->getPhoneNumber()});
        }
    }
    const QString file = m_document.pcFaxFileName();
    // An empty file name means the PC Fax book has no file yet, which the node's third column
    // shows as the new-file status.
    pcFax->setText(2, file.isEmpty() ? loadString(IDS_STATUS_NEW_FILE) : file);
    // Depth 2 expands the books node, both book nodes and the categories, so the entry rows are
    // visible.
    m_tree->expandToDepth(2);
    m_tree->resizeColumnToContents(0);
}

void BookSummaryWindow::RefreshChanged(const CAdrData&, const CAdrData&)
{
    Fill();
}

void BookSummaryWindow::closeEvent(QCloseEvent* event)
{
    // The window closes only when the document agrees. An ignored event leaves it open.
    if (m_document.canClose())
        event->accept();
    else
        event->ignore();
}

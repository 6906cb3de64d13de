#include "views/MainFrame.h"

#include "app/AboutDlg.h"
#include "app/HelpWindow.h"
#include "app/UserInfo.h"
#include "document/AddressEditorDoc.h"
#include "document/CommandIds.h"
#include "document/SortCommands.h"
#include "model/AdrHistory.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"
#include "views/AbeDetailView.h"
#include "views/AbeListView.h"
#include "views/AbeSplitterWnd.h"
#include "views/AbeTreeView.h"
#include "views/CommandActions.h"
#include "views/DetailLines.h"
#include "views/ListDocument.h"
#include "views/MenuResources.h"
#include "views/StandardToolBar.h"
#include "views/TpDlgBar.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>

namespace
{
constexpr int kMinimumTreeWidth = 10;
} // namespace

CMainFrame::CMainFrame(CAddressEditorDoc& document, CUserInfo& settings, QWidget* parent)
    : QMainWindow(parent), m_document(document), m_settings(settings),
      m_viewSource(std::make_unique<DocumentViewSource>(document))
{
    // The title names the program only: the window shows two books, never one document.
    setWindowTitle(loadString(IDS_APP_TITLE).section(u'\n', 0, 0));
    setWindowIcon(QIcon(QStringLiteral(":/images/program.svg")));
    m_actions =
        new CommandActions([this](int command, const CommandSource& source) { runCommand(command, source); },
                           [this](int command, const CommandSource& source) {
                               return m_document.isCommandEnabled(command, source);
                           },
                           this);
    // The pane keys have no menu item: the window itself holds them.
    addActions({m_actions->action(kCmdNextPane), m_actions->action(kCmdPreviousPane)});
    createMenus();
    createBars();
    createPanes();
    restoreBars();
    restorePlacement();
    qApp->installEventFilter(this);
    // What Paste offers follows the system clipboard, where other windows put records too.
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &CMainFrame::updateCommandStates);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && (now == m_tree || now == m_list || m_list->isAncestorOf(now)))
            m_lastActivePane = now == m_tree ? static_cast<QWidget*>(m_tree) : m_list;
        updateCommandStates();
    });
    Fill();
}

CMainFrame::~CMainFrame()
{
    qApp->removeEventFilter(this);
    // Closing the window as it goes moves the focus: that must no longer reach this frame.
    disconnect(qApp, nullptr, this, nullptr);
    disconnect(QGuiApplication::clipboard(), nullptr, this, nullptr);
    // The panes read the document through the source until they are gone, so they go first.
    delete takeCentralWidget();
}

void CMainFrame::createMenus()
{
    loadMainMenu(*menuBar(), *m_actions);
    // The states are kept up to date as the document changes; reading them again as a menu opens
    // also covers a change no view heard of (the end of device work started by a timer).
    for (QAction* menu : menuBar()->actions())
        connect(menu->menu(), &QMenu::aboutToShow, this, &CMainFrame::updateCommandStates);
}

void CMainFrame::updateCheckMarks()
{
    m_actions->action(kCmdToggleStandardBar)->setChecked(!m_standardBar->isHidden());
    m_actions->action(kCmdToggleSearchBar)->setChecked(!m_searchBar->isHidden());
    m_actions->action(kCmdToggleStatusBar)->setChecked(!statusBar()->isHidden());
    const int sortKey = m_list->CurrentSortKey();
    for (int command = kCmdSortFirst; command <= kCmdSortLast; ++command)
        m_actions->action(command)->setChecked(sortColumnOf(command) == sortKey);
}

void CMainFrame::createBars()
{
    m_standardBar = new StandardToolBar(*m_actions, this);
    addToolBar(Qt::TopToolBarArea, m_standardBar);
    m_searchBar = new CTpDlgBar(this);
    addToolBar(Qt::TopToolBarArea, m_searchBar);
    connect(m_searchBar->searchEdit(), &QLineEdit::textChanged, this, &CMainFrame::onSearchTextChanged);
    statusBar()->setObjectName(QStringLiteral("statusBar"));
    m_statusText = new QLabel(statusBar());
    m_statusText->setObjectName(QStringLiteral("statusText"));
    statusBar()->addWidget(m_statusText, 1);
}

void CMainFrame::createPanes()
{
    m_outerSplitter = new CAbeSplitterWnd(Qt::Horizontal, this);
    m_outerSplitter->setObjectName(QStringLiteral("outerSplitter"));
    m_outerSplitter->setChildrenCollapsible(false);
    m_tree = new CAbeTreeView(m_viewSource.get(), m_outerSplitter);
    m_innerSplitter = new QSplitter(Qt::Vertical, m_outerSplitter);
    m_innerSplitter->setObjectName(QStringLiteral("innerSplitter"));
    m_innerSplitter->setChildrenCollapsible(false);
    m_list = new CAbeListView(m_viewSource.get(), m_innerSplitter);
    m_tree->setCommandActions(m_actions);
    m_list->setCommandActions(m_actions);
    m_detail = new CAbeDetailView(m_innerSplitter);
    m_detail->setObjectName(QStringLiteral("detail"));
    // When the window grows, the tree keeps its width; the list and the detail pane share the
    // room in proportion to their heights.
    m_outerSplitter->setStretchFactor(0, 0);
    m_outerSplitter->setStretchFactor(1, 1);
    m_innerSplitter->setStretchFactor(0, 1);
    m_innerSplitter->setStretchFactor(1, 1);
    setCentralWidget(m_outerSplitter);
    connect(m_tree, &CAbeTreeView::selectedNodeChanged, this, [this] { Fill(); });
    connect(m_list, &CAbeListView::statusTextChanged, m_statusText, &QLabel::setText);
    connect(m_list, &CAbeListView::detailChanged, this, [this] {
        showDetails();
        updateCommandStates();
    });
    connect(m_outerSplitter, &CAbeSplitterWnd::handleDoubleClicked, this, &CMainFrame::fitTreeToLabels);
    connect(m_innerSplitter, &QSplitter::splitterMoved, this, [this] { m_pendingSplit.reset(); });
}

void CMainFrame::updateCommandStates()
{
    // A context menu's own enabling lasts while it is open; the window's comes back after it.
    if (QApplication::activePopupWidget())
        return;
    m_actions->updateStates();
    updateCheckMarks();
}

void CMainFrame::runCommand(int command, const CommandSource& source)
{
    switch (command) {
    case kCmdToggleStandardBar:
        m_standardBar->setVisible(m_standardBar->isHidden());
        break;
    case kCmdToggleSearchBar:
        m_searchBar->setVisible(m_searchBar->isHidden());
        break;
    case kCmdToggleStatusBar:
        statusBar()->setVisible(statusBar()->isHidden());
        break;
    case kCmdAbout:
        showAbout();
        break;
    case kCmdExit:
        close();
        break;
    case kCmdHelp:
        HelpWindow::showHelp(kHelpContents);
        break;
    case kCmdNextPane:
        moveToPane(1);
        break;
    case kCmdPreviousPane:
        moveToPane(-1);
        break;
    default:
        m_document.runCommand(command, source);
        break;
    }
    updateCommandStates();
}

void CMainFrame::showAbout()
{
    CAboutDlg about(m_settings.GetWebSiteAddress(), this);
    about.exec();
}

void CMainFrame::UpdateConnectionState()
{
    m_tree->UpdateConnectionState();
    updateCommandStates();
}

void CMainFrame::Fill()
{
    m_list->Fill(m_tree->CurrentNodeKind(), SearchText());
    updateCommandStates();
}

void CMainFrame::RefreshChanged(const CAdrData& current, const CAdrData& before)
{
    m_list->RefreshChanged(&current, &before);
    updateCommandStates();
}

void CMainFrame::CaptureHeaderLayout()
{
    m_list->CaptureHeaderLayout();
}

void CMainFrame::ApplyColumns()
{
    m_list->ApplyColumns(m_tree->CurrentNodeKind(), SearchText());
    updateCommandStates();
}

int CMainFrame::CurrentSortKey() const
{
    return m_list->CurrentSortKey();
}

QList<ListItemKey> CMainFrame::SelectedKeys() const
{
    return m_list->selectedKeys();
}

bool CMainFrame::IsListActive() const
{
    // The list stays the active view while the focus is in the detail pane or a bar, as long as
    // it was the last pane the user worked in.
    return m_lastActivePane == m_list;
}

bool CMainFrame::IsTreeActive() const
{
    return m_lastActivePane == m_tree;
}

TreeNodeKind CMainFrame::SelectedNode() const
{
    return m_tree->CurrentNodeKind();
}

void CMainFrame::SelectNode(TreeNodeKind node)
{
    m_tree->SelectNode(node);
}

void CMainFrame::ShowKind(BookKind kind)
{
    m_tree->showKind(kind);
}

int CMainFrame::ShownRowCount() const
{
    return m_list->isEnabled() ? m_list->rowCountShown() : 0;
}

bool CMainFrame::IsColumnShown(ColumnKey column) const
{
    return m_list->isColumnShown(column);
}

void CMainFrame::SelectAllRows()
{
    m_list->SelectAll();
}

void CMainFrame::OpenSearch()
{
    m_list->OpenSearch();
}

void CMainFrame::SortByColumn(ColumnKey column)
{
    m_list->sortByMenu(column);
}

void CMainFrame::showDetails()
{
    const QList<ListItemKey> selection = m_list->selectedKeys();
    const CAdrData* books = m_document.history().GetCurrent();
    const QStringList lines =
        books && selection.size() == 1 ? buildDetailLines(*books, selection.first()) : QStringList();
    if (lines.isEmpty())
        m_detail->ClearDetails();
    else
        m_detail->ShowRecord(kindBit(listItemKind(selection.first())), lines);
}

QString CMainFrame::SearchText() const
{
    return m_searchBar->SearchText();
}

void CMainFrame::onSearchTextChanged()
{
    // Without real-time search the list waits for Enter.
    if (m_settings.GetConfig().realTimeSearch())
        Fill();
}

void CMainFrame::fitTreeToLabels()
{
    QList<int> sizes = m_outerSplitter->sizes();
    const int total = sizes.value(0) + sizes.value(1);
    const int treeWidth = std::max(kMinimumTreeWidth, m_tree->IdealWidth());
    m_outerSplitter->setSizes({treeWidth, std::max(0, total - treeWidth)});
}

int CMainFrame::onCloseRequest()
{
    if (m_document.isBusy() || m_document.isPcFaxModified() || m_document.isPrinterModified())
        return 0;
    // Posted: the request is answered before the window goes.
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    return 1;
}

// The one way the window closes: the user, Exit, another program's request, and the end of the
// desktop session (the application closes its windows when the session manager asks it to save
// its state, and cancels the logout when one refuses).
void CMainFrame::closeEvent(QCloseEvent* event)
{
    if (!m_document.canClose()) {
        event->ignore();
        return;
    }
    saveLayout();
    event->accept();
}

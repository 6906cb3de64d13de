#include "views/MainFrame.h"

#include "app/AboutDlg.h"
#include "app/HelpWindow.h"
#include "app/UserInfo.h"
#include "document/AddressEditorDoc.h"
#include "document/CommandIds.h"
#include "resources/StringTable.h"
#include "views/AbeDetailView.h"
#include "views/AbeListView.h"
#include "views/AbeSplitterWnd.h"
#include "views/AbeTreeView.h"
#include "views/DetailLines.h"
#include "views/ListDocument.h"
#include "views/MenuCommands.h"
#include "views/MenuResources.h"
#include "views/StandardToolBar.h"
#include "views/TpDlgBar.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QStatusBar>

namespace
{
constexpr int kMinimumTreeWidth = 10;

// The main window's shortcut keys; each runs its command only while the command is enabled.
struct Accelerator
{
    int command;
    std::initializer_list<QKeySequence> keys;
};

const Accelerator kAccelerators[] = {
    {kCmdCopy, {QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_Insert)}},
    {kCmdPaste, {QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::SHIFT | Qt::Key_Insert)}},
    {kCmdDelete, {QKeySequence(Qt::Key_Delete)}},
    {kCmdSelectAll, {QKeySequence(Qt::CTRL | Qt::Key_A)}},
    {kCmdSearch, {QKeySequence(Qt::CTRL | Qt::Key_F)}},
    {kCmdUndo, {QKeySequence(Qt::CTRL | Qt::Key_Z), QKeySequence(Qt::ALT | Qt::Key_Backspace)}},
    {kCmdRedo, {QKeySequence(Qt::CTRL | Qt::Key_Y)}},
    {kCmdNewPcFaxFile, {QKeySequence(Qt::CTRL | Qt::Key_N)}},
    {kCmdOpenPcFaxFile, {QKeySequence(Qt::CTRL | Qt::Key_O)}},
    {kCmdSaveAll, {QKeySequence(Qt::CTRL | Qt::Key_S)}},
    {kCmdEdit, {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}},
    {kCmdHelp, {QKeySequence(Qt::Key_F1)}},
    {kCmdNextPane, {QKeySequence(Qt::Key_F6)}},
    {kCmdPreviousPane, {QKeySequence(Qt::SHIFT | Qt::Key_F6)}},
};

bool isFrameCommand(int command)
{
    switch (command) {
    case kCmdToggleStandardBar:
    case kCmdToggleSearchBar:
    case kCmdToggleStatusBar:
    case kCmdAbout:
    case kCmdExit:
    case kCmdHelp:
    case kCmdNextPane:
    case kCmdPreviousPane:
        return true;
    default:
        return false;
    }
}
} // namespace

CMainFrame::CMainFrame(CAddressEditorDoc& document, CUserInfo& settings, QWidget* parent)
    : QMainWindow(parent), m_document(document), m_settings(settings),
      m_viewSource(std::make_unique<DocumentViewSource>(document))
{
    // The title names the program only: the window shows two books, never one document.
    setWindowTitle(loadString(IDS_APP_TITLE).section(u'\n', 0, 0));
    setWindowIcon(QIcon(QStringLiteral(":/images/program.svg")));
    createMenus();
    createBars();
    createPanes();
    createAccelerators();
    restoreBars();
    restorePlacement();
    qApp->installEventFilter(this);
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
    // The panes read the document through the source until they are gone, so they go first.
    delete takeCentralWidget();
}

void CMainFrame::createMenus()
{
    loadMainMenu(*menuBar());
    const CommandRunner run = [this](int command) { runCommand(command); };
    for (QAction* action : menuBar()->actions()) {
        QMenu* menu = action->menu();
        routeMenuCommands(*menu, this, run);
        connect(menu, &QMenu::aboutToShow, this, &CMainFrame::updateMenuStates);
    }
    for (QAction* action : menuBar()->findChildren<QAction*>()) {
        const int command = menuCommand(*action);
        const bool sort = command >= kCmdSortFirst && command <= kCmdSortLast;
        if (sort || command == kCmdToggleStandardBar || command == kCmdToggleSearchBar
            || command == kCmdToggleStatusBar) {
            action->setCheckable(true);
            m_checkedItems.append(action);
        }
    }
}

void CMainFrame::updateCheckMarks()
{
    for (QAction* item : std::as_const(m_checkedItems)) {
        const int command = menuCommand(*item);
        switch (command) {
        case kCmdToggleStandardBar:
            item->setChecked(!m_standardBar->isHidden());
            break;
        case kCmdToggleSearchBar:
            item->setChecked(!m_searchBar->isHidden());
            break;
        case kCmdToggleStatusBar:
            item->setChecked(!statusBar()->isHidden());
            break;
        default:
            item->setChecked(m_list->isSortCommandChecked(command));
            break;
        }
    }
}

void CMainFrame::createBars()
{
    m_standardBar = new StandardToolBar([this](int command) { runCommand(command); },
                                        [this](int command) { return isCommandEnabled(command); }, this);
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
    connect(m_list, &CAbeListView::detailChanged, this, &CMainFrame::showDetails);
    // Most commands act on the selected rows: their states follow the selection at once.
    connect(m_list, &CAbeListView::detailChanged, this, &CMainFrame::updateCommandStates);
    connect(m_outerSplitter, &CAbeSplitterWnd::handleDoubleClicked, this, &CMainFrame::fitTreeToLabels);
    connect(m_innerSplitter, &QSplitter::splitterMoved, this, [this] { m_pendingSplit.reset(); });
}

void CMainFrame::createAccelerators()
{
    for (const Accelerator& accelerator : kAccelerators) {
        auto* action = new QAction(this);
        action->setShortcuts(QList<QKeySequence>(accelerator.keys));
        action->setData(accelerator.command);
        const int command = accelerator.command;
        connect(action, &QAction::triggered, this, [this, command] { runCommand(command); });
        addAction(action);
        m_accelerators.append(action);
    }
}

void CMainFrame::updateCommandStates()
{
    m_standardBar->updateCommandStates();
    for (QAction* action : std::as_const(m_accelerators))
        action->setEnabled(isCommandEnabled(action->data().toInt()));
    // Closed menus are read too, by screen readers walking the menu bar.
    updateMenuStates();
}

void CMainFrame::updateMenuStates()
{
    for (QAction* action : menuBar()->actions())
        enableMenuCommands(*action->menu(), [this](int command) { return isCommandEnabled(command); });
    updateCheckMarks();
}

bool CMainFrame::isCommandEnabled(int command) const
{
    if (command >= kCmdSortFirst && command <= kCmdSortLast)
        return m_list->isSortCommandEnabled(command);
    // The tool bar asks while it is built, before the list exists.
    if (command == kCmdSelectAll || command == kCmdSearch)
        return m_list && m_list->rowCountShown() > 0 && m_list->isEnabled();
    return isFrameCommand(command) || m_document.isCommandEnabled(command);
}

void CMainFrame::runCommand(int command)
{
    if (!isCommandEnabled(command))
        return;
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
    case kCmdSelectAll:
        m_list->SelectAll();
        break;
    case kCmdSearch:
        m_list->OpenSearch();
        break;
    default:
        if (command >= kCmdSortFirst && command <= kCmdSortLast) {
            m_list->SortByCommand(command);
            break;
        }
        m_document.runCommand(command);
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

QList<quint32> CMainFrame::SelectedKeys() const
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

void CMainFrame::showDetails()
{
    const QList<ListItemKey> selection = m_list->selectedKeys();
    const CAdrData* books = m_document.history().GetCurrent();
    const QStringList lines =
        books && selection.size() == 1 ? buildDetailLines(*books, selection.first()) : QStringList();
    if (lines.isEmpty())
        m_detail->ClearDetails();
    else
        m_detail->ShowRecord(selection.first() >> 16, lines);
}

QString CMainFrame::SearchText() const
{
    return m_searchBar->SearchText();
}

void CMainFrame::onSearchTextChanged()
{
    // Without real-time search the list waits for Enter.
    if (m_settings.GetConfig().searchMode != 0)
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

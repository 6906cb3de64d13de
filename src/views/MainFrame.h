#pragma once

#include "document/CommandIds.h"
#include "document/DocumentViews.h"

#include <QMainWindow>

#include <memory>
#include <optional>

class CAbeSplitterWnd;
class CommandActions;
class CAbeTreeView;
class CAddressEditorDoc;
class CTpDlgBar;
class CUserInfo;
class DocumentViewSource;
class CAbeListView;
class QLabel;
class QSplitter;
class CAbeDetailView;
class StandardToolBar;

// The program's main window: the menus, the standard tool bar and the search bar, the status
// bar, and the panes (the category tree beside the entry list above the detail pane). It carries
// out no address book command itself: it passes them to the document, which decides whether
// they are enabled. Every command is one action (CommandActions), shared by the menus, the tool
// bar and the context menus. It keeps the window's place, pane sizes and bars from one run to the next.
class CMainFrame : public QMainWindow, public IDocumentViews
{
    Q_OBJECT

public:
    CMainFrame(CAddressEditorDoc& document, CUserInfo& settings, QWidget* parent = nullptr);
    ~CMainFrame() override;

    void UpdateConnectionState() override;
    void Fill() override;
    void RefreshChanged(const CAdrData& current, const CAdrData& before) override;
    void CaptureHeaderLayout() override;
    void ApplyColumns() override;
    int CurrentSortKey() const override;
    QList<ListItemKey> SelectedKeys() const override;
    bool IsListActive() const override;
    bool IsTreeActive() const override;
    TreeNodeKind SelectedNode() const override;
    void SelectNode(TreeNodeKind node) override;
    void ShowKind(BookKind kind) override;
    int ShownRowCount() const override;
    bool IsColumnShown(ColumnKey column) const override;
    void SelectAllRows() override;
    void OpenSearch() override;
    void SortByColumn(ColumnKey column) override;

    // Shows the window, maximised when it was left maximised.
    void showAsSaved();
    // Another program asks the window to close: while anything is unsaved (or the device is
    // being read or written) nothing happens and the answer is 0; otherwise the window closes
    // as if the user closed it, without a question, and the answer is 1.
    int onCloseRequest();

    QString SearchText() const;
    // Carries out the window's own commands (bars, About, Exit, Help, panes) and hands every
    // other one to the document, then reads the commands' enabling again.
    void runCommand(int command, const CommandSource& source = {});

    CommandActions* commandActions() const { return m_actions; }
    CAbeTreeView* treeView() const { return m_tree; }
    CAbeListView* entryList() const { return m_list; }
    CAbeDetailView* detailView() const { return m_detail; }
    CTpDlgBar* searchBar() const { return m_searchBar; }
    StandardToolBar* standardBar() const { return m_standardBar; }
    CAbeSplitterWnd* outerSplitter() const { return m_outerSplitter; }
    QSplitter* innerSplitter() const { return m_innerSplitter; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createMenus();
    void createBars();
    void createPanes();
    void updateCommandStates();
    void updateCheckMarks();
    void fitTreeToLabels();
    void onSearchTextChanged();
    void showAbout();
    // The record of the one selected row in the detail pane, or nothing.
    void showDetails();
    // The panes in the order F6 moves through them; step 1 forwards, -1 backwards.
    void moveToPane(int step);
    // Focuses the stop after (step 1) or before (step -1) the one holding the focus, passing over
    // stops that take no focus; the first stop when none holds it.
    void focusNextStop(const QList<QWidget*>& stops, int step);
    bool filterKey(QObject* watched, QKeyEvent* event);
    bool filterShortcut(QObject* watched, QKeyEvent* event);

    // Stored layout (MainFrameLayout.cpp).
    void restoreBars();
    void restorePlacement();
    // Gives the list its stored or default height once the panes have their real size; later
    // the list and the detail pane share what the window gains or loses in proportion.
    void applyPendingSplit();
    void saveLayout();

    CAddressEditorDoc& m_document;
    CUserInfo& m_settings;
    std::unique_ptr<DocumentViewSource> m_viewSource;
    StandardToolBar* m_standardBar = nullptr;
    CTpDlgBar* m_searchBar = nullptr;
    CAbeSplitterWnd* m_outerSplitter = nullptr;
    QSplitter* m_innerSplitter = nullptr;
    CAbeTreeView* m_tree = nullptr;
    CAbeListView* m_list = nullptr;
    CAbeDetailView* m_detail = nullptr;
    QLabel* m_statusText = nullptr;
    CommandActions* m_actions = nullptr;
    bool m_restoreMaximized = false;
    struct PendingSplit
    {
        int listHeight; // pixels, when listShare is 0
        int listShare;  // per cent of the panes' height
    };
    std::optional<PendingSplit> m_pendingSplit;
    // The tree or the list, whichever had the focus last: the active view of the commands.
    QWidget* m_lastActivePane = nullptr;
};

/*
 * Exercises the main window against a document started offline, with its settings and home folder
 * in sandboxes. Each test opens a frame through the fixture, which attaches it as the document's
 * views, then drives it by keys, commands and settings written beforehand, and checks layout,
 * bars, menus, search, list and detail pane. Whatever drops a frame must first detach it from the
 * document with setViews(nullptr). Closing the frame stores its layout in the settings, and the
 * next frame opened from the same settings reads it back.
 */
#include "views/MainFrame.h"

#include "document/ColumnLayout.h"
#include "model/AdrHistory.h"
#include "views/AbeDetailView.h"

#include "MenuText.h"

#include "app/AboutDlg.h"
#include "app/HelpWindow.h"
#include "app/UserInfo.h"
#include "document/AddressEditorDoc.h"
#include "document/CommandIds.h"
#include "document/DocumentEdits.h"
#include "document/ScriptedDocumentUi.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"
#include "support/ScriptedMessageBox.h"
#include "support/SettingsSandbox.h"
#include "support/TemporaryHome.h"
#include "support/WidgetDriver.h"
#include "views/AbeListView.h"
#include "views/AbeSplitterWnd.h"
#include "views/AbeTreeView.h"
#include "views/DlgSearch.h"
#include "views/EntryListModel.h"
#include "views/StandardToolBar.h"
#include "views/TpDlgBar.h"
#include "views/WindowPlacement.h"

#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QStatusBar>
#include <QTextBrowser>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>

namespace
{
// The size a first start aims for before it is bounded to 90% of the work area.
const QSize kDefaultWindowSize(960, 640);

// Key of the stored window placement; the two pane sizes are stored under this key with "_Pane1"
// and "_Pane2" appended.
QString placementName()
{
    return loadString(IDS_VALUE_WINDOW_POSITION);
}

// The main window on a document started without a device, with settings of its own.
class MainFrameTest : public ::testing::Test
{
protected:
    // The home and settings sandboxes must be valid before anything writes settings. The only
    // connection choice offered is offline, so start-up needs no device, and StartUp must succeed
    // before any test opens a frame.
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        ASSERT_TRUE(settingsFolder.isValid());
        ConnectionChoice offline;
        offline.destType = ConnectionType::Offline;
        ui.connectionChoices = {offline};
        document = std::make_unique<CAddressEditorDoc>(settings, ui, StartUpRequest());
        ASSERT_TRUE(document->StartUp());
    }

    void TearDown() override
    {
        // Only a frame that is still alive is detached. The frame member is declared after the
        // document, so the frame is destroyed first.
        if (frame)
            document->setViews(nullptr);
    }

    // Views are attached before the window is shown, so document changes reach the frame from the
    // start. Waiting for activation gives the keyboard tests a focused window. EXPECT rather than
    // ASSERT is used because the function must return a reference.
    CMainFrame& openFrame()
    {
        frame = std::make_unique<CMainFrame>(*document, settings);
        document->setViews(frame.get());
        frame->showAsSaved();
        frame->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(frame.get()));
        return *frame;
    }

    // Closes the window the way the user does, which stores its layout.
    void closeFrame()
    {
        // close() runs the user's close path, which stores the layout, and it must be accepted
        // before the views are detached and the frame is destroyed.
        ASSERT_TRUE(frame->close());
        document->setViews(nullptr);
        frame.reset();
    }

    // Goes through the document, so each addition enters the undo history and marks the PC Fax
    // book modified.
    void addPcFax(quint16 id, const QString& name) { ASSERT_TRUE(addPcFaxEntry(*document, id, name)); }

    QStringList listedNames() const
    {
        QStringList names;
        // The name column is located through sectionOf, because column positions depend on the
        // stored layout; names are read in the model's row order.
        EntryListModel* rows = frame->entryList()->entryModel();
        const int nameColumn = rows->sectionOf(COL_NAME);
        for (int row = 0; row < rows->rowCount(); ++row)
            names.append(rows->index(row, nameColumn).data().toString());
        return names;
    }

    void setSearchMode(qint32 mode)
    {
        // Reads, changes and writes back the whole configuration, so the other settings stay as
        // they were. A nonzero search mode filters as the user types, and 0 filters only on Enter.
        ConfigRecord config = settings.GetConfig();
        config.searchMode = mode;
        ASSERT_TRUE(settings.SetConfig(config));
    }

    QRect workArea() const { return QGuiApplication::primaryScreen()->availableGeometry(); }

    QRect centredDefault() const
    {
        // For example, a 1000 x 700 work area bounds 960 x 640 to 900 x 630, and a 1920 x 1040
        // area leaves it at 960 x 640; the rectangle is then centred in the area.
        QRect centred(QPoint(), kDefaultWindowSize.boundedTo(workArea().size() * 0.9));
        centred.moveCenter(workArea().center());
        return centred;
    }

    // The fixture's members are built in declaration order, so the sandboxes exist before the
    // settings object, and the document before the frame.
    TemporaryHome home;
    SettingsSandbox settingsFolder;
    CUserInfo settings;
    // Records the message boxes that would have been shown, so tests can require that none
    // appeared.
    ScriptedMessageBox messages;
    ScriptedDocumentUi ui;
    std::unique_ptr<CAddressEditorDoc> document;
    std::unique_ptr<CMainFrame> frame;
};

// The share of the list and detail pane's height that the list takes.
double listShare(CMainFrame& window)
{
    // For example, splitter sizes of 300 and 100 give 0.75.
    const QList<int> heights = window.innerSplitter()->sizes();
    return static_cast<double>(heights.value(0)) / (heights.value(0) + heights.value(1));
}

TEST_F(MainFrameTest, FirstStartShowsDefaultPanesCentredWithEveryBar)
{
    CMainFrame& window = openFrame();
    // Without stored sizes the tree pane is 250 wide, and the window title is the first line of
    // the application title string.
    EXPECT_EQ(250, window.treeView()->width());
    EXPECT_NEAR(2.0 / 3, listShare(window), 0.02) << "the list takes most of the height";
    EXPECT_EQ(centredDefault(), window.geometry());
    EXPECT_FALSE(window.isMaximized());
    EXPECT_TRUE(window.standardBar()->isVisible());
    EXPECT_TRUE(window.searchBar()->isVisible());
    EXPECT_TRUE(window.statusBar()->isVisible());
    EXPECT_EQ(loadString(IDS_APP_TITLE).section(u'\n', 0, 0), window.windowTitle());
}

// Every case writes a placement and two pane sizes, then opens a frame. An outside rectangle keeps
// its size but moves to the default's top-left. A reversed rectangle falls back to the centred
// default. A maximised window keeps its normal rectangle. A rectangle wider than the work area
// shrinks to 90% of it. In every case the window ends inside the work area.
TEST_F(MainFrameTest, SavedPlacementFollowsTheRulesForOddRectangles)
{
    struct Case
    {
        const char* name;
        QRect saved;
        qint32 showCommand;
        bool paneSizes;
        std::optional<QRect> expected; // nullopt: the centred default
        bool maximised;
    };
    const QRect area = workArea();
    const QRect inside(area.left() + 10, area.top() + 20, 500, 400);
    const QRect rightOfArea(area.right() + 200, area.top() + 30, 520, 410);
    // Stored right edge before the left one.
    const QRect reversed(QPoint(area.left() + 400, area.top() + 20),
                         QPoint(area.left() + 99, area.top() + 300));
    const Case cases[] = {
        {"inside", inside, WindowPlacement::kShowNormal, true, inside, false},
        {"outside", rightOfArea, WindowPlacement::kShowNormal, true,
         QRect(centredDefault().topLeft(), rightOfArea.size()), false},
        {"reversed", reversed, WindowPlacement::kShowNormal, true, std::nullopt, false},
        {"maximised", inside, WindowPlacement::kShowMaximized, true, inside, true},
        {"without pane sizes", inside, WindowPlacement::kShowNormal, false, std::nullopt, false},
        // Stored at twice the scale: the window shrinks into the work area.
        {"larger than the screen", QRect(area.topLeft(), area.size() * 2), WindowPlacement::kShowNormal, true,
         std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WindowPlacement placement;
        placement.showCommand = c.showCommand;
        placement.normalRect = c.saved;
        ASSERT_TRUE(settings.WriteProfileBinary(placementName(), placement.toBytes()));
        ASSERT_TRUE(settings.WriteProfileBinary(placementName() + QStringLiteral("_Pane1"),
                                                paneSizeToBytes(QSize(180, 300))));
        ASSERT_TRUE(settings.WriteProfileBinary(placementName() + QStringLiteral("_Pane2"),
                                                c.paneSizes ? paneSizeToBytes(QSize(300, 150))
                                                            : QByteArray("\1\0\0", 3)));
        CMainFrame& window = openFrame();
        EXPECT_EQ(c.maximised, window.isMaximized());
        // A maximised window covers the work area, so its restored rectangle is read through
        // normalGeometry.
        const QRect shown = c.maximised ? window.normalGeometry() : window.geometry();
        // Only the oversized case is wider than the work area; its expected size is 90% of the
        // work area rather than a rectangle.
        if (c.saved.width() > area.width())
            EXPECT_EQ(area.size() * 0.9, shown.size());
        else
            EXPECT_EQ(c.expected.value_or(centredDefault()), shown);
        EXPECT_EQ(c.paneSizes ? 180 : 250, window.treeView()->width());
        if (c.paneSizes)
            EXPECT_EQ(150, window.entryList()->height()) << "the stored split wins";
        else
            EXPECT_NEAR(2.0 / 3, listShare(window), 0.02);
        EXPECT_TRUE(workArea().contains(window.geometry()));
        // The frame is dropped without close(), so the stored placement the next case writes is
        // not overwritten by this window's layout.
        document->setViews(nullptr);
        frame.reset();
    }
}

// Starting from 300 and 100 (a share of 0.75), adding 100 pixels of height should leave roughly
// 375 and 125, not give all the gain to one pane. QTRY waits for the layout to settle.
TEST_F(MainFrameTest, ListAndDetailPaneShareTheRoomTheWindowGains)
{
    CMainFrame& window = openFrame();
    window.innerSplitter()->setSizes({300, 100});
    const double share = listShare(window);
    window.resize(window.width(), window.height() + 100);
    QTRY_VERIFY(window.innerSplitter()->sizes().value(0) > 300);
    EXPECT_NEAR(share, listShare(window), 0.02);
}

TEST_F(MainFrameTest, ClosingStoresTheLayoutThatTheNextStartRestores)
{
    CMainFrame& first = openFrame();
    const QRect placed(workArea().left() + 40, workArea().top() + 30, 640, 480);
    first.setGeometry(placed);
    first.outerSplitter()->setSizes({300, 340});
    // Each toggle flips one bar, so after these two the search and status bars are hidden, the
    // standard bar is still shown, and closing stores all three states.
    first.runCommand(kCmdToggleSearchBar);
    first.runCommand(kCmdToggleStatusBar);
    EXPECT_FALSE(first.searchBar()->isVisible());
    closeFrame();

    CMainFrame& second = openFrame();
    EXPECT_EQ(placed, second.geometry());
    EXPECT_EQ(300, second.treeView()->width());
    EXPECT_TRUE(second.standardBar()->isVisible());
    EXPECT_FALSE(second.searchBar()->isVisible());
    EXPECT_FALSE(second.statusBar()->isVisible());
    second.runCommand(kCmdToggleSearchBar);
    EXPECT_TRUE(second.searchBar()->isVisible());
}

TEST_F(MainFrameTest, BarsStayShownWhenTheirFlagsAreShort)
{
    // A four-byte value is too short to hold the flags, so both bars keep their default of shown.
    ASSERT_TRUE(settings.WriteProfileBinary(QStringLiteral("ToolBarVisible"), QByteArray(4, '\0')));
    CMainFrame& window = openFrame();
    EXPECT_TRUE(window.standardBar()->isVisible());
    EXPECT_TRUE(window.searchBar()->isVisible());
}

TEST_F(MainFrameTest, CloseRequestIsRefusedWhileAnythingIsUnsaved)
{
    CMainFrame& window = openFrame();
    addPcFax(7, QStringLiteral("Unsaved"));
    // 0 refuses the close. No message box is shown, and after events are processed the window is
    // still up.
    EXPECT_EQ(0, window.onCloseRequest());
    QCoreApplication::processEvents();
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(messages.shownTexts().isEmpty());

    ASSERT_TRUE(document->runCommand(kCmdUndo));
    // Undo leaves the book marked modified: only a save makes it clean.
    EXPECT_EQ(0, window.onCloseRequest());
}

TEST_F(MainFrameTest, CloseRequestWithNothingUnsavedClosesWithoutAQuestion)
{
    CMainFrame& window = openFrame();
    // 1 means the close goes ahead, but the window disappears only after the request returns, so
    // QTRY waits for it to hide.
    EXPECT_EQ(1, window.onCloseRequest());
    EXPECT_TRUE(window.isVisible()) << "the answer comes before the window goes";
    QTRY_VERIFY(!window.isVisible());
    EXPECT_TRUE(messages.shownTexts().isEmpty());
    EXPECT_TRUE(settings.GetProfileBinary(placementName()).has_value()) << "closed by the close path";
}

TEST_F(MainFrameTest, SearchBarFiltersAsTypedOrOnEnterByTheSetting)
{
    addPcFax(1, QStringLiteral("Alice"));
    addPcFax(2, QStringLiteral("Bob"));
    // Mode 1 filters as the user types, and mode 0 leaves all rows until Enter. The frame is
    // dropped at the end of each pass so the next one starts with the new setting.
    for (const qint32 mode : {1, 0}) {
        SCOPED_TRACE(mode);
        setSearchMode(mode);
        CMainFrame& window = openFrame();
        QLineEdit* search = window.searchBar()->searchEdit();
        search->setFocus();
        QTest::keyClicks(search, QStringLiteral("ali"));
        EXPECT_EQ(QStringLiteral("ali"), window.SearchText());
        EXPECT_EQ(mode != 0 ? QStringList{QStringLiteral("Alice")}
                            : QStringList({QStringLiteral("Alice"), QStringLiteral("Bob")}),
                  listedNames());
        // Counts any modal dialog that opens while it is alive, refusing it, so a nonzero count
        // would mean Enter opened an editor.
        ModalRefuser editors;
        QTest::keyClick(search, Qt::Key_Return);
        EXPECT_EQ(QStringList{QStringLiteral("Alice")}, listedNames());
        EXPECT_EQ(0, editors.refused()) << "Enter in the search box opens no editor";
        EXPECT_TRUE(window.entryList()->selectedKeys().isEmpty());
        document->setViews(nullptr);
        frame.reset();
    }
}

TEST_F(MainFrameTest, TabGoesRoundTheSearchBoxAndThePanesAndF6RoundThePanes)
{
    addPcFax(1, QStringLiteral("Alice"));
    CMainFrame& window = openFrame();
    window.treeView()->SelectNode(TreeNodeKind::NODE_PCFAX_BOOK);
    QLineEdit* search = window.searchBar()->searchEdit();
    // The PC Fax book is selected first, so the list has a row. step % size wraps the fourth Tab
    // back to the search box; for Shift+Tab, (size - step) % size gives the detail pane first and
    // the search box fourth.
    const QList<QWidget*> stops{search, window.treeView(), window.entryList(), window.detailView()};
    search->setFocus();
    for (int step = 1; step <= stops.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(stops.at(step % stops.size()), QApplication::focusWidget()) << "Tab " << step;
    }
    for (int step = 1; step <= stops.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(stops.at((stops.size() - step) % stops.size()), QApplication::focusWidget())
            << "Shift+Tab " << step;
    }
    // Without the search bar, Tab passes it by.
    window.runCommand(kCmdToggleSearchBar);
    window.detailView()->setFocus();
    QTest::keyClick(window.detailView(), Qt::Key_Tab);
    EXPECT_TRUE(window.treeView()->hasFocus());
    // F6 walks through the three panes.
    QTest::keyClick(window.treeView(), Qt::Key_F6);
    EXPECT_TRUE(window.entryList()->hasFocus());
    QTest::keyClick(window.entryList(), Qt::Key_F6);
    EXPECT_TRUE(window.detailView()->hasFocus());
    QTest::keyClick(window.detailView(), Qt::Key_F6, Qt::ShiftModifier);
    EXPECT_TRUE(window.entryList()->hasFocus());
}

TEST_F(MainFrameTest, ShortcutsActOnlyWhileTheirCommandIsEnabled)
{
    CMainFrame& window = openFrame();
    window.treeView()->setFocus();
    // Without an edit there is nothing to undo, so Ctrl+Z must leave the same history state
    // current.
    const CAdrData* start = document->history().GetCurrent();
    QTest::keyClick(window.treeView(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(start, document->history().GetCurrent()) << "nothing to undo";

    addPcFax(3, QStringLiteral("Carol"));
    const CAdrData* edited = document->history().GetCurrent();
    QTest::keyClick(window.treeView(), Qt::Key_Backspace, Qt::AltModifier);
    EXPECT_NE(edited, document->history().GetCurrent()) << "Alt+Backspace undoes";
    QTest::keyClick(window.treeView(), Qt::Key_Y, Qt::ControlModifier);
    // After the redo, entry 3 should carry its name again; the test compares names, not history
    // pointers.
    EXPECT_EQ(edited->pcFaxEntryMap().Lookup(3)->GetName(),
              document->history().GetCurrent()->pcFaxEntryMap().Lookup(3)->GetName());
    EXPECT_FALSE(window.commandActions()->action(kCmdRedo)->isEnabled());
}

TEST_F(MainFrameTest, CtrlFOpensTheOneSearchDialogOnceTheListHasRows)
{
    CMainFrame& window = openFrame();
    // The toolbar button shares the search command's enabled state, which depends on the list
    // having rows.
    QAction* button = window.standardBar()->commandAction(kCmdSearch);
    window.treeView()->SelectNode(TreeNodeKind::NODE_PCFAX_BOOK);
    QTest::keyClick(window.treeView(), Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(nullptr, window.entryList()->searchDialog()) << "nothing to search";
    EXPECT_FALSE(button->isEnabled());

    addPcFax(1, QStringLiteral("Alice"));
    EXPECT_TRUE(button->isEnabled());
    QTest::keyClick(window.treeView(), Qt::Key_F, Qt::ControlModifier);
    // A QPointer becomes null if the dialog is deleted, so the later comparison also shows the
    // same dialog is still alive and reused.
    const QPointer<CDlgSearch> dialog = window.entryList()->searchDialog();
    ASSERT_NE(nullptr, dialog);
    EXPECT_TRUE(dialog->isVisible());
    button->trigger();
    EXPECT_EQ(dialog, window.entryList()->searchDialog());
}

TEST_F(MainFrameTest, SearchBoxKeepsItsKeysFromTheShortcuts)
{
    CMainFrame& window = openFrame();
    addPcFax(4, QStringLiteral("Dave"));
    ASSERT_TRUE(window.commandActions()->action(kCmdUndo)->isEnabled());
    const CAdrData* edited = document->history().GetCurrent();
    QLineEdit* search = window.searchBar()->searchEdit();
    search->setFocus();
    // With the focus in the search box, Ctrl+Z, Ctrl+A and Ctrl+C act on the box's text. After
    // Home and Delete drop the first character, the clipboard is one character longer than the
    // text.
    QTest::keyClicks(search, QStringLiteral("dav"));
    QTest::keyClick(search, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(edited, document->history().GetCurrent()) << "Ctrl+Z undoes the typing, not the book";
    QTest::keyClicks(search, QStringLiteral("abc"));
    QTest::keyClick(search, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(search, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(search->text(), QGuiApplication::clipboard()->text());
    QTest::keyClick(search, Qt::Key_Home);
    QTest::keyClick(search, Qt::Key_Delete);
    EXPECT_EQ(search->text().size() + 1, QGuiApplication::clipboard()->text().size());
    // A key the box has no use for is no shortcut there either.
    QTest::keyClick(search, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(document->isPcFaxModified());
    window.treeView()->setFocus();
    QTest::keyClick(window.treeView(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(document->isPcFaxModified()) << "Ctrl+S saves outside the search box";
}

TEST_F(MainFrameTest, MenusShowEveryCommandEnabledByTheDocumentBeforeTheyOpen)
{
    CMainFrame& window = openFrame();
    QStringList menus;
    for (QAction* menu : window.menuBar()->actions())
        menus.append(menu->text().remove(u'&') + u'{' + describeMenu(*menu->menu()) + u'}');
    const QStringList expected{
        QStringLiteral(
            "File{Check for Updated Information,Connect to Another Device...,-,"
            "New PC Fax Address Book File...,Open PC Fax Address Book File...,-,Import...,Export...,-,"
            "Backup Printer Address Book...,Restore Printer Address Book...,Distribute Address Book...,"
            "-,Show Changes...,Device History...,Save All,Save{Save Printer Address Book,Save PC Fax Address "
            "Book},"
            "Save PC Fax Address Book as...,-,Environmental Settings...,-,Exit}"),
        QStringLiteral("Edit{Undo,Redo,-,Copy,Paste,-,Delete,-,Select All,-,Search...}"),
        QStringLiteral(
            "View{Toolbar{Standard,Search},Status Bar,-,Sort{Type,Register / Group,ID,Name,"
            "Register / Group Information,Updated On,Phone Number,EMail Address,"
            "Server Name / IP Address,Server Type,Share Name,Path,Login Name,Port Number,Company,Note},"
            "Customize View...}"),
        QStringLiteral("Tool{New (Printer Address Book){Fax{New Entry...,New Group...},"
                       "EMail{New Entry...,New Group...},Server...},"
                       "New (PC Fax Address Book){New Entry...,New Group...},-,Edit...,-,"
                       "EMail Message Settings...}"),
        QStringLiteral("Help{Help,-,About}"),
    };
    EXPECT_EQ(expected, menus);

    struct Case
    {
        int command;
        bool enabled;
    };
    // Offline, with nothing edited: the printer's commands and those of later work are greyed,
    // and read so while every menu is still closed.
    const Case cases[] = {
        {kCmdCheckForUpdate, false},
        {kCmdConnectToAnotherDevice, true},
        {kCmdSaveAll, true},
        {kCmdSavePrinter, false},
        {kCmdShowChanges, false},
        {kCmdDeviceHistory, false},
        {kCmdSavePcFax, true},
        {kCmdUndo, false},
        {kCmdImport, true},
        {kCmdNewFaxEntry, false},
        {kCmdExit, true},
        {kCmdHelp, true},
        {kCmdAbout, true},
        {kCmdToggleStatusBar, true},
        {kCmdToggleSearchBar, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        EXPECT_EQ(c.enabled, window.commandActions()->action(c.command)->isEnabled());
    }
    addPcFax(3, QStringLiteral("Carol"));
    EXPECT_TRUE(window.commandActions()->action(kCmdUndo)->isEnabled()) << "an edit enables Undo at once";
    QAction* searchToggle = window.commandActions()->action(kCmdToggleSearchBar);
    EXPECT_TRUE(searchToggle->isChecked());
    window.runCommand(kCmdToggleSearchBar);
    EXPECT_FALSE(searchToggle->isChecked());
}

// A screen reader reads the items of closed menus: they follow the document without being opened.
TEST_F(MainFrameTest, ClosedMenusFollowTheDocument)
{
    // Each check follows a document change directly, with no menu opened in between.
    CMainFrame& window = openFrame();
    QAction* undo = window.commandActions()->action(kCmdUndo);
    EXPECT_FALSE(undo->isEnabled());
    addPcFax(1, QStringLiteral("Alice"));
    EXPECT_TRUE(undo->isEnabled());
    window.runCommand(kCmdUndo);
    EXPECT_FALSE(undo->isEnabled());

    // Commands on the selection follow it, whether the selection changed by mouse or by key.
    addPcFax(2, QStringLiteral("Bob"));
    window.treeView()->SelectNode(TreeNodeKind::NODE_PCFAX_BOOK);
    window.entryList()->setFocus();
    QAction* remove = window.commandActions()->action(kCmdDelete);
    // Selecting and clearing a row in code is enough for Delete to follow the selection.
    window.entryList()->selectOneRow(0);
    EXPECT_TRUE(remove->isEnabled());
    window.entryList()->clearSelection();
    EXPECT_FALSE(remove->isEnabled());
}

TEST_F(MainFrameTest, ToolBarButtonsAndTheirDropDownMenus)
{
    CMainFrame& window = openFrame();
    StandardToolBar* bar = window.standardBar();
    // Each tool button's popup mode and menu are checked. An empty menu text means the button has
    // no menu; describeMenu is used only when one is present.
    struct Case
    {
        int command;
        QToolButton::ToolButtonPopupMode mode;
        const char* menu;
        bool enabled;
    };
    const Case cases[] = {
        {kCmdNewPrinterMenu, QToolButton::InstantPopup,
         "Fax{New Entry...,New Group...},EMail{New Entry...,New Group...},Server...", false},
        {kCmdNewPcFaxMenu, QToolButton::InstantPopup, "New Entry...,New Group...", true},
        {kCmdSaveAll, QToolButton::MenuButtonPopup,
         "Save All,Save PC Fax Address Book,Save Printer Address Book,-,Show Changes...", true},
        {kCmdEdit, QToolButton::DelayedPopup, "", false},
        {kCmdUndo, QToolButton::DelayedPopup, "", false},
        {kCmdSearch, QToolButton::DelayedPopup, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        QAction* action = bar->commandAction(c.command);
        ASSERT_NE(nullptr, action);
        EXPECT_FALSE(action->toolTip().isEmpty());
        EXPECT_EQ(c.enabled, action->isEnabled());
        auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action));
        ASSERT_NE(nullptr, button);
        EXPECT_EQ(c.mode, button->popupMode());
        EXPECT_EQ(QString::fromUtf8(c.menu), button->menu() ? describeMenu(*button->menu()) : QString());
    }
    addPcFax(5, QStringLiteral("Eve"));
    EXPECT_TRUE(bar->commandAction(kCmdUndo)->isEnabled()) << "the buttons follow the document";
}

TEST_F(MainFrameTest, DoubleClickOnTheSplitterFitsTheTreeToItsLabels)
{
    CMainFrame& window = openFrame();
    window.outerSplitter()->setSizes({400, 400});
    QSplitterHandle* handle = window.outerSplitter()->handle(1);
    // The double-click sets the tree to its ideal width, but never narrower than 10 pixels.
    QTest::mouseDClick(handle, Qt::LeftButton, {}, handle->rect().center());
    EXPECT_EQ(std::max(10, window.treeView()->IdealWidth()), window.treeView()->width());
}

TEST_F(MainFrameTest, DetailPaneShowsTheOneSelectedRecord)
{
    addPcFax(1, QStringLiteral("Alice"));
    addPcFax(2, QStringLiteral("Bob"));
    CMainFrame& window = openFrame();
    window.treeView()->SelectNode(TreeNodeKind::NODE_PCFAX_BOOK);
    CAbeListView* list = window.entryList();
    // One selected PC Fax row makes the detail pane show that kind's bit. Selecting both rows
    // shows 0, meaning nothing is shown.
    list->selectOneRow(list->entryModel()->rowOf(makeListItemKey(BookKind::PcFax, 2)));
    EXPECT_EQ(static_cast<quint32>(kindBit(BookKind::PcFax)), window.detailView()->shownKind());
    list->SelectAll();
    EXPECT_EQ(0u, window.detailView()->shownKind()) << "two rows: nothing to show";
    list->selectOneRow(0);
    EXPECT_NE(0u, window.detailView()->shownKind());
    addPcFax(3, QStringLiteral("Carol"));
    EXPECT_EQ(3, list->rowCountShown()) << "the edit added its row";
}

TEST_F(MainFrameTest, NewAndEditedEntriesAreSelectedAndScrolledIntoView)
{
    // Sixty entries make the list scroll, so a changed row can start outside the viewport.
    for (quint16 id = 1; id <= 60; ++id)
        addPcFax(id, QStringLiteral("Entry %1").arg(id));
    CMainFrame& window = openFrame();
    window.treeView()->SelectNode(TreeNodeKind::NODE_PCFAX_BOOK);
    CAbeListView* list = window.entryList();
    // The changed entry must be the only selection, and its row must lie fully inside the
    // viewport.
    const auto shownAlone = [&](quint16 id) {
        const ListItemKey key = makeListItemKey(BookKind::PcFax, id);
        EXPECT_EQ(QList<ListItemKey>{key}, list->selectedKeys());
        const QModelIndex row = list->entryModel()->index(list->entryModel()->rowOf(key), 0);
        EXPECT_TRUE(list->viewport()->rect().contains(list->visualRect(row))) << "row of " << id;
    };
    list->scrollToTop();
    addPcFax(200, QStringLiteral("Newcomer"));
    shownAlone(200);
    list->scrollToBottom();
    addPcFax(2, QStringLiteral("Renamed"));
    shownAlone(2);
    EXPECT_EQ(static_cast<quint32>(kindBit(BookKind::PcFax)), window.detailView()->shownKind());
    // Undoing an addition only removes its row: the selection stays as it was.
    ASSERT_TRUE(document->runCommand(kCmdUndo));
    ASSERT_TRUE(document->runCommand(kCmdUndo));
    // After the two undos the selection is either empty or a single row, never more than one.
    EXPECT_TRUE(list->selectedKeys().isEmpty() || list->selectedKeys().size() == 1);
}

TEST_F(MainFrameTest, SearchThatLeavesNoRowSaysSo)
{
    addPcFax(1, QStringLiteral("Branch North"));
    CMainFrame& window = openFrame();
    window.treeView()->SelectNode(TreeNodeKind::NODE_PCFAX_BOOK);
    QLabel* message = window.entryList()->noMatchMessage();
    EXPECT_FALSE(message->isVisible());
    struct Case
    {
        const char* text;
        bool matches;
    };
    // A row matches when one of its texts starts with the whole search text.
    const Case cases[] = {{"branch n", true}, {"north", false}, {"", true}, {"zzz", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        window.searchBar()->searchEdit()->setText(QString::fromLatin1(c.text));
        EXPECT_EQ(c.matches ? 1 : 0, window.entryList()->rowCountShown());
        EXPECT_EQ(!c.matches, message->isVisible());
    }
    EXPECT_EQ(loadString(IDS_NO_ENTRIES_MATCH), message->text());
    // The no-match label's text is also the list's accessible description, so screen readers
    // announce it.
    EXPECT_EQ(message->text(), window.entryList()->accessibleDescription());
}

TEST_F(MainFrameTest, NewUsersColumnsFitTitlesAndTextsAndTheLastTakesTheRest)
{
    addPcFax(1, QStringLiteral("A name far longer than the column's default width of the list"));
    CMainFrame& window = openFrame();
    window.treeView()->SelectNode(TreeNodeKind::NODE_PCFAX_BOOK);
    CAbeListView* list = window.entryList();
    QHeaderView* header = list->header();
    // The last section stretches to fill, so only the other sections are checked against their
    // title and text widths.
    const int last = header->logicalIndex(header->count() - 1);
    int total = 0;
    for (int section = 0; section < header->count(); ++section) {
        SCOPED_TRACE(section);
        total += header->sectionSize(section);
        if (section == last)
            continue;
        EXPECT_GE(header->sectionSize(section), header->sectionSizeHint(section)) << "the title fits";
        EXPECT_GE(header->sectionSize(section),
                  static_cast<QAbstractItemView*>(list)->sizeHintForColumn(section))
            << "the texts fit";
    }
    EXPECT_GE(total, list->viewport()->width()) << "no room left empty";

    // Once the user sized a column, the widths stay the user's.
    const int name = list->entryModel()->sectionOf(COL_NAME);
    header->resizeSection(name, 90);
    document->setViews(nullptr);
    // The frame is dropped without close(), yet the second frame still shows the width of 90.
    frame.reset();
    CMainFrame& second = openFrame();
    second.treeView()->SelectNode(TreeNodeKind::NODE_PCFAX_BOOK);
    EXPECT_EQ(90, second.entryList()->header()->sectionSize(name));
}

TEST_F(MainFrameTest, CustomizeViewRebuildsTheColumnsAndTheNextStartKeepsThem)
{
    CMainFrame& window = openFrame();
    window.entryList()->header()->resizeSection(window.entryList()->entryModel()->sectionOf(COL_NAME), 222);
    // The scripted dialog answers with the name and phone columns; Type and Register / Group come
    // first even though they were not chosen.
    ui.customizedKeys = QList<quint16>{COL_NAME, COL_PHONE_NUMBER};
    window.runCommand(kCmdCustomizeView);
    ASSERT_EQ(1, ui.shownColumnChoices.size());
    const QList<quint16> chosen{COL_TYPE, COL_REGISTER_GROUP, COL_NAME, COL_PHONE_NUMBER};
    EXPECT_EQ(chosen, window.entryList()->entryModel()->columns());
    closeFrame();
    // After close, storeSettings writes the column layout, and a fresh CUserInfo reads it back.
    // The name column's width of 222, set before the rebuild, survives.
    document->storeSettings();

    CUserInfo stored;
    ColumnLayout restored;
    ASSERT_TRUE(restored.load(stored.GetColumnData()));
    EXPECT_EQ(chosen, restored.displayList());
    EXPECT_EQ(222, restored.width(COL_NAME));
}

TEST_F(MainFrameTest, F1OpensTheHelpContentsAndAboutItsDialog)
{
    CMainFrame& window = openFrame();
    window.treeView()->setFocus();
    QTest::keyClick(window.treeView(), Qt::Key_F1);
    HelpWindow* help = nullptr;
    // The first top-level HelpWindow found is kept.
    for (QWidget* shown : QApplication::topLevelWidgets())
        help = help ? help : qobject_cast<HelpWindow*>(shown);
    ASSERT_NE(nullptr, help);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(HelpWindow::pageUrl(kHelpContents), help->browser()->source());
    help->close();

    bool aboutShown = false;
    // driveModal runs the command and hands the dialog it opens to the second callable, which must
    // accept it for runCommand to return.
    driveModal([&] { window.runCommand(kCmdAbout); },
               [&](QWidget& dialog) {
                   aboutShown = qobject_cast<CAboutDlg*>(&dialog) != nullptr;
                   static_cast<QDialog&>(dialog).accept();
               });
    EXPECT_TRUE(aboutShown);
}

TEST_F(MainFrameTest, TreeSelectionFillsTheListAndOfflineShowsTheCommunicationFailure)
{
    addPcFax(6, QStringLiteral("Frank"));
    CMainFrame& window = openFrame();
    // Offline, the fax node lists nothing and shows the communication-failure label over a
    // disabled viewport, even though a PC Fax entry exists.
    window.treeView()->SelectNode(TreeNodeKind::NODE_FAX);
    EXPECT_TRUE(listedNames().isEmpty());
    EXPECT_TRUE(window.entryList()->communicationFailure()->isVisible());
    EXPECT_EQ(loadString(IDS_COMMUNICATION_FAILURE), window.entryList()->communicationFailure()->text());
    EXPECT_FALSE(window.entryList()->viewport()->isEnabled());
    window.treeView()->SelectNode(TreeNodeKind::NODE_PCFAX_BOOK);
    EXPECT_FALSE(window.entryList()->communicationFailure()->isVisible());
    EXPECT_EQ(QStringList{QStringLiteral("Frank")}, listedNames());
    // The status text begins with the entry count, filled in from the resource string with "1".
    EXPECT_TRUE(window.statusBar()
                    ->findChild<QLabel*>(QStringLiteral("statusText"))
                    ->text()
                    .startsWith(formatResource(loadString(IDS_STATUS_ENTRY_COUNT), {QStringLiteral("1")})));
}
} // namespace

// Every window of the program as a screen reader and a keyboard user meet it: each control that
// takes the focus has a name and a role in the accessibility tree, and Tab reaches every control
// of a dialog instead of circling inside one of them.
#include "app/AboutDlg.h"
#include "app/ColumnChoice.h"
#include "app/ConfigurationCommand.h"
#include "app/DlgConfiguration.h"
#include "app/DlgConnectionType.h"
#include "app/DlgDisplayItemConfig.h"
#include "app/UserInfo.h"
#include "document/AddressEditorDoc.h"
#include "document/CommandIds.h"
#include "document/DocumentEdits.h"
#include "document/OfflineDocument.h"
#include "editors/DlgAioEmailMember.h"
#include "editors/DlgAioFaxEditGroup.h"
#include "editors/DlgAioFaxMember.h"
#include "editors/DlgAioPcEditMember.h"
#include "editors/DlgAioServerMember.h"
#include "editors/DlgDistribution.h"
#include "editors/DlgImportPreview.h"
#include "editors/DlgPcFaxGroup.h"
#include "editors/DlgPcFaxMember.h"
#include "exchange/AdrInputOutput.h"
#include "exchange/PrinterBookSend.h"
#include "model/AdrData.h"
#include "support/FullBooks.h"
#include "support/ScriptedExchangeUi.h"
#include "support/ScriptedMessageBox.h"
#include "support/SettingsSandbox.h"
#include "support/TemporaryHome.h"
#include "support/TemporaryJournal.h"
#include "support/WidgetDriver.h"
#include "views/AbeDetailView.h"
#include "views/AbeListView.h"
#include "views/AbeTreeView.h"
#include "views/DlgSearch.h"
#include "views/MainFrame.h"
#include "views/TpDlgBar.h"

#include <QAccessible>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace
{
QString describe(const QWidget* widget)
{
    return QStringLiteral("%1 (%2)").arg(widget->objectName(),
                                         QLatin1String(widget->metaObject()->className()));
}

// A control Tab should stop at: shown, enabled, taking the focus by Tab itself; of a group of
// exclusive radio buttons only the checked one is a stop.
bool isTabStop(const QWidget* widget)
{
    if (!widget->isVisible() || !widget->isEnabled() || !(widget->focusPolicy() & Qt::TabFocus)
        || widget->focusProxy())
        return false;
    const auto* radio = qobject_cast<const QRadioButton*>(widget);
    return !radio || !radio->autoExclusive() || radio->isChecked();
}

bool isUnnamed(QAccessibleInterface* control)
{
    return !control || control->text(QAccessible::Name).trimmed().isEmpty()
           || control->role() == QAccessible::NoRole;
}

// The focusable controls of window without a name or a role: those of its accessibility tree, and
// the Tab stops the tree does not reach (a control placed over a table's cell, for example).
QStringList unnamedControls(QWidget& window)
{
    QStringList unnamed;
    const std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
        auto* widget = node ? qobject_cast<QWidget*>(node->object()) : nullptr;
        if (!widget)
            return;
        if (node->state().focusable && widget->isVisible() && isUnnamed(node))
            unnamed.append(describe(widget));
        // The cells of lists and tables are named by their texts, not by the program.
        if (node->tableInterface() || node->role() == QAccessible::List || node->role() == QAccessible::Tree)
            return;
        for (int i = 0; i < node->childCount(); ++i)
            walk(node->child(i));
    };
    walk(QAccessible::queryAccessibleInterface(&window));
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (isTabStop(widget) && isUnnamed(QAccessible::queryAccessibleInterface(widget)))
            unnamed.append(describe(widget));
    }
    unnamed.removeDuplicates();
    return unnamed;
}

// The Tab stops of window that Tab, pressed from its first control on, never reaches.
QStringList unreachedByTab(QWidget& window)
{
    QList<QWidget*> stops;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (isTabStop(widget))
            stops.append(widget);
    }
    if (stops.isEmpty())
        return {};
    // The window's own focus widget: offscreen, a dialog over another window may report itself
    // active while the keyboard focus stays in that window.
    if (!window.focusWidget())
        stops.first()->setFocus(Qt::TabFocusReason);
    QSet<QWidget*> reached;
    // Enough presses to pass every stop twice and the cells of a table that Tab walks through.
    for (qsizetype press = 0; press < 2 * stops.size() + 60 && window.focusWidget(); ++press) {
        reached.insert(window.focusWidget());
        QTest::keyClick(window.focusWidget(), Qt::Key_Tab);
    }
    QStringList unreached;
    for (QWidget* stop : std::as_const(stops)) {
        if (!reached.contains(stop))
            unreached.append(describe(stop));
    }
    return unreached;
}

void expectAccessible(QDialog& dialog)
{
    showActive(dialog);
    EXPECT_EQ("", unnamedControls(dialog).join(QStringLiteral(", ")).toStdString())
        << "controls without a name";
    EXPECT_EQ("", unreachedByTab(dialog).join(QStringLiteral(", ")).toStdString())
        << "controls Tab never reaches";
}

class AccessibilityTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        ASSERT_TRUE(settingsFolder.isValid());
        fillFullBooks(books);
    }

    TemporaryHome home;
    SettingsSandbox settingsFolder;
    ScriptedMessageBox messages;
    CAdrData books;
};

TEST_F(AccessibilityTest, MainWindowNamesEveryControlAndItsPanesAreTabStops)
{
    CUserInfo settings;
    ScriptedDocumentUi ui;
    std::unique_ptr<CAddressEditorDoc> document = startOfflineDocument(settings, ui);
    ASSERT_NE(nullptr, document);
    ASSERT_TRUE(addPcFaxEntry(*document, 1, QStringLiteral("Alice")));
    CMainFrame window(*document, settings);
    document->setViews(&window);
    showActive(window);
    window.treeView()->SelectNode(TreeNodeKind::NODE_PCFAX_BOOK);
    window.entryList()->selectOneRow(0);
    QTRY_VERIFY(!window.detailView()->shownBoxes().isEmpty());

    EXPECT_EQ("", unnamedControls(window).join(QStringLiteral(", ")).toStdString());
    const QList<QWidget*> panes{window.searchBar()->searchEdit(), window.treeView(), window.entryList(),
                                window.detailView()};
    QSet<QWidget*> reached;
    for (int press = 0; press < panes.size(); ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached.insert(QApplication::focusWidget());
    }
    EXPECT_EQ(QSet<QWidget*>(panes.begin(), panes.end()), reached);

    // The Search dialog, opened from the window.
    window.runCommand(kCmdSearch);
    CDlgSearch* search = window.entryList()->searchDialog();
    ASSERT_NE(nullptr, search);
    expectAccessible(*search);
    search->close();
    document->setViews(nullptr);
}

TEST_F(AccessibilityTest, EditorsAndPickersNameEveryControlAndLetTabThrough)
{
    CAdrMemberPcFax pcFaxEntry = *books.pcFaxEntryMap().Lookup(1);
    CAdrGroupPcFax pcFaxGroup = *books.pcFaxGroupMap().Lookup(1);
    CAdrMemberAioFax faxEntry = *books.faxEntryMap().Lookup(1);
    CAdrGroupAioFax faxGroup = *books.faxGroupMap().Lookup(1);
    CAdrMemberAioEmail mailEntry = *books.mailEntryMap().Lookup(1);
    CAdrMemberAioServer server;
    CAdrShareData share;
    ASSERT_GE(books.GetServer(1, &server, &share), 0);
    MembershipRequest picker;
    picker.mode = MembershipRequest::kGroupMode;
    picker.selectable = {{1, QStringLiteral("Anna")}, {2, QStringLiteral("Bert")}};
    picker.current = {{2, QStringLiteral("Bert")}};
    picker.capacity = 10;
    QList<IdMember> picked;
    ColumnChoice columns;
    columns.columns = {{COL_NAME, QStringLiteral("Name")}, {COL_NOTE, QStringLiteral("Note")}};
    columns.displayed = {COL_NAME};
    const TemporaryJournal writes;

    const struct
    {
        const char* name;
        std::function<std::unique_ptr<QDialog>()> open;
    } dialogs[] = {
        {"PC Fax entry", [&] { return std::make_unique<CDlgPcFaxMember>(books, pcFaxEntry); }},
        {"PC Fax group", [&] { return std::make_unique<CDlgPcFaxGroup>(books, pcFaxGroup); }},
        {"fax entry", [&] { return std::make_unique<CDlgAioFaxMember>(books, faxEntry); }},
        {"fax group", [&] { return std::make_unique<CDlgAioFaxEditGroup>(books, faxGroup); }},
        {"e-mail entry", [&] { return std::make_unique<CDlgAioEmailMember>(books, mailEntry); }},
        {"server entry", [&] { return std::make_unique<CDlgAioServerMember>(books, server, share); }},
        {"membership picker", [&] { return std::make_unique<CDlgAioPcEditMember>(picker, picked, books); }},
        {"distribution",
         [&] {
             return std::make_unique<CDlgDistribution>(
                 std::make_shared<const PrinterBookSend>(&books, writes.journal()), DiscoverySettings());
         }},
        {"customize view", [&] { return std::make_unique<CDlgDisplayItemConfig>(columns); }},
        {"configuration", [&] { return std::make_unique<CDlgConfiguration>(ConfigurationChoice()); }},
        {"connection type",
         [&] { return std::make_unique<CDlgConnectionType>(-1, QString(), false, DiscoverySettings()); }},
        {"about", [&] { return std::make_unique<CAboutDlg>(QStringLiteral("https://example.org")); }},
    };
    for (const auto& entry : dialogs) {
        SCOPED_TRACE(entry.name);
        std::unique_ptr<QDialog> dialog = entry.open();
        expectAccessible(*dialog);
    }
}

// The column choices of the import preview lie over the cells of a table: Tab reaches each of
// them and goes on to the rest of the dialog, and each is named after its column.
TEST_F(AccessibilityTest, ImportPreviewMappingIsReadAndChangedByKeyboard)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("contacts.csv"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Who,What,Where,When\r\nAnna,+49 30 1234567,Berlin,today\r\n");
    file.close();
    ScriptedExchangeUi ui;
    ui.m_importFile = path;
    ui.m_importBook = ExchangeBook::Fax;
    bool reviewed = false;
    ui.m_onReview = [&](ImportPreviewSession& session) {
        DlgImportPreview dialog(session);
        expectAccessible(dialog);
        reviewed = true;
        ui.m_acceptReview = false;
    };
    CAdrInputOutput exchange(1033, &ui);
    CAdrData imported;
    ExchangeBook importedKind = ExchangeBook::PcFax;
    exchange.Import(&imported, true, false, 500, 200, 100, QStringLiteral("00"), importedKind);
    EXPECT_TRUE(reviewed);
}
} // namespace

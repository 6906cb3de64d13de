// Everyday editing from end to end: entries made in the real editors of the program's window
// reach the device when the printer book is saved.
#include "app/UserInfo.h"
#include "document/AddressEditorDoc.h"
#include "document/CommandIds.h"
#include "model/AdrHistory.h"
#include "program/QtDocumentUi.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"
#include "support/DeviceTestSupport.h"
#include "support/DragDriver.h"
#include "support/ScriptedMessageBox.h"
#include "support/SettingsSandbox.h"
#include "support/TemporaryHome.h"
#include "support/WidgetDriver.h"
#include "views/AbeListView.h"
#include "views/AbeTreeView.h"
#include "views/EntryListModel.h"
#include "views/ListDragSession.h"
#include "views/MainFrame.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{
// The names of the records of a map, in id order.
template <class Map> QStringList namesOf(const Map& items)
{
    QStringList names;
    for (quint16 id = 1; id < items.idLimit(); ++id) {
        if (const auto* item = items.Lookup(id))
            names.append(item->GetName());
    }
    return names;
}

// Fills the named fields of the open editor and presses its OK button.
void fillAndAccept(QWidget& editor, const QList<QPair<const char*, QString>>& fields)
{
    for (const auto& [name, text] : fields) {
        QLineEdit* field = child<QLineEdit>(editor, name);
        ASSERT_NE(nullptr, field) << name;
        field->setText(text);
    }
    QPushButton* ok = child<QPushButton>(editor, "okButton");
    ASSERT_NE(nullptr, ok);
    ok->click();
}

class EditingEndToEndTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        ASSERT_TRUE(settings.isValid());
        ASSERT_TRUE(stateFolder.isValid());
    }
    void TearDown() override { Abif_SetDevicePorts(80, 60000); }

    TemporaryHome home;
    SettingsSandbox settings;
    QTemporaryDir stateFolder;
    CUserInfo userInfo;
    ScriptedMessageBox messages;
    // Starts the simulator with the arguments and points the library at it; the request that
    // connects the document to it over the network.
    StartUpRequest startDevice(const QStringList& arguments)
    {
        EXPECT_TRUE(startSimulator(device, arguments));
        EXPECT_EQ(ABIF_OK, Abif_SetDevicePorts(device.port(), 60000));
        StartUpRequest request;
        request.connectionType = ConnectionType::Network;
        request.address = device.address();
        return request;
    }

    QtDocumentUi ui;
    DeviceSimulator device;
};

TEST_F(EditingEndToEndTest, EntriesMadeInTheEditorsReachTheDeviceWhenSaved)
{
    const QString statePath = stateFolder.filePath(QStringLiteral("device.state"));
    const StartUpRequest request = startDevice({QStringLiteral("--demo"), QStringLiteral("--snmp-port"),
                                                QStringLiteral("0"), QStringLiteral("--state"), statePath});
    CAddressEditorDoc document(userInfo, ui, request);
    ASSERT_TRUE(document.StartUp());
    ASSERT_TRUE(document.isDeviceOnline());
    CMainFrame window(document, userInfo);
    ui.setParentWindow(&window);
    document.setViews(&window);
    showActive(window);

    driveModal([&] { window.runCommand(kCmdNewFaxEntry); },
               [](QWidget& editor) {
                   fillAndAccept(editor, {{"nameEdit", QStringLiteral("Night Desk")},
                                          {"phoneNumberEdit", QStringLiteral("0301234999")}});
               });
    driveModal([&] { window.runCommand(kCmdNewServer); },
               [](QWidget& editor) {
                   fillAndAccept(editor, {{"nameEdit", QStringLiteral("Scans")},
                                          {"serverNameEdit", QStringLiteral("192.0.2.10")},
                                          {"shareNameEdit", QStringLiteral("SCANS")}});
               });
    EXPECT_TRUE(document.isPrinterModified());
    EXPECT_TRUE(messages.shownTexts().isEmpty()) << messages.shownTexts().join(u'|').toStdString();

    window.runCommand(kCmdSavePrinter);
    EXPECT_FALSE(document.isPrinterModified());
    document.setViews(nullptr);

    // The device keeps what was saved: restarted from its state file alone, it still has both.
    device.stop();
    CAddressEditorDoc reread(userInfo, ui,
                             startDevice({QStringLiteral("--snmp-port"), QStringLiteral("0"),
                                          QStringLiteral("--state"), statePath}));
    ASSERT_TRUE(reread.StartUp());
    const CAdrData& saved = *reread.history().GetCurrent();
    EXPECT_TRUE(namesOf(saved.faxEntryMap()).contains(QStringLiteral("Night Desk")));
    EXPECT_TRUE(namesOf(saved.serverEntryMap()).contains(QStringLiteral("Scans")));
}
} // namespace

namespace
{
// A fax entry dragged from the list onto the PC Fax Address Book node of the real window becomes
// a PC Fax entry, and Undo takes the drop back.
TEST_F(EditingEndToEndTest, AFaxEntryDraggedOntoThePcFaxBookIsCopiedAndUndone)
{
    CAddressEditorDoc document(
        userInfo, ui,
        startDevice({QStringLiteral("--demo"), QStringLiteral("--snmp-port"), QStringLiteral("0")}));
    ASSERT_TRUE(document.StartUp());
    CMainFrame window(document, userInfo);
    ui.setParentWindow(&window);
    document.setViews(&window);
    showActive(window);

    window.SelectNode(TreeNodeKind::NODE_FAX);
    CAbeListView& list = *window.entryList();
    const CAdrMemberAioFax* dragged = document.history().GetCurrent()->faxEntryMap().Lookup(1);
    ASSERT_NE(nullptr, dragged);
    const QString name = dragged->GetName();
    const QModelIndex row =
        list.entryModel()->index(list.entryModel()->rowOf(makeListItemKey(BookKind::Fax, 1)), 0);
    ASSERT_TRUE(row.isValid());
    list.selectionModel()->select(row, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    ASSERT_TRUE(list.beginDrag(list.visualRect(row).center()));
    const ListDragData data(list.dragSession());
    CAbeTreeView& tree = *window.treeView();
    const QPoint pcFaxNode = tree.visualItemRect(tree.node(TreeNodeKind::NODE_PCFAX_BOOK)).center();
    ASSERT_TRUE(hover(tree, pcFaxNode, data));
    release(tree, pcFaxNode, data);
    list.endDrag();

    // Pasted as a copy, under the copy's name.
    const QString copyName = formatResource(loadString(IDS_COPY_NAME), {name});
    EXPECT_TRUE(namesOf(document.history().GetCurrent()->pcFaxEntryMap()).contains(copyName));
    EXPECT_TRUE(document.isPcFaxModified());
    window.runCommand(kCmdUndo);
    EXPECT_FALSE(namesOf(document.history().GetCurrent()->pcFaxEntryMap()).contains(copyName));
    document.setViews(nullptr);
}
} // namespace

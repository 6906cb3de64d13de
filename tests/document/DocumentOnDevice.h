#pragma once

#include "ScriptedDocumentUi.h"
#include "app/RecordClipboard.h"
#include "app/UserInfo.h"
#include "document/AddressEditorDoc.h"
#include "document/CommandIds.h"
#include "model/AdrHistory.h"
#include "support/DeviceTestSupport.h"
#include "support/ScriptedMessageBox.h"
#include "support/SettingsSandbox.h"
#include "support/TemporaryHome.h"

#include <gtest/gtest.h>

#include <memory>

// The scripted dialogs and views, with the program's real system clipboard.
class ClipboardDocumentUi : public ScriptedDocumentUi
{
public:
    void putRecordsOnClipboard(const QByteArray& records, const QByteArray& source) override
    {
        ::putRecordsOnClipboard(records, source);
    }
    bool recordsOnClipboard(QByteArray& records, QByteArray& source) const override
    {
        return ::recordsOnClipboard(records, source);
    }
};

// The document started on a simulated device with the demo book (fax entries 1-6, 10 and 11,
// fax groups 1 {2, 3} and 2 {10, 11}, e-mail entries 1-5, e-mail groups 1 {1, 2} and 2 {4, 5},
// servers 1 and 2) and an empty PC Fax book, its clock set, its dialogs and views scripted.
class DocumentOnDevice : public ::testing::Test
{
protected:
    static constexpr qint64 kNow = 1700000000;

    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        ASSERT_TRUE(settings.isValid());
        ASSERT_TRUE(startSimulator(
            device, {QStringLiteral("--demo"), QStringLiteral("--snmp-port"), QStringLiteral("0")}));
        ASSERT_EQ(ABIF_OK, Abif_SetDevicePorts(device.port(), 60000));
        ASSERT_TRUE(userInfo.SetDestType(connectionNumber(ConnectionType::Network)));
        ASSERT_TRUE(userInfo.SetDeviceUri(device.address()));
        ASSERT_TRUE(userInfo.SetConTypeSave(1));
        document = startDocument(ui);
        ASSERT_TRUE(document);
        ASSERT_TRUE(document->isPrinterLoaded());
    }

    void TearDown() override
    {
        document.reset();
        Abif_SetDevicePorts(80, 60000);
    }

    std::unique_ptr<CAddressEditorDoc> startDocument(ClipboardDocumentUi& documentUi)
    {
        auto started = std::make_unique<CAddressEditorDoc>(userInfo, documentUi, StartUpRequest());
        started->setViews(&documentUi);
        started->setClock([] { return kNow; });
        return started->StartUp() ? std::move(started) : nullptr;
    }

    void useIdsFromLargest()
    {
        ConfigRecord config = userInfo.GetConfig();
        config.speedDialMode = 0;
        ASSERT_TRUE(userInfo.SetConfig(config));
    }

    // Copies the rows from the list, then pastes onto the node from the tree.
    void copyAndPaste(const QList<ListItemKey>& rows, TreeNodeKind node)
    {
        copy(rows);
        paste(node);
    }
    void copy(const QList<ListItemKey>& rows)
    {
        ui.listActive = true;
        ui.selectedKeys = rows;
        ASSERT_TRUE(document->isCommandEnabled(kCmdCopy));
        ASSERT_TRUE(document->runCommand(kCmdCopy));
    }
    void paste(TreeNodeKind node)
    {
        ui.listActive = false;
        ui.treeActive = true;
        ui.selectedNode = node;
        ASSERT_TRUE(document->isCommandEnabled(kCmdPaste));
        ASSERT_TRUE(document->runCommand(kCmdPaste));
    }

    const CAdrData& current() const { return *document->history().GetCurrent(); }

    TemporaryHome home;
    SettingsSandbox settings;
    CUserInfo userInfo;
    ScriptedMessageBox messages;
    ClipboardDocumentUi ui;
    DeviceSimulator device;
    std::unique_ptr<CAddressEditorDoc> document;
};

#pragma once

#include "app/MessageBox.h"
#include "document/DocumentUi.h"
#include "document/ColumnLayout.h"
#include "document/CommandIds.h"
#include "document/DocumentViews.h"
#include "exchange/BookDifference.h"
#include "model/AdrData.h"
#include "support/ScriptedExchangeUi.h"

#include <QList>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

// Answers the document's dialogs from a script and records what was asked; it also stands for
// the views and counts their refreshes.
class ScriptedDocumentUi : public IDocumentUi, public IDocumentViews
{
public:
    // The exchange layer's questions, answered by `exchange`.
    bool chooseSaveFile(const FileDialogRequest& request, QString& path) override
    {
        ++saveDialogs;
        return exchange.chooseSaveFile(request, path);
    }
    bool chooseOpenFile(const FileDialogRequest& request, QString& path) override
    {
        return exchange.chooseOpenFile(request, path);
    }
    bool chooseExport(bool printerAvailable, ExportChoice& choice) override
    {
        return exchange.chooseExport(printerAvailable, choice);
    }
    bool chooseImport(bool printerAvailable, QString& path, ExchangeBook& book) override
    {
        return exchange.chooseImport(printerAvailable, path, book);
    }
    bool reviewImport(ImportPreviewSession& preview) override { return exchange.reviewImport(preview); }
    void importFinished(const ImportSummary& summary) override { exchange.importFinished(summary); }
    // The completion message goes where the document's other messages go.
    void reportImportCompleted(const QString& message, const QList<SkippedImportRow>& skippedRows) override
    {
        reportedSkippedRows = skippedRows;
        ShowMessageBox(message, MessageButtons::Ok, MessageIcon::Information);
    }
    bool askPanelPassword(QString& password) override { return exchange.askPanelPassword(password); }

    SharingAnswer askCancelSharing(const QString& folder, const QString& shareName) override
    {
        sharingQuestions.append({folder, shareName});
        return sharingAnswer;
    }

    // The connection dialog takes the next scripted choice; none left cancels it.
    bool runConnectionDialog(ConnectionChoice& choice) override
    {
        shownConnections.append(choice);
        if (connectionChoices.isEmpty())
            return false;
        choice = connectionChoices.takeFirst();
        return true;
    }
    bool runConnectCaution() override
    {
        ++cautions;
        return tickDoNotShow;
    }
    bool runConfigurationDialog(ConfigurationChoice& choice) override
    {
        choice = configuration;
        return configurationAccepted;
    }
    // "Customize View" answers with customizedKeys when it is set, else it is cancelled. The
    // choice it opened on is kept.
    void runDistributionDialog(std::shared_ptr<const PrinterBookSend> book) override
    {
        distributedBooks.append(std::move(book));
    }
    void showChanges(const BookDifference& difference) override { shownChanges.append(difference); }
    // A refused save's question takes changedDeviceChoice; whileAskingChangedDevice runs once,
    // while the first such question is open.
    ChangedDeviceChoice askChangedDevice(const BookDifference& deviceChanges) override
    {
        shownDeviceChanges.append(deviceChanges);
        if (const std::function<void()> meanwhile = std::exchange(whileAskingChangedDevice, nullptr))
            meanwhile();
        return changedDeviceChoice;
    }
    // Device History answers with the snapshot chooseWrite picks among the writes shown; none:
    // it is closed.
    bool runDeviceHistory(const QString& device, const QList<AuditEntry>& writes, QString& snapshot) override
    {
        shownHistories.append({device, writes});
        if (!chooseWrite)
            return false;
        snapshot = chooseWrite(writes);
        return true;
    }
    bool runCustomizeViewDialog(ColumnChoice& choice) override
    {
        shownColumnChoices.append(choice);
        if (!customizedKeys)
            return false;
        choice.displayed = *customizedKeys;
        return true;
    }
    // The system clipboard stands here, unless a test puts it on the real one.
    void putRecordsOnClipboard(const QByteArray& records, const QByteArray& source) override
    {
        clipboardRecords = records;
        clipboardSource = source;
    }
    bool recordsOnClipboard(QByteArray& records, QByteArray& source) const override
    {
        records = clipboardRecords;
        source = clipboardSource;
        return !records.isEmpty();
    }
    // The device work runs at once; the activities shown are recorded.
    void runDeviceWork(const QString& activity, const std::function<void()>& work) override
    {
        deviceActivities.append(activity);
        if (duringDeviceWork)
            duringDeviceWork();
        work();
    }

    void UpdateConnectionState() override { ++connectionUpdates; }
    void Fill() override { ++fills; }
    void RefreshChanged(const CAdrData&, const CAdrData&) override { ++refreshes; }
    void CaptureHeaderLayout() override
    {
        ++captures;
        if (duringCapture)
            duringCapture();
    }
    void ApplyColumns() override { ++columnRebuilds; }
    int CurrentSortKey() const override { return sortKey; }
    QList<ListItemKey> SelectedKeys() const override { return selectedKeys; }
    bool IsListActive() const override { return listActive; }
    bool IsTreeActive() const override { return treeActive; }
    TreeNodeKind SelectedNode() const override { return selectedNode; }
    void SelectNode(TreeNodeKind node) override
    {
        selectedNode = node;
        ++nodeSelections;
    }
    void ShowKind(BookKind kind) override { shownKinds.append(kind); }
    int ShownRowCount() const override { return shownRows; }
    bool IsColumnShown(ColumnKey column) const override { return shownColumns.contains(column); }
    void SelectAllRows() override { listCommands.append(kCmdSelectAll); }
    void OpenSearch() override { listCommands.append(kCmdSearch); }
    void SortByColumn(ColumnKey column) override { sortedBy.append(column); }

    // The editors: each takes the next scripted edit, which changes the record and the chosen
    // groups and answers OK; none left cancels. The snapshots they were given are counted.
    std::function<bool(CAdrMemberAioFax&, QList<quint16>&)> faxEntryEdit;
    std::function<bool(CAdrMemberAioEmail&, QList<quint16>&)> mailEntryEdit;
    std::function<bool(CAdrMemberPcFax&, QList<quint16>&)> pcFaxEntryEdit;
    std::function<bool(CAdrGroupAioFax&)> faxGroupEdit;
    std::function<bool(CAdrGroupAioEmail&)> mailGroupEdit;
    std::function<bool(CAdrGroupPcFax&)> pcFaxGroupEdit;
    std::function<bool(CAdrMemberAioServer&, CAdrShareData&)> serverEdit;
    // What the wizard the server editor started leaves as the scanner account.
    std::optional<ScanAccount> wizardAccount;
    std::function<bool(CAdrSubComm&)> subjectAndBodyEdit;
    bool editServerEntry(const CAdrData&, CAdrMemberAioServer& entry, CAdrShareData& share,
                         ScanAccount& scanAccount) override
    {
        ++editorsShown;
        if (wizardAccount)
            scanAccount = *wizardAccount;
        return serverEdit && serverEdit(entry, share);
    }
    bool editSubjectAndBody(CAdrSubComm& subjectAndBody) override
    {
        ++editorsShown;
        return subjectAndBodyEdit && subjectAndBodyEdit(subjectAndBody);
    }
    bool editFaxEntry(const CAdrData&, CAdrMemberAioFax& entry, QList<quint16>& groups) override
    {
        ++editorsShown;
        return faxEntryEdit && faxEntryEdit(entry, groups);
    }
    bool editMailEntry(const CAdrData&, CAdrMemberAioEmail& entry, QList<quint16>& groups) override
    {
        ++editorsShown;
        return mailEntryEdit && mailEntryEdit(entry, groups);
    }
    bool editPcFaxEntry(const CAdrData&, CAdrMemberPcFax& entry, QList<quint16>& groups) override
    {
        ++editorsShown;
        return pcFaxEntryEdit && pcFaxEntryEdit(entry, groups);
    }
    bool editFaxGroup(const CAdrData&, CAdrGroupAioFax& group) override
    {
        ++editorsShown;
        return faxGroupEdit && faxGroupEdit(group);
    }
    bool editMailGroup(const CAdrData&, CAdrGroupAioEmail& group) override
    {
        ++editorsShown;
        return mailGroupEdit && mailGroupEdit(group);
    }
    bool editPcFaxGroup(const CAdrData&, CAdrGroupPcFax& group) override
    {
        ++editorsShown;
        return pcFaxGroupEdit && pcFaxGroupEdit(group);
    }

    ScriptedExchangeUi exchange;
    QList<SkippedImportRow> reportedSkippedRows; // with the last import's completion message
    SharingAnswer sharingAnswer = SharingAnswer::No;
    // The folder and share name of every sharing question asked.
    QList<QPair<QString, QString>> sharingQuestions;
    QList<ConnectionChoice> connectionChoices;
    QList<ConnectionChoice> shownConnections; // what each dialog opened with
    bool tickDoNotShow = false;
    int cautions = 0;
    ConfigurationChoice configuration;
    bool configurationAccepted = false;
    int saveDialogs = 0;
    int captures = 0;
    std::function<void()> duringCapture; // what the list's header holds when it is captured
    std::optional<QList<quint16>> customizedKeys;
    QList<ColumnChoice> shownColumnChoices;
    // The books the distribution dialog was opened with, in order.
    QList<std::shared_ptr<const PrinterBookSend>> distributedBooks;
    // The differences Show Changes was opened with, in order.
    QList<BookDifference> shownChanges;
    QList<BookDifference> shownDeviceChanges;
    ChangedDeviceChoice changedDeviceChoice = ChangedDeviceChoice::Cancel;
    std::function<void()> whileAskingChangedDevice;
    // The device and writes of every Device History shown, and how the user picks a write.
    QList<QPair<QString, QList<AuditEntry>>> shownHistories;
    std::function<QString(const QList<AuditEntry>&)> chooseWrite;
    int columnRebuilds = 0;
    int sortKey = -1;
    QList<ListItemKey> selectedKeys;
    bool listActive = true;
    bool treeActive = false;
    TreeNodeKind selectedNode = TreeNodeKind::NODE_NONE;
    int nodeSelections = 0;
    QList<BookKind> shownKinds;
    // The entry list: its rows and columns, and the list commands the document forwarded.
    int shownRows = 0;
    QList<ColumnKey> shownColumns{COL_TYPE, COL_REGISTER_GROUP, COL_ID, COL_NAME};
    QList<int> listCommands;
    QList<ColumnKey> sortedBy;
    QByteArray clipboardRecords;
    QByteArray clipboardSource;
    int editorsShown = 0;
    QStringList deviceActivities;
    std::function<void()> duringDeviceWork; // what else happens while the device works
    int connectionUpdates = 0;
    int fills = 0;
    int refreshes = 0;
};

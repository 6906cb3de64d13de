/*
 * Declares the dialog-backed implementation of the document's user-interface interface. It has two
 * setters the program calls while starting: the sharing operations before the document is created,
 * and the parent window once the main frame exists. Each override is defined in the matching
 * source file.
 */
#pragma once

#include "document/DocumentUi.h"

class QWidget;
class SharingOperations;

// The document's questions answered by the program's real dialogs.
class QtDocumentUi : public IDocumentUi
{
public:
    // The window the dialogs belong to; none before the main window exists.
    void setParentWindow(QWidget* window) { m_parent = window; }
    // The operations the server editor's Computer Settings wizard works with; none: the wizard is
    // not offered.
    void setSharingOperations(SharingOperations* operations) { m_sharingOperations = operations; }

    bool chooseSaveFile(const FileDialogRequest& request, QString& path) override;
    bool chooseOpenFile(const FileDialogRequest& request, QString& path) override;
    bool chooseExport(bool printerAvailable, ExportChoice& choice) override;
    bool chooseImport(bool printerAvailable, QString& path, ExchangeBook& book) override;
    bool reviewImport(ImportPreviewSession& preview) override;
    void importFinished(const ImportSummary& summary) override;
    bool askPanelPassword(QString& password) override;
    SharingAnswer askCancelSharing(const QString& folder, const QString& shareName) override;
    bool runConnectionDialog(ConnectionChoice& choice) override;
    // True only when the caution was accepted with its do-not-show-again box checked.
    bool runConnectCaution() override;
    bool runConfigurationDialog(ConfigurationChoice& choice) override;
    bool runCustomizeViewDialog(ColumnChoice& choice) override;
    bool editFaxEntry(const CAdrData& books, CAdrMemberAioFax& entry, QList<quint16>& groupIds) override;
    bool editMailEntry(const CAdrData& books, CAdrMemberAioEmail& entry, QList<quint16>& groupIds) override;
    bool editPcFaxEntry(const CAdrData& books, CAdrMemberPcFax& entry, QList<quint16>& groupIds) override;
    bool editFaxGroup(const CAdrData& books, CAdrGroupAioFax& group) override;
    bool editMailGroup(const CAdrData& books, CAdrGroupAioEmail& group) override;
    bool editPcFaxGroup(const CAdrData& books, CAdrGroupPcFax& group) override;
    bool editServerEntry(const CAdrData& books, CAdrMemberAioServer& entry, CAdrShareData& share,
                         ScanAccount& scanAccount) override;
    bool editSubjectAndBody(CAdrSubComm& subjectAndBody) override;
    // Offers to save the skipped rows as CSV when there are any.
    void reportImportCompleted(const QString& message, const QList<SkippedImportRow>& skippedRows) override;
    void putRecordsOnClipboard(const QByteArray& records, const QByteArray& source) override;
    bool recordsOnClipboard(QByteArray& records, QByteArray& source) const override;
    void runDistributionDialog(std::shared_ptr<const PrinterBookSend> book) override;
    void showChanges(const BookDifference& difference) override;
    ChangedDeviceChoice askChangedDevice(const BookDifference& deviceChanges) override;
    bool runDeviceHistory(const QString& device, const QList<AuditEntry>& writes, QString& snapshot) override;
    // Returns only when the work has finished. Meanwhile input to every window is dropped.
    void runDeviceWork(const QString& activity, const std::function<void()>& work) override;

private:
    // Null during the document's start-up, because the main frame is created afterwards, so
    // dialogs shown then have no owner window.
    QWidget* m_parent = nullptr;
    // Held as a pointer only, so the object must outlive this one, as the caller's local does in
    // runAddressBookEditor.
    SharingOperations* m_sharingOperations = nullptr;
};

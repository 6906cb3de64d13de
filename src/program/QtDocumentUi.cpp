/*
 * Answers the document's questions with modal dialogs owned by the window set through
 * setParentWindow, each run with exec. A dialog's result values reach the caller's parameters only
 * when it was accepted. The search criteria of the connection and distribution dialogs are the
 * exception: they are kept however the dialog ended. Two paths differ. askPanelPassword can be
 * called from the device worker, so it shows its prompt through runOnGuiThread. runDeviceWork
 * hands the work to runOffGuiThread, which keeps this thread handling events while the work runs.
 */
#include "program/QtDocumentUi.h"

#include "editors/DlgAioEmailEditGroup.h"
#include "editors/DlgAioEmailMember.h"
#include "editors/DlgAioFaxEditGroup.h"
#include "editors/DlgAioFaxMember.h"
#include "editors/DlgAioServerMember.h"
#include "editors/DlgDeviceHistory.h"
#include "editors/DlgDistribution.h"
#include "editors/DlgEmailSubComm.h"
#include "editors/DlgExportFrom.h"
#include "editors/DlgImportPreview.h"
#include "editors/DlgImportTo.h"
#include "editors/DlgPcFaxGroup.h"
#include "editors/DlgPcFaxMember.h"
#include "editors/DlgShowChanges.h"

#include "app/DlgConfiguration.h"
#include "app/DlgConnectCaution.h"
#include "app/DlgConnectionType.h"
#include "app/DlgDisplayItemConfig.h"
#include "app/FileDialogs.h"
#include "app/MessageBox.h"
#include "app/RecordClipboard.h"
#include "app/SearchCriteriaCommand.h"
#include "app/UserInfo.h"
#include "program/DeviceWorkRunner.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"

#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

bool QtDocumentUi::chooseSaveFile(const FileDialogRequest& request, QString& path)
{
    return execSaveFileDialog(m_parent, request, path);
}

bool QtDocumentUi::chooseOpenFile(const FileDialogRequest& request, QString& path)
{
    return execOpenFileDialog(m_parent, request, path);
}

bool QtDocumentUi::chooseExport(bool printerAvailable, ExportChoice& choice)
{
    CDlgExportFrom dialog(printerAvailable, choice, m_parent);
    return dialog.exec() == QDialog::Accepted;
}

bool QtDocumentUi::chooseImport(bool printerAvailable, QString& path, ExchangeBook& book)
{
    CDlgImportTo dialog(printerAvailable, path, m_parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The dialog is seeded with the caller's path. The chosen file and book replace it only after
    // OK.
    path = dialog.fileName();
    book = dialog.book();
    return true;
}

bool QtDocumentUi::reviewImport(ImportPreviewSession& preview)
{
    DlgImportPreview dialog(preview, m_parent);
    return dialog.exec() == QDialog::Accepted;
}

void QtDocumentUi::importFinished(const ImportSummary&)
{
    // The document tells the user that the import is complete once its entries are stored.
}

void QtDocumentUi::reportImportCompleted(const QString& message, const QList<SkippedImportRow>& skippedRows)
{
    QMessageBox box(QMessageBox::Information, loadString(IDS_APP_TITLE), message, QMessageBox::Ok, m_parent);
    QPushButton* save = nullptr;
    // The save button exists only when rows were skipped. Otherwise save stays null, so the check
    // after exec also covers boxes that had no such button.
    if (!skippedRows.isEmpty()) {
        save = box.addButton(loadString(IDS_SAVE_SKIPPED_ROWS), QMessageBox::ActionRole);
        save->setObjectName(QStringLiteral("saveSkippedRowsButton"));
    }
    box.exec();
    if (!save || box.clickedButton() != save)
        return;
    FileDialogRequest request;
    request.filter = loadString(IDS_CSV_FILTER);
    request.defaultExtension = loadString(IDS_CSV_EXTENSION);
    request.confirmOverwrite = true;
    QString path;
    // Cancelling the file dialog ends quietly. Only a chosen path that could not be written is
    // reported.
    if (chooseSaveFile(request, path) && !writeSkippedRowsCsv(path, skippedRows))
        ShowMessageBox(loadString(IDS_CANNOT_WRITE_FILE));
}

bool QtDocumentUi::askPanelPassword(QString& password)
{
    // The library asks while the device is being read, on the device worker.
    bool accepted = false;
    QString answer;
    // Capturing by reference works because runOnGuiThread returns only after the prompt has run,
    // whichever thread calls it.
    runOnGuiThread([&] {
        answer =
            QInputDialog::getText(m_parent, loadString(IDS_APP_TITLE), loadString(IDS_PANEL_PASSWORD_LABEL),
                                  QLineEdit::Password, QString(), &accepted);
    });
    // A cancelled prompt returns false and leaves password as it was.
    if (!accepted)
        return false;
    password = answer;
    return true;
}

SharingAnswer QtDocumentUi::askCancelSharing(const QString& folder, const QString& shareName)
{
    const QString question = formatResource(loadString(IDS_CANCEL_SHARING_QUESTION), {folder, shareName});
    switch (ShowMessageBox(question, MessageButtons::YesNoCancel, MessageIcon::Information)) {
    case MessageAnswer::Yes:
        return SharingAnswer::Yes;
    case MessageAnswer::No:
        return SharingAnswer::No;
    // Any answer other than Yes or No maps to Cancel.
    default:
        return SharingAnswer::Cancel;
    }
}

bool QtDocumentUi::runConnectionDialog(ConnectionChoice& choice)
{
    bool accepted = false;
    CUserInfo settings;
    // runSearchCriteriaCommand hands the lambda the discovery settings, and the lambda returns
    // whether the dialog changed them.
    runSearchCriteriaCommand(settings, [&](DiscoverySettings& searchCriteria) {
        // The dialog works with connection numbers, so destType is converted on the way in and on
        // the way out.
        CDlgConnectionType dialog(connectionNumber(choice.destType), choice.address, choice.save,
                                  searchCriteria, m_parent);
        accepted = dialog.exec() == QDialog::Accepted;
        if (accepted) {
            choice.destType = connectionFromNumber(dialog.choice());
            choice.address = dialog.address();
            choice.save = dialog.saveChoice();
        }
        // The search criteria are copied back whether or not the dialog was accepted.
        searchCriteria = dialog.searchCriteria();
        return dialog.searchCriteriaChanged();
    });
    return accepted;
}

void QtDocumentUi::runDistributionDialog(std::shared_ptr<const PrinterBookSend> book)
{
    CUserInfo settings;
    runSearchCriteriaCommand(settings, [&](DiscoverySettings& searchCriteria) {
        // The dialog takes over the caller's shared reference to the book.
        CDlgDistribution dialog(std::move(book), searchCriteria, m_parent);
        dialog.exec();
        searchCriteria = dialog.searchCriteria();
        return dialog.searchCriteriaChanged();
    });
}

void QtDocumentUi::showChanges(const BookDifference& difference)
{
    CDlgShowChanges dialog(difference, m_parent);
    dialog.exec();
}

ChangedDeviceChoice QtDocumentUi::askChangedDevice(const BookDifference& deviceChanges)
{
    // The changes dialog serves a second purpose here: it shows what changed on the device and
    // returns the choice the user made in it.
    CDlgShowChanges dialog(deviceChanges, CDlgShowChanges::Purpose::DeviceChanged, m_parent);
    dialog.exec();
    return dialog.choice();
}

bool QtDocumentUi::runDeviceHistory(const QString& device, const QList<AuditEntry>& writes, QString& snapshot)
{
    CDlgDeviceHistory dialog(device, writes, m_parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // snapshot is set only when the user accepted. A cancel leaves it unchanged and returns false.
    snapshot = dialog.chosenSnapshot();
    return true;
}

bool QtDocumentUi::runConnectCaution()
{
    // The choice counts only when the user confirmed it with OK.
    CDlgConnectCaution dialog(m_parent);
    return dialog.exec() == QDialog::Accepted && dialog.doNotShowAgain();
}

bool QtDocumentUi::runConfigurationDialog(ConfigurationChoice& choice)
{
    CDlgConfiguration dialog(choice, m_parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    choice = dialog.choice();
    return true;
}

bool QtDocumentUi::runCustomizeViewDialog(ColumnChoice& choice)
{
    CDlgDisplayItemConfig dialog(choice, m_parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Only the list of displayed columns is taken back. The other members of choice keep the
    // caller's values.
    choice.displayed = dialog.displayedKeys();
    return true;
}

namespace
{
// Runs an entry's editor; on OK the groups it chose.
template <class Dialog, class Entry>
bool runEntryEditor(QWidget* parent, const CAdrData& books, Entry& entry, QList<quint16>& groupIds)
{
    // The dialog receives the whole books for context and the entry itself. One template serves
    // the fax, e-mail and PC Fax editors, which share this constructor shape and GetGroupIds.
    Dialog dialog(books, entry, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    groupIds = dialog.GetGroupIds();
    return true;
}

template <class Dialog, class Group> bool runGroupEditor(QWidget* parent, const CAdrData& books, Group& group)
{
    Dialog dialog(books, group, parent);
    return dialog.exec() == QDialog::Accepted;
}
} // namespace

bool QtDocumentUi::editFaxEntry(const CAdrData& books, CAdrMemberAioFax& entry, QList<quint16>& groupIds)
{
    return runEntryEditor<CDlgAioFaxMember>(m_parent, books, entry, groupIds);
}

bool QtDocumentUi::editMailEntry(const CAdrData& books, CAdrMemberAioEmail& entry, QList<quint16>& groupIds)
{
    return runEntryEditor<CDlgAioEmailMember>(m_parent, books, entry, groupIds);
}

bool QtDocumentUi::editPcFaxEntry(const CAdrData& books, CAdrMemberPcFax& entry, QList<quint16>& groupIds)
{
    return runEntryEditor<CDlgPcFaxMember>(m_parent, books, entry, groupIds);
}

bool QtDocumentUi::editFaxGroup(const CAdrData& books, CAdrGroupAioFax& group)
{
    return runGroupEditor<CDlgAioFaxEditGroup>(m_parent, books, group);
}

bool QtDocumentUi::editMailGroup(const CAdrData& books, CAdrGroupAioEmail& group)
{
    return runGroupEditor<CDlgAioEmailEditGroup>(m_parent, books, group);
}

bool QtDocumentUi::editPcFaxGroup(const CAdrData& books, CAdrGroupPcFax& group)
{
    return runGroupEditor<CDlgPcFaxGroup>(m_parent, books, group);
}

bool QtDocumentUi::editServerEntry(const CAdrData& books, CAdrMemberAioServer& entry, CAdrShareData& share,
                                   ScanAccount& scanAccount)
{
    // The dialog gets the sharing operations, null when none were set, together with the scan
    // account it works on.
    CDlgAioServerMember dialog(books, entry, share, {m_sharingOperations, &scanAccount}, m_parent);
    return dialog.exec() == QDialog::Accepted;
}

bool QtDocumentUi::editSubjectAndBody(CAdrSubComm& subjectAndBody)
{
    CDlgEmailSubComm dialog(subjectAndBody, m_parent);
    return dialog.exec() == QDialog::Accepted;
}

// The global scope operator calls the free clipboard function of the same name. Without it the
// call would resolve to this member and recurse.
void QtDocumentUi::putRecordsOnClipboard(const QByteArray& records, const QByteArray& source)
{
    ::putRecordsOnClipboard(records, source);
}

bool QtDocumentUi::recordsOnClipboard(QByteArray& records, QByteArray& source) const
{
    return ::recordsOnClipboard(records, source);
}

void QtDocumentUi::runDeviceWork(const QString& activity, const std::function<void()>& work)
{
    // Before setParentWindow the owner is null, and the busy dialog then has no parent.
    runOffGuiThread(m_parent, activity, work);
}

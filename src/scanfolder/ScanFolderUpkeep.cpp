#include "scanfolder/ScanFolderUpkeep.h"

#include "app/MessageBox.h"
#include "model/AdrData.h"
#include "model/AdrHistory.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"
#include "scanfolder/ScanAccountStorage.h"
#include "scanfolder/SharingOperations.h"

#include <QDir>

namespace
{
// What the program did with a file it could not read: where the file went, so that the user can
// look at it or bring it back.
QString setAsideNote(StringId message, const QString& setAsidePath)
{
    if (setAsidePath.isEmpty())
        return {};
    return formatResource(loadString(message), {QDir::toNativeSeparators(setAsidePath)});
}
} // namespace

ScanFolderUpkeep::ScanFolderUpkeep(SharingOperations& operations, const ScanAccountStorage& storage)
    : m_operations(operations), m_storage(storage)
{}

void ScanFolderUpkeep::ReadScanAccountFile(CAdrHistory& history, ScanAccount& account)
{
    const ScanAccountFile::ReadResult read = m_storage.read();
    switch (read.outcome) {
    case ScanAccountFile::Outcome::Missing:
        return;
    case ScanAccountFile::Outcome::OtherVersion:
        // The account stays as it was; the file is kept for the version that wrote it.
        ShowMessageBox(setAsideNote(IDS_SCAN_ACCOUNT_FILE_OTHER_VERSION, read.setAsidePath),
                       MessageButtons::Ok, MessageIcon::Information);
        return;
    case ScanAccountFile::Outcome::SecretUnreadable:
        // The account stays as it was; the file and the password in the store wait for a session
        // where the store runs.
        ShowMessageBox(setAsideNote(IDS_SCAN_PASSWORD_UNREADABLE, read.setAsidePath), MessageButtons::Ok,
                       MessageIcon::Warning);
        return;
    case ScanAccountFile::Outcome::Defect: {
        QString message = loadString(IDS_SCAN_ACCOUNT_FILE_DEFECT);
        const QString note = setAsideNote(IDS_SCAN_ACCOUNT_FILE_KEPT, read.setAsidePath);
        if (!note.isEmpty())
            message += QStringLiteral("\n\n") + note;
        ShowMessageBox(message, MessageButtons::Ok, MessageIcon::Warning);
        account = ScanAccount();
        break;
    }
    case ScanAccountFile::Outcome::Read:
        account = read.account;
        // An account removed from this computer since is no longer the scanner's.
        if (account.exists && !m_operations.AccountExists(account.loginName))
            account = ScanAccount();
        break;
    }
    history.SetShareRecords({});
}

void ScanFolderUpkeep::WriteScanAccountFile(const ScanAccount& account)
{
    if (m_storage.write(account) != ScanAccountStorage::Written::PasswordInFile || m_toldPasswordInFile)
        return;
    m_toldPasswordInFile = true;
    ShowMessageBox(
        formatResource(loadString(IDS_SCAN_PASSWORD_IN_FILE), {QDir::toNativeSeparators(m_storage.path())}),
        MessageButtons::Ok, MessageIcon::Information);
}

void ScanFolderUpkeep::RunSharingUpkeep(CAdrHistory& history, const CAdrData& before, CAdrData& saved,
                                        ScanAccount& account)
{
    CAdrShareArray records;
    history.CopyShareRecords(records);
    bool accountInUse = false;
    for (quint16 id = 1; id <= CAdrMemberAioServer::kMaxId; ++id) {
        CAdrMemberAioServer server;
        CAdrShareData record;
        if (before.GetServer(id, &server, &record) != kAdrOk || record.serverId == 0)
            continue;
        // A record that could not be applied is kept too: its entry must go on carrying it, so
        // that the next save tries again.
        if (applyRecord(record, account) && record.autoShared == 1 && record.loginName == account.loginName
            && record.loginPassword == account.loginPassword)
            accountInUse = true;
        keepRecord(records, record);
    }

    if (accountInUse) {
        if (m_operations.AccountExists(account.loginName))
            enableWhenDisabled(account.loginName);
        else if (createAccount(account.loginName, account.loginPassword))
            account.exists = true;
    } else if (m_operations.AccountExists(account.loginName)
               && m_operations.IsAccountEnabled(account.loginName)) {
        m_operations.SetAccountEnabled(account.loginName, false);
    }

    history.SetShareRecords(records);
    // The device's answer knows nothing of sharing: each server gets the record that matches it.
    history.RenumberShareRecords(&saved);
}

void ScanFolderUpkeep::keepRecord(CAdrShareArray& records, const CAdrShareData& record)
{
    // The record held for the same entry and the same share is brought up to date in its place,
    // so that saving again neither grows the list nor moves the numbers of the records after it.
    for (auto& held : records) {
        if (held && held->serverId == record.serverId && held->shareName == record.shareName
            && held->folder == record.folder && held->loginName == record.loginName
            && held->loginPassword == record.loginPassword && held->path == record.path) {
            const quint16 number = held->number;
            *held = record;
            held->number = number;
            return;
        }
    }
    records.append(record);
}

bool ScanFolderUpkeep::applyRecord(CAdrShareData& record, ScanAccount& account)
{
    account.exists = m_operations.AccountExists(account.loginName);
    if (account.exists)
        enableWhenDisabled(account.loginName);
    if (record.autoShared == 0 || record.shareActive == 1)
        return true;
    if (record.userCreated == 1 && !m_operations.AccountExists(record.loginName)
        && createAccount(record.loginName, record.loginPassword))
        account.exists = true;
    if (!m_operations.ShareFolder(record.folder, record.shareName, record.loginName, record.loginPassword)) {
        ShowMessageBox(loadString(IDS_FOLDER_NOT_SHARED), MessageButtons::Ok, MessageIcon::Warning);
        return false;
    }
    record.shareActive = 1;
    return true;
}

void ScanFolderUpkeep::enableWhenDisabled(const QString& name)
{
    if (!m_operations.IsAccountEnabled(name))
        m_operations.SetAccountEnabled(name, true);
}

bool ScanFolderUpkeep::createAccount(const QString& name, const QString& password)
{
    if (m_operations.CreateScanAccount(name, password))
        return true;
    ShowMessageBox(loadString(IDS_SCAN_USER_NOT_CREATED), MessageButtons::Ok, MessageIcon::Warning);
    return false;
}

/*
 * Splits the scanner account between the account file and the secret store. Reading takes the file
 * first and, when the file names a key, fetches the password from the store. Writing tries the
 * store first and falls back to keeping the password in the file.
 */
#include "scanfolder/ScanAccountStorage.h"

#include "scanfolder/SecretStore.h"

namespace
{
// The one scanner account of the user: one entry in the store.
const QString kPasswordKey = QStringLiteral("scanner-account-password");
} // namespace

ScanAccountStorage::ScanAccountStorage(const ScanAccountFile& file, SecretStore& secrets)
    : m_file(file), m_secrets(secrets)
{}

ScanAccountFile::ReadResult ScanAccountStorage::read() const
{
    ScanAccountFile::ReadResult result = m_file.read();
    // Only a file that was read and names a key needs the store; every other outcome passes
    // through as the file gave it.
    if (result.outcome != ScanAccountFile::Outcome::Read || result.secretKey.isEmpty())
        return result;
    QString password;
    if (m_secrets.load(result.secretKey, password) == SecretStore::Outcome::Done) {
        result.account.loginPassword = password;
        return result;
    }
    // A fresh result, so no part of an account read without its password reaches the caller.
    ScanAccountFile::ReadResult unreadable;
    unreadable.outcome = ScanAccountFile::Outcome::SecretUnreadable;
    unreadable.setAsidePath = m_file.setAside();
    return unreadable;
}

ScanAccountStorage::Written ScanAccountStorage::write(const ScanAccount& account) const
{
    if (account.loginPassword.isEmpty())
        return m_file.write(account) ? Written::Kept : Written::Failed;
    if (m_secrets.store(kPasswordKey, account.loginPassword) == SecretStore::Outcome::Done)
        return m_file.write(account, kPasswordKey) ? Written::Kept : Written::Failed;
    // The store refused or none runs: the password goes into the file, which the caller learns
    // from PasswordInFile.
    return m_file.write(account) ? Written::PasswordInFile : Written::Failed;
}

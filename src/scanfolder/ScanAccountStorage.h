#pragma once

#include "scanfolder/ScanAccountFile.h"

class SecretStore;

// Where the scanner account is kept between runs. Its password is an SMB logon to every folder
// shared for the scanner, so it goes to the desktop's secret store, and the scanner account file
// keeps the rest and the key of the password there. Where no store runs (a server, a session
// without a desktop) the file keeps the password as well, readable by its owner only. Files of
// either kind read, those written before the secret store was used included.
class ScanAccountStorage
{
public:
    enum class Written {
        Failed,
        Kept,          // the password in the secret store, or no password to keep
        PasswordInFile // no secret store runs: the password is in the file
    };

    ScanAccountStorage(const ScanAccountFile& file, SecretStore& secrets);

    // As ScanAccountFile::read; a file whose password cannot be had from the store is set aside
    // (SecretUnreadable), as the account without its password is of no use.
    ScanAccountFile::ReadResult read() const;
    Written write(const ScanAccount& account) const;

    const QString& path() const { return m_file.path(); }

private:
    const ScanAccountFile& m_file;
    SecretStore& m_secrets;
};

#pragma once

#include "document/ScanFolderUpkeep.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The file that keeps the scanner account between runs, readable by its owner only: its name, and
// either its password or the key of the password in the desktop's secret store (ScanAccountStorage
// decides which), all run through the interface library's block cipher under a fixed key that
// every copy of the program knows. That hides the account from a casual look only, it protects
// nothing: anyone who can read the file can recover what it holds. A file this program cannot read is
// never thrown away: it is set aside under another name, so the account it held can still be
// recovered by hand.
class ScanAccountFile
{
public:
    enum class Outcome {
        Missing,      // there is no file: nothing was read
        Read,         // account holds what the file held
        OtherVersion, // written by another version; set aside
        Defect,       // cut short, damaged or unreadable; set aside
        // (ScanAccountStorage) the password it names is not in the secret store, or no store
        // runs; set aside
        SecretUnreadable,
    };

    struct ReadResult
    {
        Outcome outcome = Outcome::Missing;
        ScanAccount account;
        QString setAsidePath; // where the unread file now is; empty when it could not be moved
        // Read: the key of the password in the secret store (account.loginPassword is empty
        // then), or empty when the file holds the password itself.
        QString secretKey;
    };

    // key: 8 bytes, 7 characters and a zero byte.
    ScanAccountFile(QString path, QByteArray key);

    // Data.dat in the program's folder of the user's data folder.
    static QString defaultPath();

    ReadResult read() const;
    // Silent on failure, as the file only saves the user typing the account again; a failed write
    // leaves the previous file whole. secretKey empty: the file holds the password; otherwise it
    // holds the key in its place. Written only as a file of the user's own in a folder of the
    // user's own (FileIo.h), never through a link planted at its place.
    bool write(const ScanAccount& account, const QString& secretKey = QString()) const;
    // Moves the file out of the way under a new name; that name, or empty when it could not.
    QString setAside() const;

    const QString& path() const { return m_path; }

    // The file's bytes for an account, and the account of the file's bytes (nullopt: defect;
    // version receives the file's version text). A file whose password is in the secret store
    // has a version of its own, and its key where the password would be.
    QByteArray encode(const ScanAccount& account, const QString& secretKey = QString()) const;
    std::optional<ScanAccount> decode(const QByteArray& bytes, QByteArray& version) const;

private:
    QString m_path;
    QByteArray m_key;
};

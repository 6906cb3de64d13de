#pragma once

#include "document/ScanFolderUpkeep.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The file that keeps the scanner account between runs: its name and password encoded with the
// interface library's block cipher under the program's key, readable by its owner only. A file
// this program cannot read is never thrown away: it is set aside under another name, so the
// account it held can still be recovered by hand.
class ScanAccountFile
{
public:
    enum class Outcome {
        Missing,      // there is no file: nothing was read
        Read,         // account holds what the file held
        OtherVersion, // written by another version; set aside
        Defect,       // cut short, damaged or unreadable; set aside
    };

    struct ReadResult
    {
        Outcome outcome = Outcome::Missing;
        ScanAccount account;
        QString setAsidePath; // where the unread file now is; empty when it could not be moved
    };

    // key: 8 bytes, 7 characters and a zero byte.
    ScanAccountFile(QString path, QByteArray key);

    // Data.dat in the program's folder of the user's data folder.
    static QString defaultPath();

    ReadResult read() const;
    // Silent on failure, as the file only saves the user typing the account again; a failed write
    // leaves the previous file whole. Written only as a file of the user's own in a folder of the
    // user's own (FileIo.h), never through a link planted at its place.
    bool write(const ScanAccount& account) const;

    const QString& path() const { return m_path; }

    // The file's bytes for an account, and the account of the file's bytes (nullopt: defect;
    // version receives the file's version text).
    QByteArray encode(const ScanAccount& account) const;
    std::optional<ScanAccount> decode(const QByteArray& bytes, QByteArray& version) const;

private:
    QString setAside() const;

    QString m_path;
    QByteArray m_key;
};

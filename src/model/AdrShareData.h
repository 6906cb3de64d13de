#pragma once

#include <QString>

// How the scan-folder wizard shared a PC folder for a server entry, so that the sharing can be
// restored or removed later.
class CAdrShareData
{
public:
    // Compare every field but number and serverId.
    static constexpr int kCompareWithoutNumbers = 2;

    // False for a null argument. The three flags and six texts must match; unless mode is
    // kCompareWithoutNumbers, number and serverId too.
    bool IsEqual(const CAdrShareData* other, int mode = 0) const;

    quint8 shareActive = 0; // sharing confirmed or restored while the program runs
    quint8 autoShared = 0;  // the wizard shared the folder itself
    qint32 userCreated = 0; // the account is the Scan Service User, created at the next save
    QString text0;          // server name / IP address of the entry when the wizard filled the record
    QString shareName;
    QString folder;
    QString path;
    QString loginName;
    QString loginPassword;
    quint16 number = 0;   // 1-based position in the document's list of sharing records
    quint16 serverId = 0; // the server entry it belongs to; 0 = none
};

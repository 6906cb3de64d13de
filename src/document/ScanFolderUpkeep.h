#pragma once

#include <QString>

class CAdrData;
class CAdrHistory;

// The account on this computer that scanners log on with to store their scans: the one the
// wizard last made or found. It outlives every wizard run and is kept between program runs.
struct ScanAccount
{
    bool exists = false;
    QString loginName;
    QString loginPassword;
};

// The scan-folder work that goes with reading and saving the printer address book: the scanner
// account file and the folder sharing of server entries. The document calls it at the points
// where the account and the shares must follow the address book.
class IScanFolderUpkeep
{
public:
    virtual ~IScanFolderUpkeep() = default;
    // Loads the scanner account kept on this computer; empties the history's sharing records.
    virtual void ReadScanAccountFile(CAdrHistory& history, ScanAccount& account) = 0;
    virtual void WriteScanAccountFile(const ScanAccount& account) = 0;
    // After the printer address book was written, inside the change that records the save:
    // shares the folders and creates, enables or disables the scanner account as the server
    // entries of before, the book as it was sent, now require. saved is the book as the device
    // holds it now, about to be loaded: its servers get their sharing records back.
    virtual void RunSharingUpkeep(CAdrHistory& history, const CAdrData& before, CAdrData& saved,
                                  ScanAccount& account) = 0;
};

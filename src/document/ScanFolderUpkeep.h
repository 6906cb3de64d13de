#pragma once

class CAdrData;
class CAdrHistory;

// The scan-folder work that goes with reading and saving the printer address book: the scanner
// account file and the folder sharing of server entries. The document calls it at the points
// where the account and the shares must follow the address book.
class IScanFolderUpkeep
{
public:
    virtual ~IScanFolderUpkeep() = default;
    // Loads the scanner account and the sharing records into the history.
    virtual void readScannerAccountFile(CAdrHistory& history) = 0;
    virtual void writeScannerAccountFile(const CAdrHistory& history) = 0;
    // After the printer address book was written: shares, unshares and creates accounts as the
    // server entries now require; before is the state before the save.
    virtual void RunSharingUpkeep(CAdrHistory& history, const CAdrData& before) = 0;
};

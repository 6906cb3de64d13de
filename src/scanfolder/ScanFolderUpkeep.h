#pragma once

#include "document/ScanFolderUpkeep.h"
#include "model/AdrHistory.h"

class CAdrShareData;
class ScanAccountStorage;
class SharingOperations;

// Makes what the wizard recorded real when the printer address book is saved: shares the folders
// of the wizard-made server entries, creates or enables the scanner account while an entry uses
// it and disables it when none does. Shares are never removed and the account never deleted, so
// that a scanner still set up for them keeps working. Also reads and writes the scanner account
// kept between runs.
class ScanFolderUpkeep : public IScanFolderUpkeep
{
public:
    ScanFolderUpkeep(SharingOperations& operations, const ScanAccountStorage& storage);

    void ReadScanAccountFile(CAdrHistory& history, ScanAccount& account) override;
    void WriteScanAccountFile(const ScanAccount& account) override;
    void RunSharingUpkeep(CAdrHistory& history, const CAdrData& before, CAdrData& saved,
                          ScanAccount& account) override;

private:
    // Carries out one record: false when its folder could not be shared.
    bool applyRecord(CAdrShareData& record, ScanAccount& account);
    static void keepRecord(CAdrShareArray& records, const CAdrShareData& record);
    void enableWhenDisabled(const QString& name);
    bool createAccount(const QString& name, const QString& password);

    SharingOperations& m_operations;
    const ScanAccountStorage& m_storage;
    // The user hears once per run that no secret store keeps the password.
    bool m_toldPasswordInFile = false;
};

#pragma once

#include "model/AdrMemberAioServer.h"

#include <QString>

class SharingOperations;
struct ScanAccount;

// The pages of the scan-folder wizard, by id; one run shows one of the two account pages.
enum SmbWizardPageId : int {
    kFolderPageId,
    kNewAccountPageId, // the scanner account the wizard proposes (Auto Share on)
    kAccountPageId,    // an account the user names for a folder shared already
    kConfirmPageId,
};

// What the pages of one wizard run share.
struct SmbWizardState
{
    SharingOperations& operations;
    // The document's scanner account: every wizard run proposes the same one.
    ScanAccount& scanAccount;
    // The entry the pages fill: server name, share name, path, login name and password.
    CAdrMemberAioServer result;
    // The scanner account is to be created (or enabled) at the next save for this entry.
    bool createAccount = false;
    // The folder is to be shared at the next save.
    bool autoShare = true;
    QString folderToShare;
};

#pragma once

#include "HelperTypes.h"
#include "OpenFolder.h"

#include <sys/acl.h>
#include <vector>

// The ACL entries that let the scanner account use a shared folder. They are set on the open
// folders, never on a path, and taken back whole when the share cannot be made.
class FolderAccess
{
public:
    FolderAccess() = default;
    FolderAccess(const FolderAccess&) = delete;
    FolderAccess& operator=(const FolderAccess&) = delete;
    ~FolderAccess();

    // The account may read, write and enter the folder; default entries for the account and the
    // user keep new files usable by both, whichever of the two made them. smbd, running as the
    // account, must also pass through every folder above: where a folder of the user's does not
    // let others pass, the account alone may now pass, without listing or reading anything there.
    // That walk stops at the user's home and at the first folder that is not the user's. False
    // when an ACL could not be set; whatever was set is taken back then.
    bool grant(const OpenFolder& folder, uid_t account, const InvokingUser& user);
    // Puts back every ACL grant changed, as it was before.
    void takeBack();

private:
    struct SavedAcl
    {
        int descriptor = -1;
        acl_t access = nullptr;
        acl_t defaults = nullptr; // only for the shared folder itself
    };

    bool grantFolder(const OpenFolder::Level& folder, uid_t account, uid_t owner);
    bool grantPassage(const OpenFolder::Level& folder, uid_t account);
    void release();

    std::vector<SavedAcl> m_saved;
};

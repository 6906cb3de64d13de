/*
 * Grants a local account access to an opened folder through POSIX ACLs, and undoes the changes
 * made so far when a step fails. The folder's access ACL gives the account full rights. Its
 * default ACL gives both the account and the owner full rights, so new files inherit them. Parent
 * folders owned by the user that others cannot enter get a passage right only, up to the user's
 * home. Every ACL is saved before it changes, and takeBack restores the saved copies in reverse
 * order. release, also run on destruction, only frees the copies, so granted rights stay.
 */
#include "FolderAccess.h"

#include <acl/libacl.h>
#include <string>

namespace
{
constexpr acl_perm_t kEveryPermission[] = {ACL_READ, ACL_WRITE, ACL_EXECUTE};

// libacl sets a default ACL by name only. The descriptor's entry in /proc is a link to the open
// folder itself, never resolved through the folder's path again.
std::string defaultAclPath(int descriptor)
{
    return "/proc/self/fd/" + std::to_string(descriptor);
}

void freeAcl(acl_t acl)
{
    if (acl != nullptr)
        acl_free(acl);
}

// The named user entry for uid, made when there is none.
bool userEntry(acl_t* acl, uid_t uid, acl_entry_t* entry)
{
    // Looks for a named user entry with this uid. A tag or qualifier that cannot be read fails the
    // search, rather than leading to a second entry for the user.
    for (int found = acl_get_entry(*acl, ACL_FIRST_ENTRY, entry); found == 1;
         found = acl_get_entry(*acl, ACL_NEXT_ENTRY, entry)) {
        acl_tag_t tag = ACL_UNDEFINED_TAG;
        if (acl_get_tag_type(*entry, &tag) != 0)
            return false;
        if (tag != ACL_USER)
            continue;
        auto* qualifier = static_cast<uid_t*>(acl_get_qualifier(*entry));
        if (qualifier == nullptr)
            return false;
        const bool same = *qualifier == uid;
        // acl_get_qualifier returns an allocated copy, freed here before its result is used.
        acl_free(qualifier);
        if (same)
            return true;
    }
    // acl_create_entry may reallocate the ACL, which is why the ACL is passed by pointer.
    return acl_create_entry(acl, entry) == 0 && acl_set_tag_type(*entry, ACL_USER) == 0
           && acl_set_qualifier(*entry, &uid) == 0;
}

// Gives the user exactly these permissions, as `setfacl -m u:UID:PERMS` does, mask included.
bool setUserPermissions(acl_t* acl, uid_t uid, acl_perm_t permissions)
{
    acl_entry_t entry = nullptr;
    acl_permset_t permissionSet = nullptr;
    // Clearing first leaves exactly the asked permissions, dropping any the user held before.
    if (!userEntry(acl, uid, &entry) || acl_get_permset(entry, &permissionSet) != 0
        || acl_clear_perms(permissionSet) != 0)
        return false;
    for (const acl_perm_t permission : kEveryPermission) {
        if ((permissions & permission) != 0 && acl_add_perm(permissionSet, permission) != 0)
            return false;
    }
    // acl_calc_mask widens the mask to cover the new entry, so an older, narrower mask cannot cut
    // it back. acl_valid then checks the whole list before it is written.
    return acl_set_permset(entry, permissionSet) == 0 && acl_calc_mask(acl) == 0 && acl_valid(*acl) == 0;
}

// A folder without default entries starts them from the owner, group and others entries of its
// access ACL, as setfacl does.
acl_t baseEntriesOf(acl_t access)
{
    acl_t base = acl_init(3);
    acl_entry_t entry = nullptr;
    for (int found = acl_get_entry(access, ACL_FIRST_ENTRY, &entry); base != nullptr && found == 1;
         found = acl_get_entry(access, ACL_NEXT_ENTRY, &entry)) {
        acl_tag_t tag = ACL_UNDEFINED_TAG;
        acl_entry_t copy = nullptr;
        // Named users and groups and the mask are left out; only the three base entries are
        // copied.
        if (acl_get_tag_type(entry, &tag) != 0
            || ((tag == ACL_USER_OBJ || tag == ACL_GROUP_OBJ || tag == ACL_OTHER)
                && (acl_create_entry(&base, &copy) != 0 || acl_copy_entry(copy, entry) != 0))) {
            freeAcl(base);
            return nullptr;
        }
    }
    return base;
}
} // namespace

FolderAccess::~FolderAccess()
{
    release();
}

bool FolderAccess::grant(const OpenFolder& folder, uid_t account, const InvokingUser& user)
{
    if (!grantFolder(folder.folder(), account, user.uid)) {
        takeBack();
        return false;
    }
    const std::vector<OpenFolder::Level>& levels = folder.levels();
    // Never "/": the walk ends below it at the latest.
    for (std::size_t index = levels.size() - 1; index-- > 1;) {
        const OpenFolder::Level& level = levels[index];
        // The walk stops at the first level the user does not own, so folders of others are left
        // as they are.
        if (level.status.st_uid != user.uid)
            break;
        // A level whose others-execute bit is set lets the account pass already and gets no entry.
        if ((level.status.st_mode & S_IXOTH) == 0 && !grantPassage(level, account)) {
            takeBack();
            return false;
        }
        // The home is the last level changed, even when the user owns folders above it.
        if (level.path == user.home)
            break;
    }
    return true;
}

bool FolderAccess::grantFolder(const OpenFolder::Level& folder, uid_t account, uid_t owner)
{
    const std::string defaultsPath = defaultAclPath(folder.descriptor);
    // The record is pushed even when a read failed, so takeBack sees each level it touched; a
    // nullptr there means there is nothing to restore.
    SavedAcl saved{folder.descriptor, acl_get_fd(folder.descriptor),
                   acl_get_file(defaultsPath.c_str(), ACL_TYPE_DEFAULT)};
    m_saved.push_back(saved);
    if (saved.access == nullptr || saved.defaults == nullptr)
        return false;
    acl_t access = acl_dup(saved.access);
    // acl_valid requires owner, group and others entries, so an empty default ACL is first seeded
    // from the access ACL, as setfacl does.
    acl_t defaults = acl_entries(saved.defaults) > 0 ? acl_dup(saved.defaults) : baseEntriesOf(saved.access);
    constexpr acl_perm_t kFull = ACL_READ | ACL_WRITE | ACL_EXECUTE;
    // The owner gets a default entry too, so files the account creates in the folder stay fully
    // usable by the owner.
    const bool granted =
        access != nullptr && defaults != nullptr && setUserPermissions(&access, account, kFull)
        && setUserPermissions(&defaults, account, kFull) && setUserPermissions(&defaults, owner, kFull)
        && acl_set_fd(folder.descriptor, access) == 0
        && acl_set_file(defaultsPath.c_str(), ACL_TYPE_DEFAULT, defaults) == 0;
    freeAcl(access);
    freeAcl(defaults);
    return granted;
}

bool FolderAccess::grantPassage(const OpenFolder::Level& folder, uid_t account)
{
    // Passage changes the access ACL only, so takeBack leaves this level's default ACL alone.
    SavedAcl saved{folder.descriptor, acl_get_fd(folder.descriptor), nullptr};
    m_saved.push_back(saved);
    if (saved.access == nullptr)
        return false;
    acl_t access = acl_dup(saved.access);
    // Execute only: the account may pass through the level but not list or change it.
    const bool granted = access != nullptr && setUserPermissions(&access, account, ACL_EXECUTE)
                         && acl_set_fd(folder.descriptor, access) == 0;
    freeAcl(access);
    return granted;
}

void FolderAccess::takeBack()
{
    // Reverse order undoes the passages before the folder; the return values of the restoring
    // calls are not checked.
    for (auto saved = m_saved.rbegin(); saved != m_saved.rend(); ++saved) {
        if (saved->access != nullptr)
            acl_set_fd(saved->descriptor, saved->access);
        if (saved->defaults == nullptr)
            continue;
        const std::string defaultsPath = defaultAclPath(saved->descriptor);
        // A folder that had no default entries gets its default ACL removed rather than an empty
        // one written.
        if (acl_entries(saved->defaults) == 0)
            acl_delete_def_file(defaultsPath.c_str());
        else
            acl_set_file(defaultsPath.c_str(), ACL_TYPE_DEFAULT, saved->defaults);
    }
    release();
}

void FolderAccess::release()
{
    for (const SavedAcl& saved : m_saved) {
        freeAcl(saved.access);
        freeAcl(saved.defaults);
    }
    // Clearing the list means a later release, or the destructor, frees nothing twice.
    m_saved.clear();
}

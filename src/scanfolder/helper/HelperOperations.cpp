#include "HelperOperations.h"

#include "BecomeUser.h"
#include "FolderAccess.h"
#include "HelperChecks.h"
#include "OpenFolder.h"
#include "ToolRunner.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <pwd.h>
#include <sstream>

namespace
{
const char* const kShareRemark = "Sharing for the scanner to save the scanned images to PC";

int refuse(const char* reason)
{
    std::fprintf(stderr, "abe-sharing-helper: %s\n", reason);
    return kExitRefused;
}

int toolFailed(const std::string& tool)
{
    std::fprintf(stderr, "abe-sharing-helper: %s failed\n", tool.c_str());
    return kExitToolFailed;
}

// The Samba tools take another configuration by different options.
std::vector<std::string> withConfig(const HelperContext& context, const char* option,
                                    std::vector<std::string> arguments)
{
    if (!context.sambaConfig.empty())
        arguments.insert(arguments.begin(), {option, context.sambaConfig});
    return arguments;
}

int checkedScannerAccount(const std::string& name)
{
    if (!isAcceptedAccountName(name))
        return refuse("refused account name");
    // Only the scanner's own accounts: the helper must become neither a way to lock someone out nor
    // one to let another account into a folder.
    if (!isScannerAccount(name))
        return refuse("not a scanner account");
    return kExitDone;
}

// The flags of the account in pdbedit's listing in smbpasswd form, one account a line:
// name:uid:LM hash:NT hash:[flags]:LCT-...
std::optional<std::string> accountFlags(const std::string& listing, const std::string& name)
{
    std::istringstream lines(listing);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::string field;
        for (int index = 0; std::getline(fields, field, ':'); ++index) {
            if (index == 0 && field != name)
                break;
            if (index == 4 && field.size() >= 2 && field.front() == '[' && field.back() == ']')
                return field.substr(1, field.size() - 2);
        }
    }
    return std::nullopt;
}
} // namespace

int createAccount(const HelperContext& context, const std::string& name, const std::string& password)
{
    if (!isAcceptedAccountName(name))
        return refuse("refused account name");
    if (!isAcceptedPassword(password))
        return refuse("refused password");
    if (::getpwnam(name.c_str()) != nullptr)
        return refuse("the account exists already");
    if (runTool("useradd", {"--system", "--no-create-home", "--home-dir", "/nonexistent", "--shell",
                            "/usr/sbin/nologin", "--comment", kScannerAccountComment, "--", name})
        != 0)
        return toolFailed("useradd");
    std::string twice = password + '\n' + password + '\n';
    const int added = runToolWithInput("smbpasswd", withConfig(context, "-c", {"-s", "-a", name}), twice);
    std::fill(twice.begin(), twice.end(), '\0');
    if (added != 0 || runTool("smbpasswd", withConfig(context, "-c", {"-e", name})) != 0) {
        // An account Samba does not know would stand in the way of the next try under this name.
        runTool("smbpasswd", withConfig(context, "-c", {"-x", name}));
        runTool("userdel", {"--", name});
        return toolFailed("smbpasswd");
    }
    return kExitDone;
}

int setAccountEnabled(const HelperContext& context, const std::string& name, bool enable)
{
    if (const int checked = checkedScannerAccount(name); checked != kExitDone)
        return checked;
    if (runTool("smbpasswd", withConfig(context, "-c", {enable ? "-e" : "-d", name})) != 0)
        return toolFailed("smbpasswd");
    return kExitDone;
}

int queryAccountEnabled(const HelperContext& context, const std::string& name)
{
    if (const int checked = checkedScannerAccount(name); checked != kExitDone)
        return checked;
    std::string listing;
    if (runToolForOutput("pdbedit", withConfig(context, "-s", {"-L", "-w", "-u", name}), listing) != 0)
        return toolFailed("pdbedit");
    const std::optional<std::string> flags = accountFlags(listing, name);
    if (!flags)
        return toolFailed("pdbedit");
    return flags->find('D') == std::string::npos ? kExitDone : kExitNotEnabled;
}

int shareFolder(const HelperContext& context, const std::string& folder, const std::string& shareName,
                const std::string& account)
{
    if (!isAcceptedShareName(shareName))
        return refuse("refused share name");
    const std::optional<std::string> resolved = acceptedFolder(folder, context.user);
    if (!resolved)
        return refuse("refused folder");
    if (const int checked = checkedScannerAccount(account); checked != kExitDone)
        return checked;
    const uid_t accountId = ::getpwnam(account.c_str())->pw_uid;

    // Every step runs with the user's own rights: whatever the user could not change stays out of
    // reach, and smbd takes a usershare only from the folder's owner anyway.
    if (!becomeUser(context.user))
        return refuse("cannot take the user's rights");
    const std::optional<OpenFolder> opened = OpenFolder::open(*resolved);
    if (!opened
        || (opened->folder().status.st_uid != context.user.uid
            && !isInsideFolder(*resolved, context.user.home)))
        return refuse("the folder changed after its checks");

    // The permissions come before the share: a share whose folder the account cannot write would
    // otherwise count as done at the next save.
    FolderAccess access;
    if (!access.grant(*opened, accountId, context.user))
        return toolFailed("setting the folder's ACL");

    // Whether the user may make usershares at all stays the administrator's decision (the
    // usershare folder's group). The account is named by its Unix SID, which needs no running smbd
    // to look up; guests never.
    const std::string acl = "S-1-22-1-" + std::to_string(accountId) + ":F";
    const std::vector<std::string> add = {"usershare",  "add", shareName,   *resolved,
                                          kShareRemark, acl,   "guest_ok=n"};
    if (runTool("net", withConfig(context, "-s", add)) != 0) {
        // The account keeps no way into a folder that is not shared for it.
        access.takeBack();
        return toolFailed("net usershare add");
    }
    return kExitDone;
}

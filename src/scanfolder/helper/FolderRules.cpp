/*
 * Decides whether a resolved folder may be shared by comparing it, as text, with the resolved home
 * folders of the local accounts. accountHomes builds that list from the password database,
 * dropping duplicates and "/". folderRefusal tests the folder against the list, with
 * isInsideFolder as the strict below-a-folder test.
 */
#include "FolderRules.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <pwd.h>

namespace
{
std::string resolvedHome(const char* home)
{
    char resolved[PATH_MAX];
    // An empty string stands for a missing, relative or unresolvable home, which accountHomes
    // skips.
    if (home == nullptr || home[0] != '/' || ::realpath(home, resolved) == nullptr)
        return {};
    return resolved;
}

bool hasHiddenName(const std::string& path)
{
    // In a resolved path every name follows a slash, so a slash followed by '.' marks a hidden
    // name: "/home/ann/.cache/x" gives true.
    for (std::size_t slash = path.find('/'); slash != std::string::npos; slash = path.find('/', slash + 1)) {
        if (slash + 1 < path.size() && path[slash + 1] == '.')
            return true;
    }
    return false;
}
} // namespace

bool isInsideFolder(const std::string& path, const std::string& folder)
{
    if (folder.empty() || folder == "/")
        return false;
    // The check for '/' after the prefix keeps "/home/ann2" from counting as inside "/home/ann".
    return path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0
           && path[folder.size()] == '/';
}

FolderRefusal folderRefusal(const std::string& resolvedFolder, const std::vector<std::string>& homes)
{
    if (hasHiddenName(resolvedFolder))
        return FolderRefusal::Hidden;
    if (std::find(homes.begin(), homes.end(), resolvedFolder) != homes.end())
        return FolderRefusal::Home;
    const bool holdsHome = std::any_of(homes.begin(), homes.end(), [&](const std::string& home) {
        return isInsideFolder(home, resolvedFolder);
    });
    // "/" is tested apart because isInsideFolder never counts anything as inside "/".
    return resolvedFolder == "/" || holdsHome ? FolderRefusal::AboveHome : FolderRefusal::None;
}

std::vector<std::string> accountHomes(const std::string& extraHome)
{
    std::vector<std::string> homes;
    if (!extraHome.empty())
        homes.push_back(extraHome);
    ::setpwent();
    while (const passwd* account = ::getpwent()) {
        std::string home = resolvedHome(account->pw_dir);
        // An account whose home is "/" (some services have one) would make every folder a home's.
        if (!home.empty() && home != "/" && std::find(homes.begin(), homes.end(), home) == homes.end())
            homes.push_back(std::move(home));
    }
    ::endpwent();
    return homes;
}

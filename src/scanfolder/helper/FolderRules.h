#pragma once

#include <string>
#include <vector>

// Which local folders may be shared for the scanner. The scanner's password travels to the
// printer and is kept there, so whoever learns it may write in the shared folder: a folder from
// which a user's programs read their start-up files must never be one. Plain C++, so that the
// helper and the program's wizard apply one and the same rule.

enum class FolderRefusal {
    None,      // may be shared
    Home,      // the home folder of an account
    AboveHome, // holds the home folder of an account
    Hidden,    // a hidden folder or one inside a hidden folder (a name starting with ".")
};

// path lies strictly below folder (both resolved).
bool isInsideFolder(const std::string& path, const std::string& folder);

// The rule for a resolved absolute path (no links, no "." or ".." names); homes are resolved.
FolderRefusal folderRefusal(const std::string& resolvedFolder, const std::vector<std::string>& homes);

// The resolved home folders of every account of this computer that has one, and extraHome.
std::vector<std::string> accountHomes(const std::string& extraHome = {});

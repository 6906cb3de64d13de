/*
 * Checks each argument before the helper hands it to a system tool: account names, share names,
 * passwords and folders, and whether an account is one this program made. The name checks use
 * allowed-character lists with length caps. acceptedFolder resolves the path, then applies in turn
 * the system-folder list, the ownership-or-home test and the rules of FolderRules, and returns the
 * resolved path only when all of them pass.
 */
#include "HelperChecks.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <pwd.h>
#include <sys/stat.h>

const char* const kScannerAccountComment = "Account for the scanner to save the scanned images to PC";

namespace
{
constexpr std::size_t kMaxAccountNameLength = 20;
constexpr std::size_t kMaxShareNameLength = 32;
constexpr std::size_t kMaxPasswordLength = 256;
const char* const kShareNameForbiddenChars = "\"/:|<>;,*?\\[]+=%";

// Folders of the system itself: sharing one, or a folder in one, would hand system files to the
// scanner account.
constexpr std::array<const char*, 15> kSystemFolders = {
    "/bin",  "/boot", "/dev",  "/etc",  "/lib", "/lib32", "/lib64", "/libx32",
    "/proc", "/run",  "/sbin", "/snap", "/sys", "/usr",   "/var",
};

bool isControlByte(unsigned char c)
{
    return c < 0x20 || c == 0x7f;
}

// The number of characters of UTF-8 text; nullopt when a byte sequence is not UTF-8.
std::optional<std::size_t> utf8Length(const std::string& text)
{
    std::size_t count = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t extra = 0;
        // Lead bytes 0xc2–0xdf, 0xe0–0xef and 0xf0–0xf4 start sequences of two, three and four
        // bytes. Any other byte from 0x80 up, whether a stray continuation byte or an invalid
        // lead, gives nullopt.
        if (lead >= 0xc2 && lead <= 0xdf)
            extra = 1;
        else if (lead >= 0xe0 && lead <= 0xef)
            extra = 2;
        else if (lead >= 0xf0 && lead <= 0xf4)
            extra = 3;
        else if (lead >= 0x80)
            return std::nullopt;
        // Too few bytes remain after the lead: "é" is c3 a9, so a lone c3 at the end fails here.
        if (text.size() - i <= extra)
            return std::nullopt;
        for (std::size_t k = 1; k <= extra; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xc0) != 0x80)
                return std::nullopt;
        }
        i += extra + 1;
        ++count;
    }
    return count;
}

std::optional<std::string> resolvedPath(const std::string& path)
{
    char resolved[PATH_MAX];
    if (::realpath(path.c_str(), resolved) == nullptr)
        return std::nullopt;
    return std::string(resolved);
}
} // namespace

bool isAcceptedAccountName(const std::string& name)
{
    if (name.empty() || name.size() > kMaxAccountNameLength)
        return false;
    const char first = name[0];
    if (!((first >= 'a' && first <= 'z') || (first >= 'A' && first <= 'Z') || first == '_'))
        return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'
               || c == '.' || c == '-';
    });
}

bool isAcceptedShareName(const std::string& name)
{
    const std::optional<std::size_t> length = utf8Length(name);
    // The length counts characters, not bytes, so 32 two-byte letters (64 bytes) still pass.
    if (!length || *length == 0 || *length > kMaxShareNameLength)
        return false;
    if (name.front() == ' ' || name.back() == ' ' || name.front() == '-')
        return false;
    if (name.find_first_not_of('.') == std::string::npos)
        return false;
    // Bytes from 0x80 up are neither control bytes nor forbidden, so the UTF-8 letters accepted
    // above pass this byte-by-byte scan.
    return std::none_of(name.begin(), name.end(), [](char c) {
        return isControlByte(static_cast<unsigned char>(c))
               || std::strchr(kShareNameForbiddenChars, c) != nullptr;
    });
}

bool isAcceptedPassword(const std::string& password)
{
    return !password.empty() && password.size() <= kMaxPasswordLength
           && std::none_of(password.begin(), password.end(),
                           [](char c) { return isControlByte(static_cast<unsigned char>(c)); });
}

std::optional<std::string> acceptedFolder(const std::string& folder, const InvokingUser& user)
{
    if (folder.empty() || folder[0] != '/' || folder.size() >= PATH_MAX)
        return std::nullopt;
    const std::optional<std::string> resolved = resolvedPath(folder);
    struct stat status = {};
    if (!resolved || ::stat(resolved->c_str(), &status) != 0 || !S_ISDIR(status.st_mode) || *resolved == "/")
        return std::nullopt;
    const bool isSystemFolder =
        std::any_of(kSystemFolders.begin(), kSystemFolders.end(), [&](const char* system) {
            // A system folder and anything below it are both refused: "/usr/share/x" matches
            // "/usr", while "/usrdata" matches nothing.
            return *resolved == system || isInsideFolder(*resolved, system);
        });
    if (isSystemFolder)
        return std::nullopt;
    // When the user has no home, user.home is empty and isInsideFolder returns false, so only
    // ownership can admit the folder.
    if (status.st_uid != user.uid && !isInsideFolder(*resolved, user.home))
        return std::nullopt;
    if (folderRefusal(*resolved, accountHomes(user.home)) != FolderRefusal::None)
        return std::nullopt;
    return resolved;
}

bool isScannerAccount(const std::string& name)
{
    const passwd* account = ::getpwnam(name.c_str());
    if (account == nullptr || account->pw_gecos == nullptr)
        return false;
    const std::string gecos = account->pw_gecos;
    // Only the text before the first comma is compared. With no comma, find gives npos and substr
    // takes the whole field.
    return gecos.substr(0, gecos.find(',')) == kScannerAccountComment;
}

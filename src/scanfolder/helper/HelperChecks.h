#pragma once

#include "FolderRules.h"
#include "HelperTypes.h"

#include <optional>
#include <string>

// The checks the helper makes on every argument before it acts, whoever started it. They are
// stricter than what the system tools accept: nothing that reaches a tool may be read by it as an
// option, and nothing may name a place outside what the invoking user may share.

// The comment that marks an account this program made for a scanner.
extern const char* const kScannerAccountComment;

// Letters, digits, "_", "." and "-", 1 to 20 characters, starting with a letter or "_": a name
// of digits would be read as a user id by the tools.
bool isAcceptedAccountName(const std::string& name);

// A share name both the program's editors and Samba's usershares accept: 1 to 32 characters of
// valid UTF-8, no control characters, none of "/:|<>;,*?\[]+=% and the double quote, no leading or
// trailing space, no leading "-", not dots alone.
bool isAcceptedShareName(const std::string& name);

// A password as the program generates or a user types it: 1 to 256 bytes, no control characters.
bool isAcceptedPassword(const std::string& password);

// The resolved path of a folder the invoking user may share: an existing directory, given as an
// absolute path, owned by that user or inside the user's home, neither "/" nor a system folder,
// and none FolderRules.h refuses (a home, a folder above one, a hidden folder).
std::optional<std::string> acceptedFolder(const std::string& folder, const InvokingUser& user);

// The account exists locally and carries the scanner comment as the first field of its GECOS.
bool isScannerAccount(const std::string& name);

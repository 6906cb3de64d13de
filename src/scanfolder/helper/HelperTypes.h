#pragma once

#include <string>
#include <sys/types.h>

// What the helper answers, as its exit code. The program maps every code but 0 (and 3 for a
// question about an account) to a failure; the codes only tell a reader of a log what went wrong.
enum HelperExit {
    kExitDone = 0,          // done; for is-enabled: the account is enabled
    kExitRefused = 1,       // an argument, the password or the usage was refused; nothing was changed
    kExitToolFailed = 2,    // a system tool failed; what it had done is undone where the helper can
    kExitNotEnabled = 3,    // is-enabled: the account is disabled
    kExitNotPrivileged = 4, // an operation that needs root started without it, or not by root or pkexec
};

// The user on whose behalf the helper runs: the one pkexec authenticated, root itself, or the user
// who started it without root for the one operation that needs none.
struct InvokingUser
{
    uid_t uid = 0;
    gid_t gid = 0;
    std::string name;
    std::string home; // resolved; empty when the account has none that exists
};

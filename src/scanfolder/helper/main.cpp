// abe-sharing-helper: the steps of the scan-folder set-up that reach beyond the user's own files.
//
//   abe-sharing-helper [--config SMB.CONF] create-account NAME        (the password on stdin)
//   abe-sharing-helper [--config SMB.CONF] set-enabled NAME on|off
//   abe-sharing-helper [--config SMB.CONF] is-enabled NAME
//   abe-sharing-helper [--config SMB.CONF] share-folder FOLDER SHARE-NAME ACCOUNT
//
// The first three run as root, through pkexec for the user it names in PKEXEC_UID, or started by
// root directly. share-folder needs no root: the user starts it directly, and it acts as that
// user whatever it was started as. Only a caller without pkexec may name another Samba
// configuration. It prints nothing on stdout and never the password. Exit codes: 0 done
// (is-enabled: enabled), 1 refused, 2 a system tool failed, 3 is-enabled: the account is
// disabled, 4 an operation that needs root started without it, or root's started by neither root
// nor pkexec.
#include "HelperOperations.h"
#include "ToolRunner.h"

#include <algorithm>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace
{
// Longer than any accepted password, so that a longer one is seen and refused, not cut.
constexpr std::size_t kMaxInputLength = 300;

std::optional<uid_t> parsedUid(const char* text)
{
    const std::size_t length = std::strlen(text);
    if (length == 0 || length > 10 || std::strspn(text, "0123456789") != length)
        return std::nullopt;
    const unsigned long value = std::strtoul(text, nullptr, 10);
    if (value > static_cast<unsigned long>(static_cast<uid_t>(-1)) - 1)
        return std::nullopt;
    return static_cast<uid_t>(value);
}

std::optional<InvokingUser> invokingUser(const char* pkexecUid)
{
    std::optional<uid_t> uid = ::getuid();
    if (::geteuid() != 0) {
        // Without root the helper can do nothing the user could not; it must not pose as another.
        if (*uid != ::geteuid())
            return std::nullopt;
    } else if (pkexecUid != nullptr) {
        uid = parsedUid(pkexecUid);
    } else if (*uid != 0) {
        return std::nullopt;
    }
    const passwd* entry = uid ? ::getpwuid(*uid) : nullptr;
    if (entry == nullptr)
        return std::nullopt;
    InvokingUser user;
    user.uid = entry->pw_uid;
    user.gid = entry->pw_gid;
    user.name = entry->pw_name;
    char home[PATH_MAX];
    if (entry->pw_dir != nullptr && ::realpath(entry->pw_dir, home) != nullptr && std::strcmp(home, "/") != 0)
        user.home = home;
    return user;
}

// The password the program sends, one line on stdin.
std::optional<std::string> readPassword()
{
    std::string input = readFrom(STDIN_FILENO, kMaxInputLength);
    if (input.size() > kMaxInputLength) {
        std::fill(input.begin(), input.end(), '\0');
        return std::nullopt;
    }
    if (!input.empty() && input.back() == '\n')
        input.pop_back();
    return input;
}

int usage()
{
    std::fputs("usage: abe-sharing-helper [--config SMB.CONF] create-account NAME | set-enabled NAME on|off"
               " | is-enabled NAME | share-folder FOLDER SHARE-NAME ACCOUNT\n",
               stderr);
    return kExitRefused;
}

int run(HelperContext& context, const std::vector<std::string>& arguments)
{
    const std::string& operation = arguments[0];
    if (operation == "share-folder" && arguments.size() == 4)
        return shareFolder(context, arguments[1], arguments[2], arguments[3]);
    if (::geteuid() != 0) {
        std::fputs("abe-sharing-helper: must run as root\n", stderr);
        return kExitNotPrivileged;
    }
    if (operation == "create-account" && arguments.size() == 2) {
        std::optional<std::string> password = readPassword();
        const int result = password ? createAccount(context, arguments[1], *password) : kExitRefused;
        if (password)
            std::fill(password->begin(), password->end(), '\0');
        return result;
    }
    if (operation == "set-enabled" && arguments.size() == 3
        && (arguments[2] == "on" || arguments[2] == "off"))
        return setAccountEnabled(context, arguments[1], arguments[2] == "on");
    if (operation == "is-enabled" && arguments.size() == 2)
        return queryAccountEnabled(context, arguments[1]);
    return usage();
}
} // namespace

int main(int argc, char** argv)
{
    ::umask(022);
    // A tool that ends without reading its input must not end the helper with it.
    std::signal(SIGPIPE, SIG_IGN);
    const char* pkexecUid = ::geteuid() == 0 ? std::getenv("PKEXEC_UID") : nullptr;
    const std::optional<InvokingUser> user = invokingUser(pkexecUid);
    if (!user) {
        std::fputs("abe-sharing-helper: start it through pkexec\n", stderr);
        return kExitNotPrivileged;
    }
    HelperContext context{*user, {}};
    std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() >= 2 && arguments[0] == "--config") {
        struct stat status = {};
        // Another configuration would move every Samba file the tools write, so only a caller who
        // has root already, or who gains nothing by it, may ask.
        if (pkexecUid != nullptr || arguments[1].empty() || arguments[1][0] != '/'
            || ::stat(arguments[1].c_str(), &status) != 0 || !S_ISREG(status.st_mode))
            return usage();
        context.sambaConfig = arguments[1];
        arguments.erase(arguments.begin(), arguments.begin() + 2);
    }
    if (arguments.empty())
        return usage();
    return run(context, arguments);
}

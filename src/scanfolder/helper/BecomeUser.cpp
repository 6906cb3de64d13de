#include "BecomeUser.h"

#include <grp.h>
#include <unistd.h>

bool becomeUser(const InvokingUser& user)
{
    if (::geteuid() == user.uid && ::getuid() == user.uid)
        return true;
    if (::initgroups(user.name.c_str(), user.gid) != 0 || ::setgid(user.gid) != 0 || ::setuid(user.uid) != 0)
        return false;
    // A process that could regain root would make the drop meaningless.
    return ::getuid() == user.uid && ::geteuid() == user.uid && (user.uid == 0 || ::setuid(0) != 0);
}

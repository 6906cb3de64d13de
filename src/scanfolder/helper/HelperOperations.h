#pragma once

#include "HelperTypes.h"

#include <string>

// The helper's operations. Each checks its arguments again (HelperChecks.h) and answers with a
// HelperExit code. sambaConfig is the smb.conf the Samba tools read; empty for the system's.
struct HelperContext
{
    InvokingUser user;
    std::string sambaConfig;
};

// A local system account without a login shell or home, with the scanner comment, added to
// Samba's password database with the password and enabled. Only for a name nobody has.
int createAccount(const HelperContext& context, const std::string& name, const std::string& password);
// Sets the Samba account flag of a scanner account.
int setAccountEnabled(const HelperContext& context, const std::string& name, bool enable);
// kExitDone when the scanner account is enabled in Samba's database, kExitNotEnabled when not.
int queryAccountEnabled(const HelperContext& context, const std::string& name);
// As the invoking user, whatever the helper ran as: grants the scanner account access to the
// folder, then shares it as a usershare of the user that only the account may use. A share that
// cannot be made takes the access back.
int shareFolder(const HelperContext& context, const std::string& folder, const std::string& shareName,
                const std::string& account);

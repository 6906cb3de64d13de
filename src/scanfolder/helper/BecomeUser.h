#pragma once

#include "HelperTypes.h"

// Gives up root for good: the process takes the user's ids and groups and can never regain root.
// True when the process runs as the user afterwards (also when it did already).
bool becomeUser(const InvokingUser& user);

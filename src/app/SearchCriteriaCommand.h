#pragma once

#include "distribution/DiscoverySettings.h"

#include <functional>

class CUserInfo;

// The network search's criteria as the user keeps them: DiscoveryTimeOut, CommunityName and
// Subnet, with the agents' standard port. Opens runDialogs on the stored criteria; when it
// answers that the user changed them ("Search Criteria" has its own OK, so this holds whatever
// the dialogs around it answered) they are stored. A value that cannot be written is reported,
// or the next start would search with the old criteria without a word. False when nothing
// changed or the criteria could not be stored.
bool runSearchCriteriaCommand(CUserInfo& settings, const std::function<bool(DiscoverySettings&)>& runDialogs);

/*
 * Loads the search criteria from the user's settings and lets runDialogs edit them. The settings
 * are saved only when runDialogs returns true.
 */
#include "app/SearchCriteriaCommand.h"

#include "app/MessageBox.h"
#include "app/UserInfo.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"

bool runSearchCriteriaCommand(CUserInfo& settings, const std::function<bool(DiscoverySettings&)>& runDialogs)
{
    DiscoverySettings criteria;
    criteria.discoveryTimeOut = settings.GetDiscoveryTimeOut();
    criteria.communityName = settings.GetCommunityName();
    criteria.subnet = settings.GetSubnet();
    if (!runDialogs(criteria))
        return false;
    // The setters run in order and stop at the first failure, so later values are not attempted.
    // Any failure shows one warning and returns false.
    if (settings.SetDiscoveryTimeOut(criteria.discoveryTimeOut)
        && settings.SetCommunityName(criteria.communityName) && settings.SetSubnet(criteria.subnet))
        return true;
    ShowMessageBox(loadString(IDS_SETTINGS_NOT_SAVED), MessageButtons::Ok, MessageIcon::Warning);
    return false;
}

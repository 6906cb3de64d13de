/*
 * Copies the stored configuration into a ConfigurationChoice, lets the dialog edit it, and writes
 * the result back.
 */
#include "app/ConfigurationCommand.h"

#include "app/UserInfo.h"

namespace
{
} // namespace

bool runConfigurationCommand(CUserInfo& settings, const std::function<bool(ConfigurationChoice&)>& runDialog)
{
    ConfigRecord config = settings.GetConfig();
    const bool savedConnection = settings.GetConTypeSave() != 0;
    ConfigurationChoice choice;
    choice.fromLargest = config.newIdsFromLargest();
    choice.realTimeSearch = config.realTimeSearch();
    choice.resetAvailable = savedConnection || config.connectCautionSilenced();
    choice.internationalPrefix = settings.internationalPrefix();
    if (!runDialog(choice) || !isInternationalPrefix(choice.internationalPrefix))
        return false;

    config.speedDialMode =
        choice.fromLargest ? ConfigRecord::kSpeedDialFromLargest : ConfigRecord::kSpeedDialFromSmallest;
    config.searchMode = choice.realTimeSearch ? 1 : 0;
    // Clearing this flag brings back the connection caution; the saved connection type is cleared
    // below for the same reset.
    if (choice.reset)
        config.flags &= ~ConfigRecord::kFlagNoConnectCaution;
    bool written = settings.SetConfig(config);
    // Each write sits before && so that it still runs after an earlier write failed; the result is
    // false if any write failed.
    written = settings.setInternationalPrefix(choice.internationalPrefix) && written;
    if (choice.reset)
        written = settings.SetConTypeSave(0) && written;
    return written;
}

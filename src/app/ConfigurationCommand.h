#pragma once

#include "app/UserInfo.h"

#include <QString>

#include <functional>

// What the Environmental Settings dialog shows and edits.
struct ConfigurationChoice
{
    // New printer entries take the id after the largest in use instead of the smallest free one.
    bool fromLargest = false;
    // The search bar filters while typing instead of on Enter.
    bool realTimeSearch = true;
    // Some "do not show again" choice is in force, so the reset button is offered.
    bool resetAvailable = false;
    // The user pressed the reset button.
    bool reset = false;
    // What imports dial for a number's leading "+" (one to four digits).
    QString internationalPrefix = CUserInfo::defaultInternationalPrefix();
};

// The Environmental Settings command: reads the settings, lets runDialog edit the choice (true on
// OK) and stores it. The reset brings back both the start-up connection dialog and the connection
// caution; without it the stored "do not show" choices stay as they are. False when the dialog
// was cancelled or a value could not be written (or the prefix is none: nothing is then stored).
bool runConfigurationCommand(CUserInfo& settings, const std::function<bool(ConfigurationChoice&)>& runDialog);

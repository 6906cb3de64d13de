#include "editors/QuickSetting.h"

bool isQuickSettingAvailable()
{
    // This build carries no wizard that shares a folder for the device, so the server editor must
    // not offer one.
    return false;
}

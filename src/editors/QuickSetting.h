#pragma once

// Whether the Computer Settings wizard can set up a scan folder on this computer for a server
// entry; the server editor enables its wizard button only then.
bool isQuickSettingAvailable();

#pragma once

// What abectl answers its caller with; scripts and timers act on these, so they never change.
enum ExitCode : int {
    kExitDone = 0,
    kExitUsage = 1,             // the command line is wrong
    kExitFailure = 2,           // a device or a file failed
    kExitSomeDevicesFailed = 3, // a distribution reached some devices and not others
    kExitBookChanged = 4,       // someone else changed the device's book since it was read: nothing written
};

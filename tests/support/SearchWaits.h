#pragma once

// Waiting for a network search in the tests: for the devices a test expects, not for a search
// window to pass, so that a loaded machine answering late does not fail a test.
#include "distribution/DeviceSearch.h"

#include <QDeadlineTimer>
#include <QSignalSpy>

// The longest a test waits for what a search should bring; only a failing test waits that long.
constexpr int kSearchCeilingMs = 60000;
// The search time of tests that expect devices. A search reports what a find kept when the find
// ends, after a quarter of this: five seconds leave a loaded machine ample time to answer on
// loopback, and the second find gives a late device another chance. A single target's find ends
// with its answer, and tests end a sweep themselves once the devices they expect are in.
constexpr int kDeviceSearchSeconds = 20;

// Waits until the spy on DeviceSearch::deviceFound has seen `count` devices; false at the ceiling.
inline bool waitForDevices(QSignalSpy& found, int count)
{
    const QDeadlineTimer deadline(kSearchCeilingMs);
    while (found.size() < count) {
        if (deadline.hasExpired() || !found.wait(static_cast<int>(deadline.remainingTime()))) {
            return found.size() >= count;
        }
    }
    return true;
}

// Ends a search that has brought what the test expects and waits for its searchEnded, which the
// spy on it may have seen already.
inline bool endSearch(DeviceSearch& search, QSignalSpy& ended)
{
    search.cancel();
    return !ended.isEmpty() || ended.wait(kSearchCeilingMs);
}

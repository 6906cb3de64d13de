#pragma once

#include "abxchg/DataSet.h"
#include "abxchg/abxchgif.h"

#include <functional>

// The data sets behind the handles the library hands out. Safe to use from any thread: the
// table is guarded by one mutex, each set by a reader-writer lock of its own, so that one set
// may be read by several threads at once (one book sent to many devices) while another is
// filled. A handle is never given out twice, so a stale handle can never reach a newer set.
namespace HandleRegistry
{
AbifDataHandle create();
// ABIF_OK, or ABIF_E_INVALID_HANDLE.
int32_t remove(AbifDataHandle handle);

// Runs the function on the set under a shared lock and returns its result;
// ABIF_E_INVALID_HANDLE when the handle names no set.
int32_t read(AbifDataHandle handle, const std::function<int32_t(const DataSet&)>& function);
// As read, under the exclusive lock.
int32_t write(AbifDataHandle handle, const std::function<int32_t(DataSet&)>& function);
// A copy of the set (cheap: the records are shared until changed). False for an unknown handle.
bool snapshot(AbifDataHandle handle, DataSet& copy);
} // namespace HandleRegistry

/*
 * Keeps each data set in a shared Entry, in one process-wide map keyed by handle. The table's
 * mutex is held only to find, add or erase an entry; read and write take the entry's own lock
 * after it is released, so a long function on one set holds up neither the table nor other sets.
 * Handles come from a counter that only rises.
 */
#include "abxchg/HandleRegistry.h"

#include <map>
#include <memory>
#include <mutex>
#include <shared_mutex>

namespace
{
struct Entry
{
    std::shared_mutex lock;
    DataSet set;
};

struct Table
{
    std::mutex lock;
    std::map<AbifDataHandle, std::shared_ptr<Entry>> entries;
    // The last handle given: the first create makes 1, so 0 never names a set and serves as
    // create's failure answer.
    AbifDataHandle lastHandle = 0;
};

Table& table()
{
    // Built on first use; C++11 makes this initialisation thread-safe.
    static Table instance;
    return instance;
}

// The entry stays alive for the caller even when another thread deletes the handle meanwhile.
std::shared_ptr<Entry> find(AbifDataHandle handle)
{
    Table& registry = table();
    const std::lock_guard<std::mutex> guard(registry.lock);
    const auto it = registry.entries.find(handle);
    return it == registry.entries.end() ? nullptr : it->second;
}
} // namespace

AbifDataHandle HandleRegistry::create()
{
    Table& registry = table();
    const std::lock_guard<std::mutex> guard(registry.lock);
    // 2^32 - 1 handles before the counter would wrap: more than a program makes in its life.
    if (registry.lastHandle == UINT32_MAX)
        return 0;
    const AbifDataHandle handle = ++registry.lastHandle;
    registry.entries.emplace(handle, std::make_shared<Entry>());
    return handle;
}

int32_t HandleRegistry::remove(AbifDataHandle handle)
{
    Table& registry = table();
    const std::lock_guard<std::mutex> guard(registry.lock);
    return registry.entries.erase(handle) == 1 ? ABIF_OK : ABIF_E_INVALID_HANDLE;
}

int32_t HandleRegistry::read(AbifDataHandle handle, const std::function<int32_t(const DataSet&)>& function)
{
    const std::shared_ptr<Entry> entry = find(handle);
    if (!entry)
        return ABIF_E_INVALID_HANDLE;
    // The table lock is already released here, so a slow function never holds up lookups.
    const std::shared_lock<std::shared_mutex> guard(entry->lock);
    return function(entry->set);
}

int32_t HandleRegistry::write(AbifDataHandle handle, const std::function<int32_t(DataSet&)>& function)
{
    const std::shared_ptr<Entry> entry = find(handle);
    if (!entry)
        return ABIF_E_INVALID_HANDLE;
    const std::unique_lock<std::shared_mutex> guard(entry->lock);
    return function(entry->set);
}

bool HandleRegistry::snapshot(AbifDataHandle handle, DataSet& copy)
{
    return read(handle,
                [&copy](const DataSet& set) {
                    // Copied under the shared lock, so the copy never sees a write half done.
                    copy = set;
                    return ABIF_OK;
                })
           == ABIF_OK;
}

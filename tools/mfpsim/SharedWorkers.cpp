#include "SharedWorkers.h"

#include <condition_variable>
#include <memory>
#include <mutex>

namespace
{
// The tasks of one server still to run. Held by each task too, so a task that ends after its
// server's queue was shut down and deleted touches nothing that is gone.
struct PendingTasks
{
    std::mutex lock;
    std::condition_variable done;
    size_t count = 0;
};

class ServerQueue : public httplib::TaskQueue
{
public:
    explicit ServerQueue(httplib::ThreadPool& pool)
        : m_pool(pool), m_pending(std::make_shared<PendingTasks>())
    {}

    void enqueue(std::function<void()> task) override
    {
        {
            const std::lock_guard<std::mutex> guard(m_pending->lock);
            ++m_pending->count;
        }
        m_pool.enqueue([pending = m_pending, task = std::move(task)] {
            task();
            const std::lock_guard<std::mutex> guard(pending->lock);
            if (--pending->count == 0)
                pending->done.notify_all();
        });
    }

    void shutdown() override
    {
        std::unique_lock<std::mutex> guard(m_pending->lock);
        m_pending->done.wait(guard, [this] { return m_pending->count == 0; });
    }

private:
    httplib::ThreadPool& m_pool;
    std::shared_ptr<PendingTasks> m_pending;
};
} // namespace

httplib::TaskQueue* SharedWorkers::newServerQueue()
{
    return new ServerQueue(m_pool);
}

#pragma once

#include <httplib.h>

#include <cstddef>

// The threads that serve the requests of every device a process simulates. Left to itself, each
// device's HTTP server keeps a pool of threads of its own: a thousand devices would hold many
// thousands of threads that mostly wait.
class SharedWorkers
{
public:
    explicit SharedWorkers(size_t threads) : m_pool(threads) {}
    ~SharedWorkers() { m_pool.shutdown(); }
    SharedWorkers(const SharedWorkers&) = delete;
    SharedWorkers& operator=(const SharedWorkers&) = delete;

    // A task queue for one server (its new_task_queue): the tasks run on the shared threads,
    // and its shutdown waits for its own tasks only. The caller owns it.
    httplib::TaskQueue* newServerQueue();

private:
    httplib::ThreadPool m_pool;
};

#pragma once

// While one of these lives, every allocation through operator new on the thread that made it
// fails with std::bad_alloc, as when memory runs out. The test program replaces the global
// operator new, so the libraries' own allocations fail too.
class FailingAllocations
{
public:
    FailingAllocations();
    ~FailingAllocations();
    FailingAllocations(const FailingAllocations&) = delete;
    FailingAllocations& operator=(const FailingAllocations&) = delete;
};

/*
 * Replaces the global operator new and delete so that allocations can be made to fail on demand. A
 * thread-local flag, set by the guard's constructor and cleared by its destructor, makes the
 * throwing forms throw std::bad_alloc and the nothrow forms return null, while other threads keep
 * allocating normally.
 */
#include "support/FailingAllocations.h"

#include <cstdlib>
#include <new>

// Every replaceable form but the aligned ones, all on malloc and free, so that whatever one form
// allocates another may free.
namespace
{
// Thread-local, so only the thread that built the guard sees its allocations fail.
thread_local bool t_failing = false;

void* allocate(std::size_t size)
{
    if (t_failing) {
        throw std::bad_alloc();
    }
    // A zero-byte request asks malloc for one byte, so new of size 0 still returns a distinct
    // non-null pointer.
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}

void* allocateOrNull(std::size_t size) noexcept
{
    // The nothrow forms reuse allocate and turn its bad_alloc, whether raised by the flag or by
    // malloc, into null.
    try {
        return allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
} // namespace

FailingAllocations::FailingAllocations()
{
    t_failing = true;
}

FailingAllocations::~FailingAllocations()
{
    t_failing = false;
}

void* operator new(std::size_t size)
{
    return allocate(size);
}

void* operator new[](std::size_t size)
{
    return allocate(size);
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    return allocateOrNull(size);
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    return allocateOrNull(size);
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory, std::size_t) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, const std::nothrow_t&) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory, const std::nothrow_t&) noexcept
{
    std::free(memory);
}

#pragma once

#include <utility>

// Runs the body of a C entry of the library. An exception (memory running out, a fault of ours)
// must not unwind into a C caller, which it would end: it becomes the entry's failure result.
template <class Result, class Body> Result guardedEntry(Result failure, Body&& body) noexcept
{
    try {
        return std::forward<Body>(body)();
    } catch (...) {
        return failure;
    }
}

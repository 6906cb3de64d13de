#pragma once

#include "abxchg/abxchgif.h"

// Owns one data set of the interface library: created on construction, deleted on destruction
// unless released to a new owner.
class LibrarySet
{
public:
    LibrarySet();
    ~LibrarySet();
    LibrarySet(const LibrarySet&) = delete;
    LibrarySet& operator=(const LibrarySet&) = delete;

    AbifDataHandle get() const { return m_handle; }
    // Hands the set over; this object no longer deletes it.
    AbifDataHandle release();

private:
    AbifDataHandle m_handle;
};

// Replaces the set held in owner by the one given, deleting the one it replaces.
void replaceLibrarySet(AbifDataHandle& owner, AbifDataHandle replacement);

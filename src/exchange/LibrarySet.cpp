/*
 * Ties each library data set's deletion to one owner: either a LibrarySet object or a handle
 * passed on through replaceLibrarySet.
 */
#include "exchange/LibrarySet.h"

LibrarySet::LibrarySet() : m_handle(ABIFData_Create())
{}

LibrarySet::~LibrarySet()
{
    if (m_handle != 0)
        ABIFData_Delete(m_handle);
}

AbifDataHandle LibrarySet::release()
{
    const AbifDataHandle handle = m_handle;
    m_handle = 0;
    return handle;
}

void replaceLibrarySet(AbifDataHandle& owner, AbifDataHandle replacement)
{
    // Replacing a set by itself must not delete it.
    if (owner != 0 && owner != replacement)
        ABIFData_Delete(owner);
    owner = replacement;
}

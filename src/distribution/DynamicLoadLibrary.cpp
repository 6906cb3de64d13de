/*
 * Unloads the retained module when the object is destroyed.
 */
#include "distribution/DynamicLoadLibrary.h"

CDynamicLoadLibrary::~CDynamicLoadLibrary()
{
    if (m_module) {
        m_module->unload();
    }
}

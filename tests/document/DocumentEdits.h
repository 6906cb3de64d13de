#pragma once

#include "document/AddressEditorDoc.h"
#include "document/EditSteps.h"

// A new PC Fax entry, added the way the editing commands add one; false when the document
// refuses the edit.
inline bool addPcFaxEntry(CAddressEditorDoc& document, quint16 id, const QString& name)
{
    CAdrMemberPcFax entry;
    entry.SetId(id);
    entry.SetName(name);
    EditSteps steps;
    steps.put(entry);
    return document.applyEdit(steps);
}

/*
 * Lets the category tree reach the document through a narrow interface: every query is passed on
 * to m_document unchanged.
 */
#include "views/TreeDocument.h"

#include "document/AddressEditorDoc.h"

bool DocumentTreeSource::isDeviceOnline() const
{
    return m_document.isDeviceOnline();
}

ConnectionType DocumentTreeSource::destType() const
{
    return m_document.destType();
}

QString DocumentTreeSource::deviceUri() const
{
    return m_document.deviceUri();
}

bool DocumentTreeSource::isCommandEnabled(int commandId) const
{
    return m_document.isCommandEnabled(commandId);
}

bool DocumentTreeSource::canPasteInto(TreeNodeKind) const
{
    // Nothing can be copied yet, so there is never anything to paste.
    return false;
}

void DocumentTreeSource::runCommand(int commandId)
{
    // Checking first means a double-click on a node whose command is disabled does nothing.
    if (m_document.isCommandEnabled(commandId))
        m_document.runCommand(commandId);
}

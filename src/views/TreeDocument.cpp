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

void DocumentTreeSource::runCommand(int commandId)
{
    // The creation commands the document does not carry out yet are simply not run.
    m_document.runCommand(commandId);
}

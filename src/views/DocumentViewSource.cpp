#include "views/ListDocument.h"

#include "document/AddressEditorDoc.h"

bool DocumentViewSource::isDeviceOnline() const
{
    return m_document.isDeviceOnline();
}

ConnectionType DocumentViewSource::destType() const
{
    return m_document.destType();
}

QString DocumentViewSource::deviceUri() const
{
    return m_document.deviceUri();
}

bool DocumentViewSource::isCommandEnabled(int commandId) const
{
    return m_document.isCommandEnabled(commandId);
}

bool DocumentViewSource::canPasteInto(TreeNodeKind node) const
{
    return m_document.canPasteInto(node);
}

void DocumentViewSource::runCommand(int commandId)
{
    if (m_document.isCommandEnabled(commandId))
        m_document.runCommand(commandId);
}

const CAdrData* DocumentViewSource::currentBooks() const
{
    return m_document.history().GetCurrent();
}

bool DocumentViewSource::isPrinterLoaded() const
{
    return m_document.isPrinterLoaded();
}

QString DocumentViewSource::pcFaxFileName() const
{
    return m_document.pcFaxFileName();
}

ColumnLayout& DocumentViewSource::columnLayout()
{
    return m_document.columnLayout();
}

void DocumentViewSource::dropRows(TreeNodeKind node, const QList<quint32>& keys)
{
    m_document.dropRows(node, keys);
}

void DocumentViewSource::addToGroup(const QList<quint16>& entryIds, quint32 groupKey)
{
    m_document.addToGroup(entryIds, groupKey);
}

/*
 * Serves the views' questions and requests by forwarding each one to the document held in
 * m_document, adding no logic of its own between the two.
 */
#include "views/ListDocument.h"

#include "document/AddressEditorDoc.h"
#include "document/ColumnLayout.h"
#include "model/AdrHistory.h"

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

void DocumentViewSource::runCommand(int commandId)
{
    m_document.runCommand(commandId);
}

const CAdrData* DocumentViewSource::currentBooks() const
{
    // The views read the history's current state, so after an undo or redo they see the restored
    // books.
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

void DocumentViewSource::dropRows(TreeNodeKind node, const QList<ListItemKey>& keys)
{
    m_document.dropRows(node, keys);
}

void DocumentViewSource::addToGroup(const QList<quint16>& entryIds, ListItemKey groupKey)
{
    m_document.addToGroup(entryIds, groupKey);
}

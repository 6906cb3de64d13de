#pragma once

#include "document/TreeNodeKind.h"
#include "exchange/ConnectionType.h"

#include <QList>
#include <QString>

class CAddressEditorDoc;

// What the category tree reads from the document and the commands it sends it. The tree depends
// on this much only, so that every connection state can be shown without reaching a device.
class ITreeDocument
{
public:
    virtual ~ITreeDocument() = default;
    virtual bool isDeviceOnline() const = 0;
    virtual ConnectionType destType() const = 0;
    virtual QString deviceUri() const = 0;
    virtual bool isCommandEnabled(int commandId) const = 0;
    // Whether the records the user copied can be pasted into the category of node.
    virtual bool canPasteInto(TreeNodeKind node) const = 0;
    virtual void runCommand(int commandId) = 0;
    // Pastes copies of the records of list rows dropped on the node.
    virtual void dropRows(TreeNodeKind node, const QList<quint32>& keys) = 0;
};

#pragma once

#include "document/TreeNodeKind.h"
#include "exchange/ConnectionType.h"
#include "model/ListItemKey.h"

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
    // Runs a command (a double-click's New or Edit) when the document has it enabled.
    virtual void runCommand(int commandId) = 0;
    // Pastes copies of the records of list rows dropped on the node.
    virtual void dropRows(TreeNodeKind node, const QList<ListItemKey>& keys) = 0;
};

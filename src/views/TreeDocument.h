#pragma once

#include "exchange/ConnectionType.h"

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
    virtual void runCommand(int commandId) = 0;
};

// The program's document behind the tree.
class DocumentTreeSource : public ITreeDocument
{
public:
    explicit DocumentTreeSource(CAddressEditorDoc& document) : m_document(document) {}
    bool isDeviceOnline() const override;
    ConnectionType destType() const override;
    QString deviceUri() const override;
    void runCommand(int commandId) override;

private:
    CAddressEditorDoc& m_document;
};

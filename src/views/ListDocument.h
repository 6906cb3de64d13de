#pragma once

#include "views/TreeDocument.h"

class CAdrData;
class ColumnLayout;

// What the entry list reads from the document besides what the tree reads: the current state of
// the books, whether the printer's book is loaded, the PC Fax file and the column layout.
class IListDocument : public ITreeDocument
{
public:
    // The edit history's current state; nullptr before anything was loaded.
    virtual const CAdrData* currentBooks() const = 0;
    virtual bool isPrinterLoaded() const = 0;
    virtual QString pcFaxFileName() const = 0;
    virtual ColumnLayout& columnLayout() = 0;
    // Adds the entries to the group of the key (a drop on a group row).
    virtual void addToGroup(const QList<quint16>& entryIds, ListItemKey groupKey) = 0;
};

// The program's document behind the tree and the list.
class DocumentViewSource : public IListDocument
{
public:
    explicit DocumentViewSource(CAddressEditorDoc& document) : m_document(document) {}

    bool isDeviceOnline() const override;
    ConnectionType destType() const override;
    QString deviceUri() const override;
    void runCommand(int commandId) override;
    const CAdrData* currentBooks() const override;
    bool isPrinterLoaded() const override;
    QString pcFaxFileName() const override;
    ColumnLayout& columnLayout() override;
    void dropRows(TreeNodeKind node, const QList<ListItemKey>& keys) override;
    void addToGroup(const QList<quint16>& entryIds, ListItemKey groupKey) override;

private:
    CAddressEditorDoc& m_document;
};

#pragma once

// The document as the entry list sees it, for the list's tests and benchmarks (header only:
// the support libraries sit below the views).
#include "document/ColumnLayout.h"
#include "document/CommandIds.h"
#include "model/AdrData.h"
#include "views/ListDocument.h"

#include <memory>
#include <set>
#include <utility>
#include <vector>

// Books the test fills, a column layout, and the commands the list sends.
class FakeListDocument : public IListDocument
{
public:
    bool isDeviceOnline() const override { return online; }
    ConnectionType destType() const override { return ConnectionType::Usb; }
    QString deviceUri() const override { return {}; }
    void runCommand(int commandId) override { commands.push_back(commandId); }
    // The enabling of the commands' actions: Paste by the node a context menu opened on, the
    // others as the test sets them.
    bool isEnabled(int commandId, const CommandSource& source) const
    {
        return commandId == kCmdPaste ? source.node == pasteNode : enabled.count(commandId) != 0;
    }
    const CAdrData* currentBooks() const override { return books.get(); }
    bool isPrinterLoaded() const override { return printerLoaded; }
    QString pcFaxFileName() const override { return fileName; }
    ColumnLayout& columnLayout() override { return layout; }
    void dropRows(TreeNodeKind node, const QList<ListItemKey>& keys) override
    {
        droppedRows.push_back({node, keys});
    }
    void addToGroup(const QList<quint16>& entryIds, ListItemKey groupKey) override
    {
        addedToGroups.push_back({groupKey, entryIds});
    }

    std::unique_ptr<CAdrData> books = std::make_unique<CAdrData>();
    bool online = true;
    bool printerLoaded = true;
    QString fileName;
    ColumnLayout layout;
    std::set<int> enabled;
    TreeNodeKind pasteNode = TreeNodeKind::NODE_NONE;
    std::vector<int> commands;
    std::vector<std::pair<TreeNodeKind, QList<ListItemKey>>> droppedRows;
    std::vector<std::pair<ListItemKey, QList<quint16>>> addedToGroups;
};

#pragma once

#include "model/AdrData.h"
#include "model/TblMap.h"

#include <QList>

#include <memory>
#include <optional>
#include <vector>

class ISharingPrompt;

// What ReplaceSections does with the change marks of the records it copies: keep them, mark the
// records that differ from the current state, or clear them (the records are as stored).
enum class ReplaceMode {
    KeepMarks = 0,
    MarkChanged = 1,
    ClearChanged = 2,
};

// The document's list of folder-sharing records; a position may be empty.
using CAdrShareArray = QList<std::optional<CAdrShareData>>;

// The store of address book states. Every change is a transaction on a working copy of the
// current state that is committed as a new state; Undo and Redo move between at most ten states.
// A synchronisation records that sections now equal the device or the PC Fax file, and rewrites
// the older states so that undo never brings back a state of those sections that was saved.
class CAdrHistory
{
public:
    static constexpr int kMaxStates = 10;

    CAdrHistory() = default;
    virtual ~CAdrHistory() = default;
    CAdrHistory(const CAdrHistory&) = delete;
    CAdrHistory& operator=(const CAdrHistory&) = delete;

    // Who answers the question before a shared server entry is deleted. Without one, the
    // sharing is kept.
    void setSharingPrompt(ISharingPrompt* prompt) { m_prompt = prompt; }

    // Reading.
    const CAdrData* GetCurrent() const;
    const CTblMap* getCurrentShareTable() const;
    bool CopyCurrentTo(CAdrData* out) const;
    bool CanUndo() const { return current > 0; }
    bool CanRedo() const { return current + 1 < static_cast<int>(snapshots.size()); }
    void Undo();
    void Redo();
    int stateCount() const { return static_cast<int>(snapshots.size()); }
    int currentIndex() const { return current; }
    bool isTransactionOpen() const { return openCount != 0; }
    // The working copy of the open transaction, or null.
    const CAdrData* getPending() const { return pending.get(); }

    // Transactions. Prefer Transaction (below), which never leaves one open.
    [[nodiscard]] bool Begin();
    // Records the working copy as the new state when at least one step was done; before, when
    // given, receives the state as it was. False when nothing was committed.
    [[nodiscard]] bool Commit(CAdrData* before = nullptr);
    // Drops the open transaction's working copy; the states stay as they were.
    void rollback();
    void Reset();

    // One transaction for the length of a scope: begun on construction, rolled back when the
    // scope ends uncommitted, so a command that returns early or throws leaves nothing open.
    class Transaction
    {
    public:
        explicit Transaction(CAdrHistory& history) : m_history(history), m_open(history.Begin()) {}
        ~Transaction()
        {
            if (m_open)
                m_history.rollback();
        }
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;

        // False when another transaction was open: nothing may be changed then.
        bool isOpen() const { return m_open; }
        [[nodiscard]] bool Commit(CAdrData* before = nullptr)
        {
            if (!m_open)
                return false;
            m_open = false;
            return m_history.Commit(before);
        }

    private:
        CAdrHistory& m_history;
        bool m_open;
    };

    // Steps: each works on the working copy, marks what it stores as changed, and returns false
    // (without counting) outside a transaction or when the model refuses the item.
    bool PutFax(const CAdrMemberAioFax* entry);
    bool PutMail(const CAdrMemberAioEmail* entry);
    bool PutPcFax(const CAdrMemberPcFax* entry);
    bool PutFaxGroup(const CAdrGroupAioFax* group);
    bool PutMailGroup(const CAdrGroupAioEmail* group);
    bool PutPcFaxGroup(const CAdrGroupPcFax* group);
    bool PutServer(const CAdrMemberAioServer* server, const CAdrShareData* share);
    // Stores an edited server under its new id and drops the entry of the old id, moving the
    // share table's value along.
    bool ChangeServerId(const CAdrMemberAioServer* server, const CAdrMemberAioServer* oldServer,
                        const CAdrShareData* share);
    bool PutSubComm(const CAdrSubComm* subComm);
    // Deletes an item and keeps the groups consistent: a deleted entry leaves every group, a
    // deleted group marks its members changed. A server whose folder is shared asks first.
    bool Delete(BookKind kind, quint16 id);
    bool ReplaceSections(const CAdrData* source, quint16 sections, ReplaceMode mode);
    bool ClearAndReplaceSections(const CAdrData* source, quint16 sections, ReplaceMode mode);
    // Makes the commit a synchronisation of the sections with the saved source.
    bool SyncSections(const CAdrData* source, quint16 sections);

    // Give the item the next free id of the working copy; not a step. False when none is free.
    bool AssignNewId(CAdrMemberAioFax* item, bool fromLargest);
    bool AssignNewId(CAdrMemberAioEmail* item, bool fromLargest);
    bool AssignNewId(CAdrMemberAioServer* item, bool fromLargest);
    bool AssignNewId(CAdrMemberPcFax* item);
    bool AssignNewId(CAdrGroupAioFax* item, bool fromLargest);
    bool AssignNewId(CAdrGroupAioEmail* item, bool fromLargest);
    bool AssignNewId(CAdrGroupPcFax* item);

    // The sharing records (not versioned).
    void SetShareRecords(const CAdrShareArray& list);
    void CopyShareRecords(CAdrShareArray& list) const;
    // Numbers the records 1, 2, 3 ... and ties every server of data to the first record that
    // matches it, in data and in the working share table. Only inside a transaction.
    bool RenumberShareRecords(CAdrData* data);

private:
    template <class Step> bool runStep(Step step);
    template <class Item> bool assignId(Item* item, bool fromLargest);
    void rewriteOlderSnapshots(quint16 syncedSections);
    void deleteSnapshot(int index);

    CAdrShareArray shareRecords;
    int current = -1;
    std::vector<std::unique_ptr<CAdrData>> snapshots;
    std::vector<CTblMap> shareTables;
    int openCount = 0;
    std::unique_ptr<CAdrData> pending;
    std::unique_ptr<CTblMap> pendingTable;
    quint16 syncSections = 0;
    ISharingPrompt* m_prompt = nullptr;
};

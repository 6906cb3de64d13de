#pragma once

#include "model/AdrData.h"

#include <functional>
#include <optional>
#include <vector>

class CAdrHistory;

// A change the views and editors ask the document to make: the history's steps in order, kept
// until the document applies them in one transaction (CAddressEditorDoc::applyEdit). Items are
// copied when added, so the caller's copies may go at once.
class EditSteps
{
public:
    void put(const CAdrMemberAioFax& entry);
    void put(const CAdrMemberAioEmail& entry);
    void put(const CAdrMemberPcFax& entry);
    void put(const CAdrGroupAioFax& group);
    void put(const CAdrGroupAioEmail& group);
    void put(const CAdrGroupPcFax& group);
    // A server with its sharing record, or with none.
    void putServer(const CAdrMemberAioServer& server, const CAdrShareData* share);
    // A server given a new id: stored under it with its sharing record or none, and gone from
    // the old one.
    void moveServer(const CAdrMemberAioServer& server, const CAdrMemberAioServer& oldServer,
                    const CAdrShareData* share);
    void putSubComm(const CAdrSubComm& subComm);
    // Deletes the item; entries leave their groups, a shared server asks first.
    void remove(BookKind kind, quint16 id);

    bool isEmpty() const { return m_steps.empty(); }
    // Which books the steps change: the document sets their modified marks.
    bool touchesPrinterBook() const { return m_printer; }
    bool touchesPcFaxBook() const { return m_pcFax; }

    // Runs every step on the history's open transaction; false at the first one refused.
    bool applyTo(CAdrHistory& history) const;

private:
    void add(BookKind kind, std::function<bool(CAdrHistory&)> step);

    std::vector<std::function<bool(CAdrHistory&)>> m_steps;
    bool m_printer = false;
    bool m_pcFax = false;
};

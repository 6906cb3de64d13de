/*
 * Collects edits to an address book history as deferred steps and applies them later, in the order
 * they were added. Each put, move or remove call copies its record into a closure that calls the
 * matching CAdrHistory method. It also notes whether the step touches the PC Fax book or the
 * printer book. applyTo then runs the closures against a given history and stops at the first one
 * that returns false.
 */
#include "document/EditSteps.h"

#include "model/AdrHistory.h"

namespace
{
bool isPcFaxKind(BookKind kind)
{
    // PC Fax entries and groups mark the PC Fax book; every other kind, servers and the subject
    // included, marks the printer book.
    return kind == BookKind::PcFax || kind == BookKind::PcFaxGroup;
}
} // namespace

void EditSteps::add(BookKind kind, std::function<bool(CAdrHistory&)> step)
{
    // Steps keep their call order, and the two flags are only ever set here, never cleared.
    m_steps.push_back(std::move(step));
    if (isPcFaxKind(kind))
        m_pcFax = true;
    else
        m_printer = true;
}

void EditSteps::put(const CAdrMemberAioFax& entry)
{
    // The entry is captured by value, so the caller's record may change or go away before applyTo
    // runs.
    add(BookKind::Fax, [entry](CAdrHistory& history) { return history.PutFax(&entry); });
}

void EditSteps::put(const CAdrMemberAioEmail& entry)
{
    add(BookKind::Mail, [entry](CAdrHistory& history) { return history.PutMail(&entry); });
}

void EditSteps::put(const CAdrMemberPcFax& entry)
{
    add(BookKind::PcFax, [entry](CAdrHistory& history) { return history.PutPcFax(&entry); });
}

void EditSteps::put(const CAdrGroupAioFax& group)
{
    add(BookKind::FaxGroup, [group](CAdrHistory& history) { return history.PutFaxGroup(&group); });
}

void EditSteps::put(const CAdrGroupAioEmail& group)
{
    add(BookKind::MailGroup, [group](CAdrHistory& history) { return history.PutMailGroup(&group); });
}

void EditSteps::put(const CAdrGroupPcFax& group)
{
    add(BookKind::PcFaxGroup, [group](CAdrHistory& history) { return history.PutPcFaxGroup(&group); });
}

void EditSteps::putServer(const CAdrMemberAioServer& server, const CAdrShareData* share)
{
    // The share record is copied into an optional: a null share stays null at apply time, and a
    // given one is applied as it was when added.
    std::optional<CAdrShareData> record;
    if (share)
        record = *share;
    add(BookKind::Server, [server, record](CAdrHistory& history) {
        return history.PutServer(&server, record ? &*record : nullptr);
    });
}

void EditSteps::moveServer(const CAdrMemberAioServer& server, const CAdrMemberAioServer& oldServer,
                           const CAdrShareData* share)
{
    std::optional<CAdrShareData> record;
    if (share)
        record = *share;
    add(BookKind::Server, [server, oldServer, record](CAdrHistory& history) {
        // The step hands the history both the new and the old server record.
        return history.ChangeServerId(&server, &oldServer, record ? &*record : nullptr);
    });
}

void EditSteps::putSubComm(const CAdrSubComm& subComm)
{
    add(BookKind::SubComm, [subComm](CAdrHistory& history) { return history.PutSubComm(&subComm); });
}

void EditSteps::remove(BookKind kind, quint16 id)
{
    add(kind, [kind, id](CAdrHistory& history) { return history.Delete(kind, id); });
}

bool EditSteps::applyTo(CAdrHistory& history) const
{
    for (const auto& step : m_steps) {
        // Stops at the first failed step; the steps before it stay applied to the history.
        if (!step(history))
            return false;
    }
    return true;
}

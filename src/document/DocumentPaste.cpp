// Paste: the paste test of a tree node, and the six pastes that store copies of clipboard
// records, or of rows dragged onto a node, in the books, with new ids, as one undo step.
#include "document/AddressEditorDoc.h"

#include "app/MessageBox.h"
#include "document/DocumentViews.h"
#include "document/EditSteps.h"
#include "document/RowRecords.h"
#include "model/AdrHistory.h"
#include "model/FieldLengths.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"

#include <QSet>

#include <functional>

namespace
{
// The pastes; which one a node takes depends on what the clipboard holds.
enum class Paste {
    None,
    Fax,        // printer fax entries and groups
    Mail,       // e-mail entries and groups
    Server,     // server entries
    PcFax,      // PC Fax entries and groups
    PcFaxToFax, // PC Fax entries become printer fax entries
    FaxToPcFax, // printer fax entries become PC Fax entries
};

// What the clipboard holds, as the paste test and the choice of paste ask it.
struct Held
{
    explicit Held(const CAdrData& records)
        : faxEntries(!records.faxEntryMap().isEmpty()), faxGroups(!records.faxGroupMap().isEmpty()),
          mailRecords(!records.mailEntryMap().isEmpty() || !records.mailGroupMap().isEmpty()),
          servers(!records.serverEntryMap().isEmpty()), pcFaxEntries(!records.pcFaxEntryMap().isEmpty()),
          pcFaxGroups(!records.pcFaxGroupMap().isEmpty())
    {}

    bool faxRecords() const { return faxEntries || faxGroups; }
    bool pcFaxRecords() const { return pcFaxEntries || pcFaxGroups; }
    bool anything() const { return faxRecords() || mailRecords || servers || pcFaxRecords(); }

    bool faxEntries;
    bool faxGroups;
    bool mailRecords;
    bool servers;
    bool pcFaxEntries;
    bool pcFaxGroups;
};

bool passesPasteTest(TreeNodeKind node, const Held& held, bool printerLoaded)
{
    switch (node) {
    case TreeNodeKind::NODE_ROOT:
        return held.anything();
    case TreeNodeKind::NODE_PCFAX_BOOK:
        return held.faxRecords() || held.pcFaxRecords();
    case TreeNodeKind::NODE_PRINTER_BOOK:
        return printerLoaded && (held.faxRecords() || held.mailRecords || held.servers);
    case TreeNodeKind::NODE_FAX:
        return printerLoaded && (held.faxRecords() || held.pcFaxRecords());
    case TreeNodeKind::NODE_EMAIL:
        return printerLoaded && held.mailRecords;
    case TreeNodeKind::NODE_SERVER:
        return printerLoaded && held.servers;
    case TreeNodeKind::NODE_NONE:
        break;
    }
    return false;
}

// The first paste whose records the clipboard holds, in the node's order.
Paste choosePaste(TreeNodeKind node, const Held& held)
{
    const auto printerPaste = [&held] {
        if (held.faxRecords())
            return Paste::Fax;
        if (held.mailRecords)
            return Paste::Mail;
        return held.servers ? Paste::Server : Paste::None;
    };
    switch (node) {
    case TreeNodeKind::NODE_ROOT:
        return held.pcFaxRecords() ? Paste::PcFax : printerPaste();
    case TreeNodeKind::NODE_PRINTER_BOOK:
        return printerPaste();
    case TreeNodeKind::NODE_FAX:
        if (held.faxRecords())
            return Paste::Fax;
        return held.pcFaxEntries ? Paste::PcFaxToFax : Paste::None;
    case TreeNodeKind::NODE_EMAIL:
        return held.mailRecords ? Paste::Mail : Paste::None;
    case TreeNodeKind::NODE_SERVER:
        return held.servers ? Paste::Server : Paste::None;
    case TreeNodeKind::NODE_PCFAX_BOOK:
        if (held.pcFaxRecords())
            return Paste::PcFax;
        return held.faxEntries ? Paste::FaxToPcFax : Paste::None;
    case TreeNodeKind::NODE_NONE:
        break;
    }
    return Paste::None;
}

template <class Record> void store(CAdrData& working, EditSteps& steps, const Record& record)
{
    working.Put(&record);
    steps.put(record);
}

// A pasted server never takes the sharing record of the one it was copied from.
void store(CAdrData& working, EditSteps& steps, const CAdrMemberAioServer& server)
{
    working.PutServer(&server, nullptr);
    steps.putServer(server, nullptr);
}

// The name of a record pasted into the PC Fax book: "Copy - name", or "Copy (n) - name" while a
// record of the kind already has that name. Names are compared as the file holds them, cut to
// the field's length; after kMaxCopyNames taken candidates the source name stays.
template <class Record> QString copyName(const QString& sourceName, const CAdrMap<Record>& records)
{
    constexpr int kMaxCopyNames = 10000;
    QSet<QString> taken;
    for (quint16 id = 1; id <= Record::kMaxId; ++id) {
        if (const Record* record = records.Lookup(id))
            taken.insert(record->GetName());
    }
    QString candidate = formatResource(loadString(IDS_COPY_NAME), {sourceName}).left(FieldLengths::kName);
    for (int n = 1; taken.contains(candidate); ++n) {
        if (n == kMaxCopyNames)
            return sourceName;
        candidate = formatResource(loadString(IDS_COPY_NAME_NUMBERED), {QString::number(n), sourceName})
                        .left(FieldLengths::kName);
    }
    return candidate;
}

// A pasted group keeps a member only while that id still names the entry it named when the group
// was copied; the pasted copies of entries have new ids and are never members.
template <class Group, class Entry>
void pruneMembers(Group& group, const CAdrMap<Entry>& current, const CAdrMap<Entry>& atCopy)
{
    for (const quint16 id : group.getMemberIds()) {
        const Entry* now = current.Lookup(id);
        const Entry* then = atCopy.Lookup(id);
        if (!now || !then || !now->IsEqual(then))
            group.RemoveMember(id);
    }
}

// One paste: the records of each kind are stored with the next free ids of their target kind in
// the working copy, in ascending id order, after a room check of every target kind.
class PasteRun
{
public:
    PasteRun(CAdrData& working, const CAdrData& current, const CAdrData& source, qint64 now,
             std::function<bool(BookKind)> fromLargest)
        : m_working(working), m_current(current), m_source(source), m_now(now),
          m_fromLargest(std::move(fromLargest))
    {}

    // Whether the kind has free ids for count more records.
    bool hasRoom(BookKind kind, int count) const
    {
        return m_working.CountFreeIds(m_fromLargest(kind), kind) >= count;
    }

    // Stores a copy made by make of every source record, with a new id.
    template <class Target, class Source>
    void pasteAll(const CAdrMap<Source>& records, const std::function<Target(const Source&)>& make)
    {
        const BookKind kind = Target().kind();
        for (quint16 id = 1; id <= Source::kMaxId; ++id) {
            const Source* record = records.Lookup(id);
            if (!record)
                continue;
            const quint16 newId = m_working.NextFreeId(m_fromLargest(kind), kind);
            if (newId == kNoFreeId)
                continue;
            Target pasted = make(*record);
            pasted.SetId(newId);
            store(m_working, m_steps, pasted);
        }
    }

    template <class Record> std::function<Record(const Record&)> asIs() const
    {
        return [](const Record& record) { return record; };
    }
    template <class Group, class Entry>
    std::function<Group(const Group&)> pruned(const CAdrMap<Entry>& (CAdrData::*entries)() const) const
    {
        return [this, entries](const Group& copied) {
            Group group(copied);
            pruneMembers(group, (m_current.*entries)(), (m_source.*entries)());
            return group;
        };
    }
    // A record pasted into the PC Fax book: a copy name and the time of the paste.
    template <class Record>
    void markAsPcFaxCopy(Record& record, const CAdrMap<Record>& (CAdrData::*map)() const)
    {
        record.SetName(copyName(record.GetName(), (m_working.*map)()));
        record.setUpdatedOn(m_now);
    }

    const EditSteps& steps() const { return m_steps; }

private:
    CAdrData& m_working;
    const CAdrData& m_current;
    const CAdrData& m_source;
    qint64 m_now;
    std::function<bool(BookKind)> m_fromLargest;
    EditSteps m_steps;
};

// The printer fax entry a PC Fax entry becomes, and the reverse: name and number carry over.
CAdrMemberAioFax toFaxEntry(const CAdrMemberPcFax& source)
{
    CAdrMemberAioFax entry;
    entry.SetName(source.GetName());
    entry.setPhoneNumber(source.getPhoneNumber());
    return entry;
}
CAdrMemberPcFax toPcFaxEntry(const CAdrMemberAioFax& source)
{
    CAdrMemberPcFax entry;
    entry.SetName(source.GetName());
    entry.setPhoneNumber(source.getPhoneNumber());
    return entry;
}

// The entries and groups of a printer book pasted as they are, the groups pruned.
template <class Entry, class Group>
bool pastePrinterBook(PasteRun& run, const CAdrMap<Entry>& entries, const CAdrMap<Group>& groups,
                      const CAdrMap<Entry>& (CAdrData::*entriesOf)() const)
{
    if (!run.hasRoom(Entry().kind(), entries.getCount()) || !run.hasRoom(Group().kind(), groups.getCount()))
        return false;
    run.pasteAll(entries, run.asIs<Entry>());
    run.pasteAll(groups, run.pruned<Group>(entriesOf));
    return true;
}

// Runs the paste; false when a target kind lacked room (nothing of it is stored then).
bool runPaste(Paste paste, const CAdrData& records, PasteRun& run)
{
    switch (paste) {
    case Paste::Fax:
        return pastePrinterBook(run, records.faxEntryMap(), records.faxGroupMap(), &CAdrData::faxEntryMap);
    case Paste::Mail:
        return pastePrinterBook(run, records.mailEntryMap(), records.mailGroupMap(), &CAdrData::mailEntryMap);
    case Paste::Server:
        if (!run.hasRoom(BookKind::Server, records.serverEntryMap().getCount()))
            return false;
        run.pasteAll(records.serverEntryMap(), run.asIs<CAdrMemberAioServer>());
        return true;
    case Paste::PcFax: {
        if (!run.hasRoom(BookKind::PcFax, records.pcFaxEntryMap().getCount())
            || !run.hasRoom(BookKind::PcFaxGroup, records.pcFaxGroupMap().getCount()))
            return false;
        run.pasteAll<CAdrMemberPcFax, CAdrMemberPcFax>(
            records.pcFaxEntryMap(), [&run](const CAdrMemberPcFax& copied) {
                CAdrMemberPcFax entry(copied);
                run.markAsPcFaxCopy(entry, &CAdrData::pcFaxEntryMap);
                return entry;
            });
        const auto prune = run.pruned<CAdrGroupPcFax>(&CAdrData::pcFaxEntryMap);
        run.pasteAll<CAdrGroupPcFax, CAdrGroupPcFax>(records.pcFaxGroupMap(),
                                                     [&run, &prune](const CAdrGroupPcFax& copied) {
                                                         CAdrGroupPcFax group = prune(copied);
                                                         run.markAsPcFaxCopy(group, &CAdrData::pcFaxGroupMap);
                                                         return group;
                                                     });
        return true;
    }
    case Paste::PcFaxToFax:
        if (!run.hasRoom(BookKind::Fax, records.pcFaxEntryMap().getCount()))
            return false;
        run.pasteAll<CAdrMemberAioFax, CAdrMemberPcFax>(records.pcFaxEntryMap(), toFaxEntry);
        return true;
    case Paste::FaxToPcFax:
        if (!run.hasRoom(BookKind::PcFax, records.faxEntryMap().getCount()))
            return false;
        run.pasteAll<CAdrMemberPcFax, CAdrMemberAioFax>(
            records.faxEntryMap(), [&run](const CAdrMemberAioFax& copied) {
                CAdrMemberPcFax entry = toPcFaxEntry(copied);
                run.markAsPcFaxCopy(entry, &CAdrData::pcFaxEntryMap);
                return entry;
            });
        return true;
    case Paste::None:
        break;
    }
    return true;
}

// The kind whose node the tree moves to after the paste.
BookKind pastedKind(Paste paste)
{
    switch (paste) {
    case Paste::Mail:
        return BookKind::Mail;
    case Paste::Server:
        return BookKind::Server;
    case Paste::PcFax:
    case Paste::FaxToPcFax:
        return BookKind::PcFax;
    default:
        return BookKind::Fax;
    }
}
} // namespace

bool CAddressEditorDoc::canPasteInto(TreeNodeKind node) const
{
    if (!m_views || !(m_views->IsListActive() || m_views->IsTreeActive()))
        return false;
    CAdrData records;
    readClipboard(records, nullptr);
    return passesPasteTest(node, Held(records), m_printerLoaded);
}

bool CAddressEditorDoc::canPaste(const CommandSource& source) const
{
    switch (source.origin) {
    case CommandOrigin::ListMenu:
        return canPasteInto(source.node);
    case CommandOrigin::TreeMenu:
        // Offline, the PC Fax book's node keeps Paste offered: what the clipboard holds is
        // decided when it runs.
        return (source.node == TreeNodeKind::NODE_PCFAX_BOOK && !m_deviceOnline) || canPasteInto(source.node);
    case CommandOrigin::Window:
        break;
    }
    return m_views && canPasteInto(m_views->SelectedNode());
}

void CAddressEditorDoc::onPaste()
{
    if (!m_views)
        return;
    CAdrData records;
    CAdrData source;
    const bool fromAnotherWindow = readClipboard(records, &source);
    const TreeNodeKind node = m_views->SelectedNode();
    // Login passwords never go on the system clipboard, where every program can read them: a
    // server entry from there cannot log on until its password is entered again.
    if (pasteInto(node, records, source) && fromAnotherWindow
        && choosePaste(node, Held(records)) == Paste::Server)
        ShowMessageBox(loadString(IDS_PASTED_WITHOUT_PASSWORDS), MessageButtons::Ok, MessageIcon::Warning);
}

bool CAddressEditorDoc::pasteInto(TreeNodeKind node, const CAdrData& records, const CAdrData& source)
{
    const Paste paste = choosePaste(node, Held(records));
    if (paste == Paste::None || m_deviceWorkRunning)
        return false;
    CAdrData current;
    copyCurrent(current);
    CAdrData working;
    copyCurrent(working);
    PasteRun run(working, current, source, now(),
                 [this](BookKind kind) { return takesIdsFromLargest(kind); });
    if (!runPaste(paste, records, run)) {
        ShowMessageBox(loadString(IDS_MAXIMUM_DATA_EXCEEDED));
        return false;
    }
    if (run.steps().isEmpty() || !applyEdit(run.steps()))
        return false;
    if (m_views)
        m_views->ShowKind(pastedKind(paste));
    return true;
}

void CAddressEditorDoc::dropRows(TreeNodeKind node, const QList<ListItemKey>& keys)
{
    // The dragged rows are the state they come from, so pasted groups keep all their members.
    CAdrData source;
    if (!m_history->CopyCurrentTo(&source))
        return;
    CAdrData records;
    copyRowRecords(source, keys, records);
    pasteInto(node, records, source);
}

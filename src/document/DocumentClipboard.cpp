// Copy: the records of the selected rows go to the document's clipboard and, as records
// containers, to the system clipboard, where other windows and later runs find them.
#include "document/AddressEditorDoc.h"

#include "document/CommandIds.h"
#include "document/DocumentUi.h"
#include "document/DocumentViews.h"
#include "document/RowRecords.h"
#include "exchange/RecordBytes.h"
#include "model/AdrHistory.h"

#include <algorithm>

namespace
{
// The entries whose ids pasted groups refer to.
constexpr quint16 kMemberKinds = kKindFax | kKindMail | kKindPcFax;

// The family of a row for Copy: a group goes with the entries of its book, and printer fax and
// PC Fax rows may be copied together.
BookKind copyFamily(BookKind kind)
{
    switch (kind) {
    case BookKind::Mail:
    case BookKind::MailGroup:
        return BookKind::Mail;
    case BookKind::Server:
        return BookKind::Server;
    default:
        return BookKind::Fax;
    }
}

// The list's context menu copies rows of one kind only, printer fax and PC Fax entries mixed
// excepted: it offers Copy on exactly the rows it shows selected, groups and entries apart.
BookKind contextMenuCopyKind(BookKind kind)
{
    return kind == BookKind::PcFax ? BookKind::Fax : kind;
}

// What the system clipboard gets, which every program of the session can read: the records
// without the servers' login passwords, and of the state at Copy time only the entries that
// decide the members of pasted groups. Empty when the records cannot be encoded.
QByteArray placeOnSystemClipboard(IDocumentUi& ui, const CAdrData& clipboard, const CAdrData& clipboardSource)
{
    CAdrData shared;
    shared.CopyFrom(&clipboard, kKindEntriesAndGroups & ~kKindServer);
    for (quint16 id = 1; id <= CAdrMemberAioServer::kMaxId; ++id) {
        if (const CAdrMemberAioServer* server = clipboard.serverEntryMap().Lookup(id)) {
            CAdrMemberAioServer withoutPassword(*server);
            withoutPassword.setLoginPassword(QString());
            shared.PutServer(&withoutPassword, nullptr);
        }
    }
    CAdrData members;
    members.CopyFrom(&clipboardSource, kMemberKinds);
    QByteArray records;
    QByteArray source;
    if (EncodeRecords(shared, records) != ResultCode::Ok || EncodeRecords(members, source) != ResultCode::Ok)
        return QByteArray();
    ui.putRecordsOnClipboard(records, source);
    return records;
}
} // namespace

bool CAddressEditorDoc::canCopy(CommandOrigin origin) const
{
    if (!m_views || !m_views->IsListActive())
        return false;
    const QList<ListItemKey> keys = m_views->SelectedKeys();
    if (keys.isEmpty())
        return false;
    const auto group = origin == CommandOrigin::ListMenu ? contextMenuCopyKind : copyFamily;
    const BookKind first = group(listItemKind(keys.first()));
    return std::all_of(keys.begin(), keys.end(),
                       [first, group](ListItemKey key) { return group(listItemKind(key)) == first; });
}

void CAddressEditorDoc::onCopy()
{
    m_clipboard = std::make_unique<CAdrData>();
    m_clipboardSource = std::make_unique<CAdrData>();
    if (!m_history->CopyCurrentTo(m_clipboardSource.get()) || !m_views)
        return;
    copyRowRecords(*m_clipboardSource, m_views->SelectedKeys(), *m_clipboard);
    m_placedRecords = placeOnSystemClipboard(m_ui, *m_clipboard, *m_clipboardSource);
}

bool CAddressEditorDoc::readClipboard(CAdrData& records, CAdrData* source) const
{
    // The records this document placed there itself come from its own clipboard, which keeps
    // the servers' passwords.
    QByteArray placed;
    QByteArray placedSource;
    if (m_ui.recordsOnClipboard(placed, placedSource) && placed != m_placedRecords
        && DecodeRecords(placed, records) == ResultCode::Ok) {
        // Damaged entries of the source only make the pasted groups keep fewer members.
        if (source)
            DecodeRecords(placedSource, *source);
        return true;
    }
    records.CopyFrom(m_clipboard.get(), kKindEntriesAndGroups);
    if (source)
        source->CopyFrom(m_clipboardSource.get(), kKindEntriesAndGroups);
    return false;
}

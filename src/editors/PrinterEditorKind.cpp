/*
 * Defines the three printer-book editor kinds, fax, e-mail and server, as constant tables of
 * limits, texts, checks and readers, and the duplicate question every entry editor runs. Each
 * kind's storedEntries reader walks its entry map through entriesOf with a lambda that picks that
 * book's second key. Its storedGroups reader does the same through groupsOf.
 */
#include "editors/PrinterEditorKind.h"

#include "app/HelpWindow.h"
#include "app/MessageBox.h"
#include "editors/FieldRules.h"
#include "editors/MembershipRequest.h"
#include "model/AdrData.h"
#include "model/FieldLengths.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"

#include <algorithm>

namespace
{
// keyOf turns an entry into its second key, so one walk serves each book; ids 1 to maxId are
// probed in order and gaps are skipped.
template <class Entry, class KeyOf>
QList<StoredEntry> entriesOf(const CAdrMap<Entry>& map, quint16 maxId, KeyOf keyOf)
{
    QList<StoredEntry> entries;
    for (quint16 id = 1; id <= maxId; ++id) {
        if (const Entry* entry = map.Lookup(id))
            entries.append({id, entry->GetName(), keyOf(*entry)});
    }
    return entries;
}

// Copies each stored group's id, name and member ids, in id order, up to the group type's own
// kMaxId.
template <class Group> QList<StoredGroup> groupsOf(const CAdrMap<Group>& map)
{
    QList<StoredGroup> groups;
    for (quint16 id = 1; id <= Group::kMaxId; ++id) {
        if (const Group* group = map.Lookup(id))
            groups.append({id, group->GetName(), group->getMemberIds()});
    }
    return groups;
}
} // namespace

const PrinterEditorKind kFaxEditorKind{
    CAdrMemberAioFax::kMaxId,
    CAdrGroupAioFax::kMaxId,
    CAdrGroupAioFax::kCapacity,
    MembershipRequest::kPrinterFax,
    ":/images/tree/fax.svg",
    IDS_FAX_ENTRY_CAPTION,
    IDS_FAX_GROUP_CAPTION,
    FieldLengths::kName,
    FieldLengths::kName,
    IDS_SPEED_DIAL_NUMBER_LABEL,
    IDS_SPEED_DIAL_NUMBER,
    IDS_PHONE_NUMBER_LABEL,
    IDS_COLUMN_PHONE_NUMBER,
    "phoneNumberEdit",
    FieldLengths::kFaxNumber,
    IDS_DUPLICATE_PHONE,
    kHelpFaxEntry,
    kHelpFaxGroup,
    IsValidPhoneNumber,
    phoneNumberRuleText,
    [](const CAdrData& books) {
        return entriesOf(books.faxEntryMap(), CAdrMemberAioFax::kMaxId,
                         [](const CAdrMemberAioFax& entry) { return entry.getPhoneNumber(); });
    },
    [](const CAdrData& books) { return groupsOf(books.faxGroupMap()); },
};

const PrinterEditorKind kMailEditorKind{
    CAdrMemberAioEmail::kMaxId,
    CAdrGroupAioEmail::kMaxId,
    CAdrGroupAioEmail::kCapacity,
    MembershipRequest::kPrinterMail,
    ":/images/tree/email.svg",
    IDS_MAIL_ENTRY_CAPTION,
    IDS_MAIL_GROUP_CAPTION,
    FieldLengths::kName,
    FieldLengths::kName,
    IDS_MAIL_ADDRESS_ID_LABEL,
    IDS_ADDRESS_ID,
    IDS_MAIL_ADDRESS_LABEL,
    IDS_COLUMN_EMAIL_ADDRESS,
    "mailAddressEdit",
    FieldLengths::kMailAddress,
    IDS_DUPLICATE_MAIL,
    kHelpEmailEntry,
    kHelpEmailGroup,
    IsValidMailAddress,
    mailAddressRuleText,
    [](const CAdrData& books) {
        return entriesOf(books.mailEntryMap(), CAdrMemberAioEmail::kMaxId,
                         [](const CAdrMemberAioEmail& entry) { return entry.getMailAddress(); });
    },
    [](const CAdrData& books) { return groupsOf(books.mailGroupMap()); },
};

// Every group field is zero or empty and storedGroups returns an empty list, so code reading the
// groups of this kind finds none.
const PrinterEditorKind kServerEditorKind{
    CAdrMemberAioServer::kMaxId,
    0, // no groups, so no group ids, capacity or picker
    0,
    0,
    ":/images/list/server.svg",
    IDS_SERVER_ENTRY_CAPTION,
    StringId{}, // no group caption
    FieldLengths::kName,
    0, // no group name
    IDS_SERVER_ADDRESS_ID_LABEL,
    IDS_ADDRESS_ID,
    IDS_SERVER_NAME_LABEL,
    IDS_COLUMN_SERVER_NAME,
    "serverNameEdit",
    FieldLengths::kServerAddress,
    IDS_DUPLICATE_SERVER,
    kHelpServerEntry,
    0, // no group help
    IsValidServerAddress,
    serverNameRuleText,
    [](const CAdrData& books) {
        return entriesOf(books.serverEntryMap(), CAdrMemberAioServer::kMaxId,
                         [](const CAdrMemberAioServer& entry) { return entry.getServerAddress(); });
    },
    [](const CAdrData&) { return QList<StoredGroup>(); },
};

bool confirmUniqueEntry(const QList<StoredEntry>& entries, quint16 ownId, const StoredEntry& edited,
                        StringId question)
{
    // The stored record at ownId is skipped, so reopening an entry and saving it unchanged never
    // asks; name and key must both match exactly as QString compares them, case included.
    const bool duplicate = std::any_of(entries.cbegin(), entries.cend(), [&](const StoredEntry& stored) {
        return stored.id != ownId && stored.name == edited.name && stored.key == edited.key;
    });
    // The question is shown only when a duplicate exists. Example: with stored (3, Ann, 123), an
    // edit of Ann/123 with ownId 5 asks, while ownId 3 does not; only Yes lets the save go on.
    return !duplicate
           || ShowMessageBox(loadString(question), MessageButtons::YesNo, MessageIcon::Question)
                  == MessageAnswer::Yes;
}

#include "editors/PrinterEditorKind.h"

#include "abxchg/abxchgif.h"
#include "app/HelpWindow.h"
#include "editors/FieldRules.h"
#include "editors/MembershipRequest.h"
#include "model/AdrData.h"

namespace
{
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

template <class Group> QList<StoredGroup> groupsOf(const CAdrMap<Group>& map)
{
    QList<StoredGroup> groups;
    for (quint16 id = 1; id <= Group::kMaxId; ++id) {
        if (const Group* group = map.Lookup(id))
            groups.append({id, group->GetName(), group->getMemberIds()});
    }
    return groups;
}

// The record fields hold a terminator after the text.
constexpr int textChars(int fieldChars)
{
    return fieldChars - 1;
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
    textChars(ABIF_FAX_NAME_CHARS),
    textChars(ABIF_FAXGROUP_NAME_CHARS),
    IDS_SPEED_DIAL_NUMBER_LABEL,
    IDS_SPEED_DIAL_NUMBER,
    IDS_PHONE_NUMBER_LABEL,
    IDS_COLUMN_PHONE_NUMBER,
    "phoneNumberEdit",
    textChars(ABIF_FAX_NUMBER_CHARS),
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
    textChars(ABIF_EMAIL_NAME_CHARS),
    textChars(ABIF_EMAILGROUP_NAME_CHARS),
    IDS_MAIL_ADDRESS_ID_LABEL,
    IDS_ADDRESS_ID,
    IDS_MAIL_ADDRESS_LABEL,
    IDS_COLUMN_EMAIL_ADDRESS,
    "mailAddressEdit",
    textChars(ABIF_EMAIL_ADDRESS_CHARS),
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

const PrinterEditorKind kServerEditorKind{
    CAdrMemberAioServer::kMaxId,
    0, // no groups, so no group ids, capacity or picker
    0,
    0,
    ":/images/list/server.svg",
    IDS_SERVER_ENTRY_CAPTION,
    StringId{}, // no group caption
    textChars(ABIF_SERVER_NAME_CHARS),
    0, // no group name
    IDS_SERVER_ADDRESS_ID_LABEL,
    IDS_ADDRESS_ID,
    IDS_SERVER_NAME_LABEL,
    IDS_COLUMN_SERVER_NAME,
    "serverNameEdit",
    textChars(ABIF_SERVER_ADDRESS_CHARS),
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

/*
 * Translates between the address book model and BookRecord, a kind, an id and named text fields,
 * used by the CSV and JSON forms. recordsOf reads records kind by kind in id order and strips
 * passwords. putRecord checks the id's range and that it is not yet held, then builds the matching
 * entry, group or server with its own checks. fieldNamesOf and inputFieldNamesOf give the names
 * each kind prints and accepts; the only difference is a server's password, which is accepted but
 * never printed.
 */
#include "BookRecords.h"

#include "exchange/BookDifference.h"
#include "exchange/RecordFieldTexts.h"
#include "model/AdrData.h"

#include <algorithm>

namespace
{
const QString kName = QStringLiteral("name");
const QString kMembers = QStringLiteral("members");
const QString kPassword = QStringLiteral("password");
const QString kSmb = QStringLiteral("smb");
const QString kFtp = QStringLiteral("ftp");

// What abectl prints never holds a server's password.
FieldTexts printedFields(FieldTexts fields)
{
    // Removes every password pair, keeping the other fields in their order.
    fields.erase(std::remove_if(fields.begin(), fields.end(),
                                [](const auto& field) { return field.first == kPassword; }),
                 fields.end());
    return fields;
}

template <class Record> void appendRecords(BookKind kind, const CAdrMap<Record>& map, QList<BookRecord>& out)
{
    // Scans ids from 1 up to below idLimit, so records come out in id order and id 0 is never
    // read.
    for (quint16 id = 1; id < map.idLimit(); ++id) {
        if (const Record* record = map.Lookup(id))
            out.append({kind, id, printedFields(fieldTextsOf(*record))});
    }
}

// The first field with that name wins; a missing field gives an empty string.
QString valueOf(const BookRecord& record, const QString& field)
{
    for (const auto& [name, value] : record.fields) {
        if (name == field)
            return value;
    }
    return {};
}

bool numberOf(const BookRecord& record, const QString& field, uint largest, uint& number, QString* error)
{
    const QString text = valueOf(record, field);
    bool ok = text.isEmpty();
    // An empty text counts as 0. Otherwise it must parse as unsigned and not exceed largest, so a
    // port of "70000" against 65535 fails.
    number = ok ? 0 : text.toUInt(&ok);
    if (ok && number <= largest)
        return true;
    *error =
        QStringLiteral("%1 %2: %3 '%4' is not a number from 0 to %5")
            .arg(kindKey(record.kind), QString::number(record.id), field, text, QString::number(largest));
    return false;
}

template <class Entry> bool isHeld(const CAdrData& data, quint16 id)
{
    Entry held;
    // Entry picks which of the book's tables Get looks in.
    return data.Get(id, &held) == kAdrOk;
}

template <class Group> bool putGroup(CAdrData& data, const BookRecord& record, QString* error)
{
    Group group;
    group.SetId(record.id);
    group.SetName(valueOf(record, kName));
    const QStringList members = valueOf(record, kMembers).split(QLatin1Char(','), Qt::SkipEmptyParts);
    // The member count is checked before any member id, so too many members fail even when every
    // id is valid.
    if (members.size() > group.capacity()) {
        *error =
            QStringLiteral("%1 %2: a group holds at most %3 members")
                .arg(kindKey(record.kind), QString::number(record.id), QString::number(group.capacity()));
        return false;
    }
    for (const QString& member : members) {
        bool ok = false;
        // Members are trimmed, so "1, 2" is accepted, and SkipEmptyParts makes "1,,2" two members.
        // Both 0 and ids above maxMemberId are refused.
        const uint id = member.trimmed().toUInt(&ok);
        if (!ok || id == 0 || id > group.maxMemberId()) {
            *error = QStringLiteral("%1 %2: member '%3' is not an id from 1 to %4")
                         .arg(kindKey(record.kind), QString::number(record.id), member,
                              QString::number(group.maxMemberId()));
            return false;
        }
        group.AddMember(static_cast<quint16>(id));
    }
    data.Put(&group);
    return true;
}

bool putServer(CAdrData& data, const BookRecord& record, QString* error)
{
    CAdrMemberAioServer server;
    server.SetId(record.id);
    server.SetName(valueOf(record, kName));
    const QString type = valueOf(record, QStringLiteral("type"));
    // The type must match exactly and case-sensitively, so an empty or "SMB" type fails.
    if (type != kSmb && type != kFtp) {
        *error = QStringLiteral("server %1: type '%2' is neither 'smb' nor 'ftp'").arg(record.id).arg(type);
        return false;
    }
    uint port = 0;
    if (!numberOf(record, QStringLiteral("port"), 65535, port, error))
        return false;
    server.setServerType(type == kSmb ? CAdrMemberAioServer::kServerTypeSmb
                                      : CAdrMemberAioServer::kServerTypeFtp);
    server.setServerAddress(valueOf(record, QStringLiteral("server")));
    server.setShareName(valueOf(record, QStringLiteral("shareName")));
    server.setPath(valueOf(record, QStringLiteral("path")));
    server.setLoginName(valueOf(record, QStringLiteral("loginName")));
    // Empty when no password was given; Book::keepPasswordsOf can fill it in afterwards.
    server.setLoginPassword(valueOf(record, kPassword));
    server.setPortNumber(static_cast<quint16>(port));
    data.PutServer(&server, nullptr);
    return true;
}

bool putPcFax(CAdrData& data, const BookRecord& record, QString* error)
{
    uint mode = 0;
    // commMode is checked before the entry is built, so a bad value stores nothing.
    if (!numberOf(record, QStringLiteral("commMode"), 255, mode, error))
        return false;
    CAdrMemberPcFax entry;
    entry.SetId(record.id);
    entry.SetName(valueOf(record, kName));
    entry.setPhoneNumber(valueOf(record, QStringLiteral("number")));
    entry.setCompany(valueOf(record, QStringLiteral("company")));
    entry.setNote(valueOf(record, QStringLiteral("note")));
    entry.setCommMode(static_cast<quint16>(mode));
    data.Put(&entry);
    return true;
}

bool isIdHeld(const CAdrData& data, BookKind kind, quint16 id)
{
    switch (kind) {
    case BookKind::Fax:
        return isHeld<CAdrMemberAioFax>(data, id);
    case BookKind::Mail:
        return isHeld<CAdrMemberAioEmail>(data, id);
    case BookKind::Server:
        // Servers are looked up in their map rather than through Get.
        return data.serverEntryMap().Lookup(id) != nullptr;
    case BookKind::PcFax:
        return isHeld<CAdrMemberPcFax>(data, id);
    case BookKind::FaxGroup:
        return isHeld<CAdrGroupAioFax>(data, id);
    case BookKind::MailGroup:
        return isHeld<CAdrGroupAioEmail>(data, id);
    case BookKind::PcFaxGroup:
        return isHeld<CAdrGroupPcFax>(data, id);
    case BookKind::SubComm:
        return false;
    }
    return false;
}
} // namespace

// Entry kinds take their names from a default-constructed record with the password removed. Groups
// and the subject and body have fixed names.
QStringList fieldNamesOf(BookKind kind)
{
    QStringList names;
    const auto addNames = [&names](const FieldTexts& fields) {
        for (const auto& field : printedFields(fields))
            names.append(field.first);
    };
    switch (kind) {
    case BookKind::Fax:
        addNames(fieldTextsOf(CAdrMemberAioFax()));
        break;
    case BookKind::Mail:
        addNames(fieldTextsOf(CAdrMemberAioEmail()));
        break;
    case BookKind::Server:
        addNames(fieldTextsOf(CAdrMemberAioServer()));
        break;
    case BookKind::PcFax:
        addNames(fieldTextsOf(CAdrMemberPcFax()));
        break;
    case BookKind::FaxGroup:
    case BookKind::MailGroup:
    case BookKind::PcFaxGroup:
        names = QStringList{kName, kMembers};
        break;
    case BookKind::SubComm:
        names = QStringList{QStringLiteral("subject"), QStringLiteral("body")};
        break;
    }
    return names;
}

QStringList inputFieldNamesOf(BookKind kind)
{
    QStringList names = fieldNamesOf(kind);
    // Only servers accept a field beyond those printed.
    if (kind == BookKind::Server)
        names.append(kPassword);
    return names;
}

bool isNumberField(const QString& field)
{
    return field == QLatin1String("port") || field == QLatin1String("commMode");
}

bool isMemberListField(const QString& field)
{
    return field == kMembers;
}

// On false, kind is left as it was.
bool kindOfKey(const QString& key, BookKind& kind)
{
    for (const BookKind candidate : kindsInOrder()) {
        if (kindKey(candidate) == key) {
            kind = candidate;
            return true;
        }
    }
    return false;
}

// Kinds follow kindsInOrder, and records within a kind follow id order. The subject and body add
// one record with id 0 whenever their bit is set.
QList<BookRecord> recordsOf(const CAdrData& data, quint16 kinds)
{
    QList<BookRecord> records;
    for (const BookKind kind : kindsInOrder()) {
        if (!(kinds & kindBit(kind)))
            continue;
        switch (kind) {
        case BookKind::Fax:
            appendRecords(kind, data.faxEntryMap(), records);
            break;
        case BookKind::FaxGroup:
            appendRecords(kind, data.faxGroupMap(), records);
            break;
        case BookKind::Mail:
            appendRecords(kind, data.mailEntryMap(), records);
            break;
        case BookKind::MailGroup:
            appendRecords(kind, data.mailGroupMap(), records);
            break;
        case BookKind::Server:
            appendRecords(kind, data.serverEntryMap(), records);
            break;
        case BookKind::SubComm:
            records.append({kind,
                            0,
                            {{QStringLiteral("subject"), data.subjectAndBody().subject},
                             {QStringLiteral("body"), data.subjectAndBody().body}}});
            break;
        case BookKind::PcFax:
            appendRecords(kind, data.pcFaxEntryMap(), records);
            break;
        case BookKind::PcFaxGroup:
            appendRecords(kind, data.pcFaxGroupMap(), records);
            break;
        }
    }
    return records;
}

bool putRecord(CAdrData& data, const BookRecord& record, QString* error)
{
    // The subject and body skip the id checks and replace whatever was set before.
    if (record.kind == BookKind::SubComm) {
        CAdrSubComm subjectAndBody;
        subjectAndBody.subject = valueOf(record, QStringLiteral("subject"));
        subjectAndBody.body = valueOf(record, QStringLiteral("body"));
        data.SetSubComm(&subjectAndBody);
        return true;
    }
    const quint16 maxId = maxIdOfKind(record.kind);
    if (!isIdInRange(record.id, maxId)) {
        *error = QStringLiteral("%1: id %2 is not from 1 to %3")
                     .arg(kindKey(record.kind), QString::number(record.id), QString::number(maxId));
        return false;
    }
    // A second record with the same id fails as "given twice" rather than replacing the first.
    if (isIdHeld(data, record.kind, record.id)) {
        *error =
            QStringLiteral("%1: id %2 is given twice").arg(kindKey(record.kind), QString::number(record.id));
        return false;
    }
    switch (record.kind) {
    case BookKind::Fax: {
        CAdrMemberAioFax entry;
        entry.SetId(record.id);
        entry.SetName(valueOf(record, kName));
        entry.setPhoneNumber(valueOf(record, QStringLiteral("number")));
        data.Put(&entry);
        return true;
    }
    case BookKind::Mail: {
        CAdrMemberAioEmail entry;
        entry.SetId(record.id);
        entry.SetName(valueOf(record, kName));
        entry.setMailAddress(valueOf(record, QStringLiteral("address")));
        data.Put(&entry);
        return true;
    }
    case BookKind::Server:
        return putServer(data, record, error);
    case BookKind::PcFax:
        return putPcFax(data, record, error);
    case BookKind::FaxGroup:
        return putGroup<CAdrGroupAioFax>(data, record, error);
    case BookKind::MailGroup:
        return putGroup<CAdrGroupAioEmail>(data, record, error);
    case BookKind::PcFaxGroup:
        return putGroup<CAdrGroupPcFax>(data, record, error);
    case BookKind::SubComm:
        break;
    }
    // Reached only by the subject and body, which returned above.
    return false;
}

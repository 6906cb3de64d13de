/*
 * Checks every text of the fax, e-mail, server, group, subject and body records against its rule,
 * strips group members whose entry is gone, and puts back delayed fax entries. textsFollowRules
 * reads each listed text of each record of one kind with abif::readText and applies its rule.
 * followsFieldRules chains the kinds with &&, so the first failing kind ends the check.
 * dropMissingMembers and holdDelayedFaxEntries both work on id-keyed maps from recordsById and
 * write a kind back whole with concatenated.
 */
#include "BookRules.h"

#include "abxchg/DeviceRules.h"
#include "abxchg/RecordFields.h"
#include "abxchg/RecordsById.h"
#include "rules/FieldRules.h"

#include <functional>
#include <initializer_list>

namespace
{
using TextRule = std::function<bool(const QString&)>;

// One text of a record and the rule it keeps.
struct RuledText
{
    // Where the text lies in one record and how many characters its field holds, passed as they
    // are to abif::readText.
    int offset;
    int chars;
    TextRule rule;
};

bool isPrintable(const QString& text)
{
    return IsValidChars(text, QString(), Printable);
}

// An entry may be stored before its address is known; what is given must be an address.
bool isEmptyOrMailAddress(const QString& address)
{
    return address.isEmpty() || IsValidMailAddress(address);
}

// A kind with no records passes. A text that cannot be read counts as breaking its rule, so a
// damaged record refuses the book.
bool textsFollowRules(const DataSet& records, RecordKind kind, std::initializer_list<RuledText> texts)
{
    for (int i = 0; i < records.count(kind); ++i) {
        for (const RuledText& text : texts) {
            QString value;
            if (!abif::readText(records.at(kind, i), text.offset, text.chars, value) || !text.rule(value))
                return false;
        }
    }
    return true;
}
} // namespace

bool followsFieldRules(const DataSet& records)
{
    // Converted to a TextRule once and copied into each RuledText that checks plain printable
    // text.
    const TextRule printable = isPrintable;
    // Subject and body are read from offset 0: the whole record of those kinds is its one text.
    return textsFollowRules(records, RecordKind::Fax,
                            {{ABIF_FAX_NAME, ABIF_FAX_NAME_CHARS, printable},
                             {ABIF_FAX_NUMBER, ABIF_FAX_NUMBER_CHARS, IsValidPhoneNumber}})
           && textsFollowRules(records, RecordKind::EMail,
                               {{ABIF_EMAIL_NAME, ABIF_EMAIL_NAME_CHARS, printable},
                                {ABIF_EMAIL_ADDRESS, ABIF_EMAIL_ADDRESS_CHARS, isEmptyOrMailAddress}})
           && textsFollowRules(records, RecordKind::ServerAddress,
                               {{ABIF_SERVER_NAME, ABIF_SERVER_NAME_CHARS, printable},
                                {ABIF_SERVER_ADDRESS, ABIF_SERVER_ADDRESS_CHARS, IsValidServerAddress},
                                {ABIF_SERVER_LOGIN_NAME, ABIF_SERVER_LOGIN_NAME_CHARS, printable},
                                {ABIF_SERVER_LOGIN_PASSWORD, ABIF_SERVER_LOGIN_PASSWORD_CHARS, printable},
                                {ABIF_SERVER_PATH, ABIF_SERVER_PATH_CHARS, printable},
                                {ABIF_SERVER_SHARE_NAME, ABIF_SERVER_SHARE_NAME_CHARS, printable}})
           && textsFollowRules(records, RecordKind::FaxGroup,
                               {{ABIF_FAXGROUP_NAME, ABIF_FAXGROUP_NAME_CHARS, printable}})
           && textsFollowRules(records, RecordKind::EMailGroup,
                               {{ABIF_EMAILGROUP_NAME, ABIF_EMAILGROUP_NAME_CHARS, printable}})
           && textsFollowRules(records, RecordKind::EMailSubject, {{0, ABIF_EMAILSUBJECT_CHARS, printable}})
           && textsFollowRules(records, RecordKind::EMailBody,
                               {{0, ABIF_EMAILBODY_CHARS, [](const QString& body) {
                                     // Only the body may also hold line feeds.
                                     return IsValidChars(body, QString(), PrintableOrLineFeed);
                                 }}});
}

void dropMissingMembers(DataSet& book)
{
    for (const DeviceGroupLayout& layout : deviceGroupLayouts()) {
        const RecordMap entries = recordsById(book, layout.memberKind);
        RecordMap groups = recordsById(book, layout.kind);
        for (auto& entry : groups) {
            // Members are rewritten in place in the map's own bytes; the book sees them only when
            // the kind is replaced below.
            auto* record = reinterpret_cast<uint8_t*>(entry.second.data());
            QList<quint16> kept;
            for (const quint16 member : abif::readMembers(record, layout.record)) {
                // A member is kept only if an entry of the member kind has its id; e.g. members 3
                // and 9 with entry 9 deleted leave 3.
                if (entries.count(member) != 0)
                    kept.append(member);
            }
            abif::writeMembers(record, layout.record, kept);
        }
        book.setBytes(layout.kind, concatenated(groups));
    }
}

// For each delayed id, next ends up with what current holds. An entry changed or deleted in next
// gets current's bytes back, and one added in next that current lacks is removed. E.g. delayed
// {3}, current 3 = A, next 3 = B: next gets A and the result is true.
bool holdDelayedFaxEntries(const DataSet& current, DataSet& next, const std::set<quint16>& delayedIds)
{
    const RecordMap held = recordsById(current, RecordKind::Fax);
    RecordMap wanted = recordsById(next, RecordKind::Fax);
    bool changed = false;
    for (const quint16 id : delayedIds) {
        const auto before = held.find(id);
        const auto after = wanted.find(id);
        const bool same =
            (before == held.end() && after == wanted.end())
            || (before != held.end() && after != wanted.end() && before->second == after->second);
        if (same)
            continue;
        changed = true;
        if (before == held.end())
            wanted.erase(id);
        else
            wanted[id] = before->second;
    }
    // next's fax bytes are rewritten only when some entry was put back.
    if (changed)
        next.setBytes(RecordKind::Fax, concatenated(wanted));
    return changed;
}

/*
 * Looks up each record kind's size, section code and largest id in one table indexed by the enum's
 * value. The public functions are thin lookups into it, and kindOfSectionCode searches it in
 * reverse.
 */
#include "abxchg/RecordKind.h"

#include "abxchg/abxchgif.h"

namespace
{
// One row of the table: record bytes, container section code and largest id.
struct KindInfo
{
    int size;
    quint16 section;
    quint16 maxId;
};

// Section codes follow the program's kind codes where there is one; the body, which the
// program files with the subject, has a code of its own.
constexpr std::array<KindInfo, kRecordKindCount> kKindInfo = {{
    {ABIF_FAX_SIZE, 0x0001, 200},
    {ABIF_FAXGROUP_SIZE, 0x0100, 6},
    {ABIF_EMAIL_SIZE, 0x0002, 100},
    {ABIF_EMAILGROUP_SIZE, 0x0200, 10},
    {ABIF_SERVER_SIZE, 0x0004, 32},
    {ABIF_MYFAX_SIZE, 0x0008, 500},
    {ABIF_MYFAXGROUP_SIZE, 0x0800, 500},
    {ABIF_EMAILSUBJECT_SIZE, 0x0010, 0},
    {ABIF_EMAILBODY_SIZE, 0x0020, 0},
}};

const KindInfo& info(RecordKind kind)
{
    // std::array::at throws for a value outside the enum instead of reading past the table; the
    // rows must stay in enum order.
    return kKindInfo.at(static_cast<size_t>(kind));
}
} // namespace

int recordSize(RecordKind kind)
{
    return info(kind).size;
}

quint16 sectionCode(RecordKind kind)
{
    return info(kind).section;
}

bool kindOfSectionCode(quint16 code, RecordKind& kind)
{
    // Linear search; the codes in the table are all distinct, so the first match is the only one.
    for (const RecordKind candidate : kAllRecordKinds) {
        if (sectionCode(candidate) == code) {
            kind = candidate;
            return true;
        }
    }
    return false;
}

bool isSingleRecordKind(RecordKind kind)
{
    return kind == RecordKind::EMailSubject || kind == RecordKind::EMailBody;
}

quint16 maxIdOfRecordKind(RecordKind kind)
{
    return info(kind).maxId;
}

const QList<RecordKind>& printerRecordKinds()
{
    // MyFax and MyFaxGroup are left out; the list is built once, on the first call.
    static const QList<RecordKind> kinds = {
        RecordKind::Fax,           RecordKind::FaxGroup,     RecordKind::EMail,    RecordKind::EMailGroup,
        RecordKind::ServerAddress, RecordKind::EMailSubject, RecordKind::EMailBody};
    return kinds;
}

#include "abxchg/RecordCheck.h"

#include "abxchg/RecordFields.h"
#include "abxchg/abxchgif.h"

#include <initializer_list>

namespace
{
struct TextField
{
    int offset;
    int chars;
};

bool textsTerminated(const uint8_t* record, std::initializer_list<TextField> fields)
{
    for (const TextField& field : fields) {
        bool terminated = false;
        for (int i = 0; i < field.chars && !terminated; ++i)
            terminated = abif::readU16(record, field.offset + 2 * i) == 0;
        if (!terminated)
            return false;
    }
    return true;
}

bool countFits(const uint8_t* record, int offset, int capacity)
{
    return abif::readU16(record, offset) <= capacity;
}
} // namespace

bool isSoundRecord(RecordKind kind, const uint8_t* record)
{
    switch (kind) {
    case RecordKind::Fax:
        return textsTerminated(record, {{ABIF_FAX_NAME, 33}, {ABIF_FAX_NUMBER, 51}});
    case RecordKind::EMail:
        return textsTerminated(record, {{ABIF_EMAIL_NAME, 33}, {ABIF_EMAIL_ADDRESS, 65}});
    case RecordKind::ServerAddress:
        return textsTerminated(record, {{ABIF_SERVER_NAME, 33},
                                        {ABIF_SERVER_ADDRESS, 65},
                                        {ABIF_SERVER_LOGIN_NAME, 98},
                                        {ABIF_SERVER_LOGIN_PASSWORD, 33},
                                        {ABIF_SERVER_PATH, 97},
                                        {ABIF_SERVER_SHARE_NAME, 33}});
    case RecordKind::FaxGroup:
        return textsTerminated(record, {{ABIF_FAXGROUP_NAME, 33}})
               && countFits(record, ABIF_FAXGROUP_COUNT, ABIF_FAXGROUP_CAPACITY);
    case RecordKind::EMailGroup:
        return textsTerminated(record, {{ABIF_EMAILGROUP_NAME, 33}})
               && countFits(record, ABIF_EMAILGROUP_COUNT, ABIF_EMAILGROUP_CAPACITY);
    case RecordKind::MyFax:
        return textsTerminated(record, {{ABIF_MYFAX_NAME, 33},
                                        {ABIF_MYFAX_NUMBER, 51},
                                        {ABIF_MYFAX_COMPANY, 65},
                                        {ABIF_MYFAX_NOTE, 255}});
    case RecordKind::MyFaxGroup:
        return textsTerminated(record, {{ABIF_MYFAXGROUP_NAME, 33}})
               && countFits(record, ABIF_MYFAXGROUP_COUNT, ABIF_MYFAXGROUP_CAPACITY);
    case RecordKind::EMailSubject:
        return textsTerminated(record, {{0, ABIF_EMAILSUBJECT_SIZE / 2}});
    case RecordKind::EMailBody:
        return textsTerminated(record, {{0, ABIF_EMAILBODY_SIZE / 2}});
    }
    return false;
}

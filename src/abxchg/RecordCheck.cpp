/*
 * Checks a raw record before it is handed out: each fixed-size UTF-16 text field must hold a zero
 * character within its length, and a group record's member count must not exceed its capacity.
 * isSoundRecord picks the list of fields for the kind and hands it to textsTerminated, and the
 * group kinds go through groupSound with their GroupLayout.
 */
#include "abxchg/RecordCheck.h"

#include "abxchg/RecordFields.h"
#include "abxchg/abxchgif.h"

#include <initializer_list>

namespace
{
// A text field's byte offset in the record and its length in UTF-16 characters, terminator
// included.
struct TextField
{
    int offset;
    int chars;
};

bool textsTerminated(const uint8_t* record, std::initializer_list<TextField> fields)
{
    for (const TextField& field : fields) {
        bool terminated = false;
        // Scans at most chars characters of two bytes each and stops at the first zero; a
        // terminator beyond the length counts as none. Offset 10 with 4 chars reads the words at
        // bytes 10, 12, 14 and 16.
        for (int i = 0; i < field.chars && !terminated; ++i)
            terminated = abif::readU16(record, field.offset + 2 * i) == 0;
        if (!terminated)
            return false;
    }
    return true;
}

bool groupSound(const uint8_t* record, const abif::GroupLayout& layout)
{
    // Only the name is text here; the member ids themselves are numbers and are not checked.
    return textsTerminated(record, {{layout.name, layout.nameChars}})
           && abif::memberCountFits(record, layout);
}
} // namespace

bool isSoundRecord(RecordKind kind, const uint8_t* record)
{
    switch (kind) {
    case RecordKind::Fax:
        return textsTerminated(
            record, {{ABIF_FAX_NAME, ABIF_FAX_NAME_CHARS}, {ABIF_FAX_NUMBER, ABIF_FAX_NUMBER_CHARS}});
    case RecordKind::EMail:
        return textsTerminated(record, {{ABIF_EMAIL_NAME, ABIF_EMAIL_NAME_CHARS},
                                        {ABIF_EMAIL_ADDRESS, ABIF_EMAIL_ADDRESS_CHARS}});
    case RecordKind::ServerAddress:
        return textsTerminated(record, {{ABIF_SERVER_NAME, ABIF_SERVER_NAME_CHARS},
                                        {ABIF_SERVER_ADDRESS, ABIF_SERVER_ADDRESS_CHARS},
                                        {ABIF_SERVER_LOGIN_NAME, ABIF_SERVER_LOGIN_NAME_CHARS},
                                        {ABIF_SERVER_LOGIN_PASSWORD, ABIF_SERVER_LOGIN_PASSWORD_CHARS},
                                        {ABIF_SERVER_PATH, ABIF_SERVER_PATH_CHARS},
                                        {ABIF_SERVER_SHARE_NAME, ABIF_SERVER_SHARE_NAME_CHARS}});
    case RecordKind::FaxGroup:
        return groupSound(record, abif::kFaxGroupLayout);
    case RecordKind::EMailGroup:
        return groupSound(record, abif::kEMailGroupLayout);
    case RecordKind::MyFax:
        return textsTerminated(record, {{ABIF_MYFAX_NAME, ABIF_MYFAX_NAME_CHARS},
                                        {ABIF_MYFAX_NUMBER, ABIF_MYFAX_NUMBER_CHARS},
                                        {ABIF_MYFAX_COMPANY, ABIF_MYFAX_COMPANY_CHARS},
                                        {ABIF_MYFAX_NOTE, ABIF_MYFAX_NOTE_CHARS}});
    case RecordKind::MyFaxGroup:
        return groupSound(record, abif::kMyFaxGroupLayout);
    case RecordKind::EMailSubject:
        // Subject and body records are a single text field starting at offset 0.
        return textsTerminated(record, {{0, ABIF_EMAILSUBJECT_CHARS}});
    case RecordKind::EMailBody:
        return textsTerminated(record, {{0, ABIF_EMAILBODY_CHARS}});
    }
    // Reached only for a value outside the enum, which counts as unsound.
    return false;
}

/*
 * Checks each server record of a library set against per-field character rules before a backup is
 * restored. The rule table gives each text's offset and length, and the texts are tested in table
 * order. The first failing text fills refused with the record's id, its name and the failing
 * field's label, and the result is BackupRefused.
 */
#include "exchange/ServerEntryRules.h"

#include "exchange/FillSupport.h"
#include "resources/StringIds.h"
#include "rules/FieldRules.h"

namespace
{
// The length rule of each text is the room of its field, which a readable record keeps.
struct ServerTextRule
{
    int offset;
    int chars;
    int charClass;
    StringId label;
};

// Table order decides which field is reported when several fail: the name comes first and the
// password last.
const ServerTextRule kServerTextRules[] = {
    {ABIF_SERVER_NAME, ABIF_SERVER_NAME_CHARS, Printable, IDS_COLUMN_NAME_TITLE},
    {ABIF_SERVER_ADDRESS, ABIF_SERVER_ADDRESS_CHARS, Alphanumeric, IDS_COLUMN_SERVER_NAME},
    {ABIF_SERVER_SHARE_NAME, ABIF_SERVER_SHARE_NAME_CHARS, Printable, IDS_COLUMN_SHARE_NAME},
    {ABIF_SERVER_PATH, ABIF_SERVER_PATH_CHARS, Printable, IDS_COLUMN_PATH},
    {ABIF_SERVER_LOGIN_NAME, ABIF_SERVER_LOGIN_NAME_CHARS, Printable, IDS_COLUMN_LOGIN_NAME},
    {ABIF_SERVER_LOGIN_PASSWORD, ABIF_SERVER_LOGIN_PASSWORD_CHARS, Printable, IDS_LOGIN_PASSWORD},
};

bool meetsRule(const QString& text, const ServerTextRule& rule)
{
    // Only the Alphanumeric rule, used for the server address, admits the extra characters from
    // serverNameExtraChars.
    const QString extra = rule.charClass == Alphanumeric ? serverNameExtraChars() : QString();
    return IsValidChars(text, extra, rule.charClass);
}
} // namespace

ResultCode checkServerEntries(AbifDataHandle set, RefusedServerEntry& refused)
{
    return FillSupport::forEachRecord<AbifServerAddressRecord>(
        set, ABIFData_GetCount_ServerAddress(set), ABIFData_GetAt_ServerAddress, [&](const uint8_t* record) {
            for (const ServerTextRule& rule : kServerTextRules) {
                if (meetsRule(FillSupport::text(record, rule.offset, rule.chars), rule))
                    continue;
                refused.id = abif::readU16(record, ABIF_SERVER_ID);
                refused.name = FillSupport::text(record, ABIF_SERVER_NAME, ABIF_SERVER_NAME_CHARS);
                refused.field = rule.label;
                return ResultCode::BackupRefused;
            }
            return ResultCode::Ok;
        });
}

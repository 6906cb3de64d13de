/*
 * Turns the interface library's fax, e-mail, PC-fax and server records into model entries and puts
 * them into a CAdrData. Each fill walks its kind's records through forEachRecord, which converts
 * them in index order and ends at the first result other than Ok. Outside import mode an entry
 * keeps the id its record holds. In import mode it takes the model's next free id, and a book
 * without one ends the fill with BookFull. A text field without terminator throws, and the walk
 * turns that into ConversionFailed.
 */
#include "exchange/FillSupport.h"
#include "exchange/RecordConversion.h"
#include "model/AdrData.h"

using FillSupport::forEachRecord;
using FillSupport::text;

namespace
{
// How the ids of a fill are found.
struct IdMode
{
    BookKind kind;
    bool importMode;
    bool fromLargest;
};

// The id an entry is stored under: the record's, or in import mode the next free one.
quint16 entryId(const CAdrData& data, const uint8_t* record, const IdMode& mode, bool& full)
{
    // Reset first, so that the record-id path always leaves full false.
    full = false;
    if (!mode.importMode)
        return abif::readU16(record, 0);
    const quint16 id = data.NextFreeId(mode.fromLargest, mode.kind);
    // kNoFreeId and an id of 0 both count as no room.
    full = id == kNoFreeId || id < 1;
    return id;
}

// Fax and e-mail entries: id, name and one address text.
template <class Record, class Entry>
ResultCode fillAddressEntries(CAdrData& data, AbifDataHandle set, int32_t count,
                              int32_t (*getAt)(AbifDataHandle, int32_t, Record*), const IdMode& mode,
                              int addressOffset, int addressChars, void (Entry::*setAddress)(const QString&))
{
    return forEachRecord<Record>(set, count, getAt, [&](const uint8_t* record) {
        bool full = false;
        const quint16 id = entryId(data, record, mode, full);
        // This ends the walk, so later records are not stored, but entries already put stay in
        // data.
        if (full)
            return ResultCode::BookFull;
        Entry entry;
        entry.SetId(id);
        static_assert(ABIF_FAX_NAME == ABIF_EMAIL_NAME, "both records keep the name in one place");
        // The fax name constants serve e-mail records too, since the assert above ties the two
        // offsets together.
        entry.SetName(text(record, ABIF_FAX_NAME, ABIF_FAX_NAME_CHARS));
        (entry.*setAddress)(text(record, addressOffset, addressChars));
        data.Put(&entry);
        return ResultCode::Ok;
    });
}
} // namespace

ResultCode FillFaxEntries(CAdrData& data, AbifDataHandle set, bool importMode, bool fromLargest)
{
    // A fax entry's address text is its number field, stored as the phone number.
    return fillAddressEntries<AbifFaxRecord, CAdrMemberAioFax>(
        data, set, ABIFData_GetCount_Fax(set), ABIFData_GetAt_Fax, {BookKind::Fax, importMode, fromLargest},
        ABIF_FAX_NUMBER, ABIF_FAX_NUMBER_CHARS, &CAdrMemberAioFax::setPhoneNumber);
}

ResultCode FillMailEntries(CAdrData& data, AbifDataHandle set, bool importMode, bool fromLargest)
{
    return fillAddressEntries<AbifEMailRecord, CAdrMemberAioEmail>(
        data, set, ABIFData_GetCount_EMail(set), ABIFData_GetAt_EMail,
        {BookKind::Mail, importMode, fromLargest}, ABIF_EMAIL_ADDRESS, ABIF_EMAIL_ADDRESS_CHARS,
        &CAdrMemberAioEmail::setMailAddress);
}

ResultCode FillPcFaxEntries(CAdrData& data, AbifDataHandle set, std::optional<qint64> importedAt)
{
    // importedAt doubles as the import flag: when present, every entry gets a fresh id and is
    // stamped with that time instead of the record's update time.
    const bool importMode = importedAt.has_value();
    return forEachRecord<AbifMyFaxRecord>(
        set, ABIFData_GetCount_MyFax(set), ABIFData_GetAt_MyFax, [&](const uint8_t* record) {
            bool full = false;
            // fromLargest is fixed false here, while the fax and e-mail fills take it from their
            // caller.
            const quint16 id = entryId(data, record, {BookKind::PcFax, importMode, false}, full);
            if (full)
                return ResultCode::BookFull;
            CAdrMemberPcFax entry;
            entry.SetId(id);
            entry.SetName(text(record, ABIF_MYFAX_NAME, ABIF_MYFAX_NAME_CHARS));
            entry.setPhoneNumber(text(record, ABIF_MYFAX_NUMBER, ABIF_MYFAX_NUMBER_CHARS));
            entry.setCompany(text(record, ABIF_MYFAX_COMPANY, ABIF_MYFAX_COMPANY_CHARS));
            entry.setNote(text(record, ABIF_MYFAX_NOTE, ABIF_MYFAX_NOTE_CHARS));
            entry.setCommMode(record[ABIF_MYFAX_COMM_MODE]);
            // Example: an import with importedAt set to 100 stamps 100 on every entry, whatever
            // time the records hold.
            entry.setUpdatedOn(importMode ? *importedAt : abif::readI64(record, ABIF_MYFAX_UPDATED_ON));
            data.Put(&entry);
            return ResultCode::Ok;
        });
}

ResultCode FillServers(CAdrData& data, AbifDataHandle set)
{
    // Servers have no import mode: they always keep their record's id, and this fill never answers
    // BookFull.
    return forEachRecord<AbifServerAddressRecord>(
        set, ABIFData_GetCount_ServerAddress(set), ABIFData_GetAt_ServerAddress, [&](const uint8_t* record) {
            CAdrMemberAioServer server;
            server.SetId(abif::readU16(record, ABIF_SERVER_ID));
            server.setServerType(record[ABIF_SERVER_TYPE]);
            server.SetName(text(record, ABIF_SERVER_NAME, ABIF_SERVER_NAME_CHARS));
            server.setServerAddress(text(record, ABIF_SERVER_ADDRESS, ABIF_SERVER_ADDRESS_CHARS));
            server.setPortNumber(abif::readU16(record, ABIF_SERVER_PORT));
            server.setLoginName(text(record, ABIF_SERVER_LOGIN_NAME, ABIF_SERVER_LOGIN_NAME_CHARS));
            server.setLoginPassword(
                text(record, ABIF_SERVER_LOGIN_PASSWORD, ABIF_SERVER_LOGIN_PASSWORD_CHARS));
            server.setPath(text(record, ABIF_SERVER_PATH, ABIF_SERVER_PATH_CHARS));
            server.setShareName(text(record, ABIF_SERVER_SHARE_NAME, ABIF_SERVER_SHARE_NAME_CHARS));
            // The model refuses a type other than SMB or FTP when the server is stored.
            data.PutServer(&server, nullptr);
            return ResultCode::Ok;
        });
}

/*
 * Writes the document's address book into an abif data set, one kind of record at a time. Each Add
 * function hands addAll its map, the kind's highest id, the library's add call and a lambda that
 * fills one zero-filled record's bytes; addAll converts every item before adding them in one call,
 * so a kind with one unfit item adds nothing. AddPrinterKinds runs the fax, mail, server and
 * subject-and-body kinds in order and stops at the first failure; the PC-fax kinds are separate
 * functions it does not call.
 */
#include "abxchg/RecordFields.h"
#include "exchange/ExchangeResult.h"
#include "exchange/RecordConversion.h"
#include "model/AdrData.h"

#include <functional>
#include <vector>

using abif::writeText;
using abif::writeU16;

namespace
{
// Converts every item of the map, in ascending id order, into zero-filled records and adds them
// with one call. convert answers false for an item that does not fit its record.
template <class Record, class Item>
ResultCode addAll(AbifDataHandle set, const CAdrMap<Item>& items, quint16 maxId,
                  int32_t (*add)(AbifDataHandle, int32_t, const Record*),
                  const std::function<bool(const Item&, uint8_t*)>& convert)
{
    // An empty map adds nothing and calls no add function.
    if (items.isEmpty())
        return ResultCode::Ok;
    // One record per item, each value-initialized so unused bytes stay zero.
    std::vector<Record> records(static_cast<size_t>(items.getCount()), Record{});
    size_t next = 0;
    // Ids are walked from 1 upward so records come out in id order; e.g. items at ids 2, 5 and 9
    // fill records 0, 1 and 2, and the walk stops at 9 once all three are filled.
    for (quint16 id = 1; id <= maxId && next < records.size(); ++id) {
        const Item* item = items.Lookup(id);
        if (!item)
            continue;
        // One unfit item fails the whole kind before add is called, so none of its records reach
        // the set.
        if (!convert(*item, records[next].bytes))
            return ResultCode::ConversionFailed;
        ++next;
    }
    if (next != records.size())
        return ResultCode::ConversionFailed; // an item held under an id outside its kind's range
    // All records go in one add call; any answer but ABIF_OK counts as a conversion failure.
    return add(set, static_cast<int32_t>(records.size()), records.data()) == ABIF_OK
               ? ResultCode::Ok
               : ResultCode::ConversionFailed;
}

bool writeGroup(const CAdrGroup& group, const abif::GroupLayout& layout, uint8_t* record)
{
    // The model's capacity of the group may be smaller than the record's list.
    const QList<quint16> members = group.getMemberIds();
    // More members than the group may hold fail the group rather than cut the list short.
    if (members.size() > group.capacity())
        return false;
    // Every group layout takes the group id at offset 0.
    writeU16(record, 0, group.GetId());
    // Members first, then the name; && stops at the first that does not fit.
    return abif::writeMembers(record, layout, members)
           && writeText(record, layout.name, layout.nameChars, group.GetName());
}
} // namespace

ResultCode AddFaxEntries(AbifDataHandle set, const CAdrData& data)
{
    return addAll<AbifFaxRecord, CAdrMemberAioFax>(
        set, data.faxEntryMap(), CAdrMemberAioFax::kMaxId, ABIFData_Add_Fax,
        [](const CAdrMemberAioFax& entry, uint8_t* record) {
            writeU16(record, ABIF_FAX_ID, entry.GetId());
            return writeText(record, ABIF_FAX_NAME, ABIF_FAX_NAME_CHARS, entry.GetName())
                   && writeText(record, ABIF_FAX_NUMBER, ABIF_FAX_NUMBER_CHARS, entry.getPhoneNumber());
        });
}

ResultCode AddMailEntries(AbifDataHandle set, const CAdrData& data)
{
    return addAll<AbifEMailRecord, CAdrMemberAioEmail>(
        set, data.mailEntryMap(), CAdrMemberAioEmail::kMaxId, ABIFData_Add_EMail,
        [](const CAdrMemberAioEmail& entry, uint8_t* record) {
            writeU16(record, ABIF_EMAIL_ID, entry.GetId());
            return writeText(record, ABIF_EMAIL_NAME, ABIF_EMAIL_NAME_CHARS, entry.GetName())
                   && writeText(record, ABIF_EMAIL_ADDRESS, ABIF_EMAIL_ADDRESS_CHARS, entry.getMailAddress());
        });
}

ResultCode AddServers(AbifDataHandle set, const CAdrData& data)
{
    return addAll<AbifServerAddressRecord, CAdrMemberAioServer>(
        set, data.serverEntryMap(), CAdrMemberAioServer::kMaxId, ABIFData_Add_ServerAddress,
        [](const CAdrMemberAioServer& server, uint8_t* record) {
            // The type has one byte in the record; a larger one would change on the way, so the
            // server is refused.
            if (server.getServerType() > 0xFF)
                return false;
            writeU16(record, ABIF_SERVER_ID, server.GetId());
            record[ABIF_SERVER_TYPE] = static_cast<uint8_t>(server.getServerType());
            writeU16(record, ABIF_SERVER_PORT, server.getPortNumber());
            // The text fields are written in turn and the first that does not fit fails the
            // server.
            return writeText(record, ABIF_SERVER_NAME, ABIF_SERVER_NAME_CHARS, server.GetName())
                   && writeText(record, ABIF_SERVER_ADDRESS, ABIF_SERVER_ADDRESS_CHARS,
                                server.getServerAddress())
                   && writeText(record, ABIF_SERVER_LOGIN_NAME, ABIF_SERVER_LOGIN_NAME_CHARS,
                                server.getLoginName())
                   && writeText(record, ABIF_SERVER_LOGIN_PASSWORD, ABIF_SERVER_LOGIN_PASSWORD_CHARS,
                                server.getLoginPassword())
                   && writeText(record, ABIF_SERVER_PATH, ABIF_SERVER_PATH_CHARS, server.getPath())
                   && writeText(record, ABIF_SERVER_SHARE_NAME, ABIF_SERVER_SHARE_NAME_CHARS,
                                server.getShareName());
        });
}

ResultCode AddPcFaxEntries(AbifDataHandle set, const CAdrData& data)
{
    return addAll<AbifMyFaxRecord, CAdrMemberPcFax>(
        set, data.pcFaxEntryMap(), CAdrMemberPcFax::kMaxId, ABIFData_Add_MyFax,
        [](const CAdrMemberPcFax& entry, uint8_t* record) {
            // The mode has one byte in the record; a larger one would change on the way.
            if (entry.getCommMode() > 0xFF)
                return false;
            writeU16(record, ABIF_MYFAX_ID, entry.GetId());
            record[ABIF_MYFAX_COMM_MODE] = static_cast<uint8_t>(entry.getCommMode());
            abif::writeI64(record, ABIF_MYFAX_UPDATED_ON, entry.getUpdatedOn());
            return writeText(record, ABIF_MYFAX_NAME, ABIF_MYFAX_NAME_CHARS, entry.GetName())
                   && writeText(record, ABIF_MYFAX_NUMBER, ABIF_MYFAX_NUMBER_CHARS, entry.getPhoneNumber())
                   && writeText(record, ABIF_MYFAX_COMPANY, ABIF_MYFAX_COMPANY_CHARS, entry.getCompany())
                   && writeText(record, ABIF_MYFAX_NOTE, ABIF_MYFAX_NOTE_CHARS, entry.getNote());
        });
}

ResultCode AddFaxGroups(AbifDataHandle set, const CAdrData& data)
{
    return addAll<AbifFaxGroupRecord, CAdrGroupAioFax>(
        set, data.faxGroupMap(), CAdrGroupAioFax::kMaxId, ABIFData_Add_FaxGroup,
        [](const CAdrGroupAioFax& group, uint8_t* record) {
            return writeGroup(group, abif::kFaxGroupLayout, record);
        });
}

ResultCode AddMailGroups(AbifDataHandle set, const CAdrData& data)
{
    return addAll<AbifEMailGroupRecord, CAdrGroupAioEmail>(
        set, data.mailGroupMap(), CAdrGroupAioEmail::kMaxId, ABIFData_Add_EMailGroup,
        [](const CAdrGroupAioEmail& group, uint8_t* record) {
            return writeGroup(group, abif::kEMailGroupLayout, record);
        });
}

ResultCode AddPcFaxGroups(AbifDataHandle set, const CAdrData& data)
{
    return addAll<AbifMyFaxGroupRecord, CAdrGroupPcFax>(
        set, data.pcFaxGroupMap(), CAdrGroupPcFax::kMaxId, ABIFData_Add_MyFaxGroup,
        [](const CAdrGroupPcFax& group, uint8_t* record) {
            // writeGroup writes no update time, so the PC-fax group sets it here beside the shared
            // group fields.
            abif::writeI64(record, ABIF_MYFAXGROUP_UPDATED_ON, group.getUpdatedOn());
            return writeGroup(group, abif::kMyFaxGroupLayout, record);
        });
}

ResultCode AddSubComm(AbifDataHandle set, const CAdrData& data)
{
    // One subject and one body record, zero-filled; both texts are converted before either is
    // added, so a text that does not fit adds neither.
    AbifEMailSubjectRecord subject{};
    AbifEMailBodyRecord body{};
    const CAdrSubComm& subComm = data.subjectAndBody();
    if (!writeText(subject.bytes, 0, ABIF_EMAILSUBJECT_CHARS, subComm.subject)
        || !writeText(body.bytes, 0, ABIF_EMAILBODY_CHARS, subComm.body))
        return ResultCode::ConversionFailed;
    if (ABIFData_Add_EMailSubject(set, 1, &subject) != ABIF_OK
        || ABIFData_Add_EMailBody(set, 1, &body) != ABIF_OK)
        return ResultCode::ConversionFailed;
    return ResultCode::Ok;
}

ResultCode AddPrinterKinds(AbifDataHandle set, const CAdrData& data)
{
    // Each kind runs only while every one before it succeeded, and the first failing code is
    // returned.
    ResultCode result = AddFaxEntries(set, data);
    if (result == ResultCode::Ok)
        result = AddFaxGroups(set, data);
    if (result == ResultCode::Ok)
        result = AddMailEntries(set, data);
    if (result == ResultCode::Ok)
        result = AddMailGroups(set, data);
    if (result == ResultCode::Ok)
        result = AddServers(set, data);
    if (result == ResultCode::Ok)
        result = AddSubComm(set, data);
    return result;
}

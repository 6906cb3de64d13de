/*
 * Fills the model's fax, e-mail and PC-fax groups, and the e-mail subject and body, from a library
 * data set. FillPrinterKinds runs every printer-book fill in a fixed order. The three group kinds
 * share readGroup, which takes the name and member positions from the kind's layout. Groups always
 * keep their record's id and have no import mode. FillPrinterKinds stops at the first fill that is
 * not Ok, and what earlier fills put into the model stays there.
 */
#include "exchange/FillSupport.h"
#include "exchange/RecordConversion.h"
#include "model/AdrData.h"

using FillSupport::forEachRecord;
using FillSupport::text;

namespace
{
// Reads id, name and members into the group: at most as many members as the record has room
// for, whatever its count says.
void readGroup(const uint8_t* record, const abif::GroupLayout& layout, CAdrGroup& group)
{
    // Every group record keeps its id in its first two bytes, as entry records do.
    group.SetId(abif::readU16(record, 0));
    group.SetName(text(record, layout.name, layout.nameChars));
    for (const quint16 member : abif::readMembers(record, layout))
        group.AddMember(member);
}
} // namespace

ResultCode FillFaxGroups(CAdrData& data, AbifDataHandle set)
{
    return forEachRecord<AbifFaxGroupRecord>(set, ABIFData_GetCount_FaxGroup(set), ABIFData_GetAt_FaxGroup,
                                             [&](const uint8_t* record) {
                                                 CAdrGroupAioFax group;
                                                 readGroup(record, abif::kFaxGroupLayout, group);
                                                 data.Put(&group);
                                                 return ResultCode::Ok;
                                             });
}

ResultCode FillMailGroups(CAdrData& data, AbifDataHandle set)
{
    return forEachRecord<AbifEMailGroupRecord>(set, ABIFData_GetCount_EMailGroup(set),
                                               ABIFData_GetAt_EMailGroup, [&](const uint8_t* record) {
                                                   CAdrGroupAioEmail group;
                                                   readGroup(record, abif::kEMailGroupLayout, group);
                                                   data.Put(&group);
                                                   return ResultCode::Ok;
                                               });
}

ResultCode FillPcFaxGroups(CAdrData& data, AbifDataHandle set)
{
    return forEachRecord<AbifMyFaxGroupRecord>(
        set, ABIFData_GetCount_MyFaxGroup(set), ABIFData_GetAt_MyFaxGroup, [&](const uint8_t* record) {
            CAdrGroupPcFax group;
            readGroup(record, abif::kMyFaxGroupLayout, group);
            // Only PC-fax groups carry an update time, taken from the record as it stands.
            group.setUpdatedOn(abif::readI64(record, ABIF_MYFAXGROUP_UPDATED_ON));
            data.Put(&group);
            return ResultCode::Ok;
        });
}

ResultCode FillSubComm(CAdrData& data, AbifDataHandle set)
{
    AbifEMailSubjectRecord subject{};
    AbifEMailBodyRecord body{};
    // A set that holds no subject or no body record leaves the model's subject and body unset, and
    // still succeeds.
    if (ABIFData_GetAt_EMailSubject(set, 0, &subject) != ABIF_OK
        || ABIFData_GetAt_EMailBody(set, 0, &body) != ABIF_OK)
        return ResultCode::Ok;
    CAdrSubComm subComm;
    // These texts are read directly rather than through the throwing helper, so a missing
    // terminator is returned as ConversionFailed.
    if (!abif::readText(subject.bytes, 0, ABIF_EMAILSUBJECT_CHARS, subComm.subject)
        || !abif::readText(body.bytes, 0, ABIF_EMAILBODY_CHARS, subComm.body))
        return ResultCode::ConversionFailed;
    // Subject and body are set together, and only once both have been read.
    data.SetSubComm(&subComm);
    return ResultCode::Ok;
}

ResultCode FillPrinterKinds(CAdrData& data, AbifDataHandle set)
{
    // Entries run before their groups, fax before mail, then servers and the mail texts. Entries
    // are filled outside import mode, so the device's own ids are kept.
    ResultCode result = FillFaxEntries(data, set, false, false);
    if (result == ResultCode::Ok)
        result = FillFaxGroups(data, set);
    if (result == ResultCode::Ok)
        result = FillMailEntries(data, set, false, false);
    if (result == ResultCode::Ok)
        result = FillMailGroups(data, set);
    if (result == ResultCode::Ok)
        result = FillServers(data, set);
    if (result == ResultCode::Ok)
        result = FillSubComm(data, set);
    return result;
}

#include "exchange/FillSupport.h"
#include "exchange/RecordConversion.h"
#include "model/AdrData.h"

using FillSupport::forEachRecord;
using FillSupport::text;

namespace
{
// Where a group record keeps its fields.
struct GroupLayout
{
    int name;
    int count;
    int members;
    int capacity;
};

// Reads id, name and members into the group: at most as many members as the record has room
// for, whatever its count says.
void readGroup(const uint8_t* record, const GroupLayout& layout, CAdrGroup& group)
{
    group.SetId(abif::readU16(record, 0));
    group.SetName(text(record, layout.name, 33));
    const int count = qMin<int>(abif::readU16(record, layout.count), layout.capacity);
    for (int i = 0; i < count; ++i)
        group.AddMember(abif::readU16(record, layout.members + 2 * i));
}
} // namespace

ResultCode FillFaxGroups(CAdrData& data, AbifDataHandle set)
{
    return forEachRecord<AbifFaxGroupRecord>(set, ABIFData_GetCount_FaxGroup(set), ABIFData_GetAt_FaxGroup,
                                             [&](const uint8_t* record) {
                                                 CAdrGroupAioFax group;
                                                 readGroup(record,
                                                           {ABIF_FAXGROUP_NAME, ABIF_FAXGROUP_COUNT,
                                                            ABIF_FAXGROUP_MEMBERS, ABIF_FAXGROUP_CAPACITY},
                                                           group);
                                                 data.Put(&group);
                                                 return ResultCode::Ok;
                                             });
}

ResultCode FillMailGroups(CAdrData& data, AbifDataHandle set)
{
    return forEachRecord<AbifEMailGroupRecord>(
        set, ABIFData_GetCount_EMailGroup(set), ABIFData_GetAt_EMailGroup, [&](const uint8_t* record) {
            CAdrGroupAioEmail group;
            readGroup(record,
                      {ABIF_EMAILGROUP_NAME, ABIF_EMAILGROUP_COUNT, ABIF_EMAILGROUP_MEMBERS,
                       ABIF_EMAILGROUP_CAPACITY},
                      group);
            data.Put(&group);
            return ResultCode::Ok;
        });
}

ResultCode FillPcFaxGroups(CAdrData& data, AbifDataHandle set)
{
    return forEachRecord<AbifMyFaxGroupRecord>(
        set, ABIFData_GetCount_MyFaxGroup(set), ABIFData_GetAt_MyFaxGroup, [&](const uint8_t* record) {
            CAdrGroupPcFax group;
            readGroup(record,
                      {ABIF_MYFAXGROUP_NAME, ABIF_MYFAXGROUP_COUNT, ABIF_MYFAXGROUP_MEMBERS,
                       ABIF_MYFAXGROUP_CAPACITY},
                      group);
            group.SetUpdatedOn(abif::readI64(record, ABIF_MYFAXGROUP_UPDATED_ON));
            data.Put(&group);
            return ResultCode::Ok;
        });
}

ResultCode FillSubComm(CAdrData& data, AbifDataHandle set)
{
    AbifEMailSubjectRecord subject{};
    AbifEMailBodyRecord body{};
    if (ABIFData_GetAt_EMailSubject(set, 0, &subject) != ABIF_OK
        || ABIFData_GetAt_EMailBody(set, 0, &body) != ABIF_OK)
        return ResultCode::Ok;
    CAdrSubComm subComm;
    if (!abif::readText(subject.bytes, 0, ABIF_EMAILSUBJECT_SIZE / 2, subComm.subject)
        || !abif::readText(body.bytes, 0, ABIF_EMAILBODY_SIZE / 2, subComm.body))
        return ResultCode::ConversionFailed;
    data.SetSubComm(&subComm);
    return ResultCode::Ok;
}

ResultCode FillPrinterKinds(CAdrData& data, AbifDataHandle set)
{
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

// The fill and add operations: ids, import mode, refusals and the library's edge records.
#include "abxchg/RecordFields.h"
#include "exchange/ExchangeResult.h"
#include "exchange/RecordConversion.h"
#include "model/AdrData.h"
#include "model/FieldLengths.h"
#include "support/LibrarySupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace
{
// Writes the id, the name and the number "1" into a zero-filled record at the library's named
// offsets, so each record gets a fixed valid number.
AbifFaxRecord faxRecord(quint16 id, const QString& name)
{
    AbifFaxRecord record{};
    abif::writeU16(record.bytes, ABIF_FAX_ID, id);
    abif::writeText(record.bytes, ABIF_FAX_NAME, ABIF_FAX_NAME_CHARS, name);
    abif::writeText(record.bytes, ABIF_FAX_NUMBER, ABIF_FAX_NUMBER_CHARS, QStringLiteral("1"));
    return record;
}

// Port bytes FF FF are read as the unsigned 65535, and type 0 comes back as FTP.
TEST(FillAddTest, ServerPortFFFFIsPort65535AndTypeTwoFailsTheFill)
{
    AbifServerAddressRecord record{};
    abif::writeU16(record.bytes, ABIF_SERVER_ID, 1);
    record.bytes[ABIF_SERVER_TYPE] = 0;
    record.bytes[ABIF_SERVER_PORT] = 0xFF;
    record.bytes[ABIF_SERVER_PORT + 1] = 0xFF;
    ScopedSet set;
    ASSERT_EQ(ABIF_OK, ABIFData_Add_ServerAddress(set, 1, &record));
    CAdrData data;
    ASSERT_EQ(ResultCode::Ok, FillServers(data, set));
    EXPECT_EQ(65535, data.serverEntryMap().Lookup(1)->getPortNumber());
    EXPECT_EQ(CAdrMemberAioServer::kServerTypeFtp, data.serverEntryMap().Lookup(1)->getServerType());

    // With type 2 the same record fails both FillServers and FillPrinterKinds.
    record.bytes[ABIF_SERVER_TYPE] = 2;
    ScopedSet badType;
    ASSERT_EQ(ABIF_OK, ABIFData_Add_ServerAddress(badType, 1, &record));
    CAdrData refused;
    EXPECT_EQ(ResultCode::ConversionFailed, FillServers(refused, badType));
    EXPECT_EQ(ResultCode::ConversionFailed, FillPrinterKinds(refused, badType));
}

TEST(FillAddTest, GroupCountsZeroAndFullFillEmptyAndFullGroups)
{
    // The fax group's count is left at 0, giving a group with no members. The PC Fax group's count
    // is set to the capacity with members 1 up to the capacity, so it has no free slot.
    AbifFaxGroupRecord empty{};
    abif::writeU16(empty.bytes, ABIF_FAXGROUP_ID, 6);
    AbifMyFaxGroupRecord full{};
    abif::writeU16(full.bytes, ABIF_MYFAXGROUP_ID, 500);
    abif::writeU16(full.bytes, ABIF_MYFAXGROUP_COUNT, ABIF_MYFAXGROUP_CAPACITY);
    for (int i = 0; i < ABIF_MYFAXGROUP_CAPACITY; ++i)
        abif::writeU16(full.bytes, ABIF_MYFAXGROUP_MEMBERS + 2 * i, static_cast<quint16>(i + 1));
    abif::writeI64(full.bytes, ABIF_MYFAXGROUP_UPDATED_ON, 1234);
    ScopedSet set;
    ASSERT_EQ(ABIF_OK, ABIFData_Add_FaxGroup(set, 1, &empty));
    ASSERT_EQ(ABIF_OK, ABIFData_Add_MyFaxGroup(set, 1, &full));
    CAdrData data;
    ASSERT_EQ(ResultCode::Ok, FillFaxGroups(data, set));
    ASSERT_EQ(ResultCode::Ok, FillPcFaxGroups(data, set));
    EXPECT_EQ(0, data.faxGroupMap().Lookup(6)->GetMemberCount());
    EXPECT_EQ(0, data.pcFaxGroupMap().Lookup(500)->GetFreeMemberCount());
    EXPECT_EQ(1234, data.pcFaxGroupMap().Lookup(500)->getUpdatedOn());
}

// Faxes are put as 3 then 1 but written as 1 then 3. The e-mail kind has no entries, which adds no
// record and still returns Ok.
TEST(FillAddTest, AddWritesRecordsInAscendingIdOrderAndNothingForAnEmptyKind)
{
    CAdrData data;
    for (const quint16 id : {3, 1}) {
        CAdrMemberAioFax fax;
        fax.SetId(id);
        fax.SetName(QStringLiteral("f%1").arg(id));
        data.Put(&fax);
    }
    ScopedSet set;
    ASSERT_EQ(ResultCode::Ok, AddFaxEntries(set, data));
    ASSERT_EQ(ResultCode::Ok, AddMailEntries(set, data));
    ASSERT_EQ(2, ABIFData_GetCount_Fax(set));
    EXPECT_EQ(0, ABIFData_GetCount_EMail(set));
    AbifFaxRecord first{};
    AbifFaxRecord second{};
    ABIFData_GetAt_Fax(set, 0, &first);
    ABIFData_GetAt_Fax(set, 1, &second);
    EXPECT_EQ(1, abif::readU16(first.bytes, 0));
    EXPECT_EQ(3, abif::readU16(second.bytes, 0));
}

// With ids 1 to 197 taken, the five imported faxes (both flags true) get 198, 199 and 200 in
// record order. The fill then stops with BookFull, having added three and leaving 200 entries.
TEST(FillAddTest, ImportGivesTheLargestFreeIdsUntilTheBookIsFull)
{
    CAdrData data;
    for (quint16 id = 1; id <= 197; ++id) {
        CAdrMemberAioFax fax;
        fax.SetId(id);
        data.Put(&fax);
    }
    std::vector<AbifFaxRecord> records;
    for (quint16 i = 1; i <= 5; ++i)
        records.push_back(faxRecord(i, QStringLiteral("new%1").arg(i)));
    ScopedSet set;
    ASSERT_EQ(ABIF_OK, ABIFData_Add_Fax(set, 5, records.data()));
    EXPECT_EQ(ResultCode::BookFull, FillFaxEntries(data, set, true, true));
    EXPECT_EQ(QStringLiteral("new1"), data.faxEntryMap().Lookup(198)->GetName());
    EXPECT_EQ(QStringLiteral("new2"), data.faxEntryMap().Lookup(199)->GetName());
    EXPECT_EQ(QStringLiteral("new3"), data.faxEntryMap().Lookup(200)->GetName());
    EXPECT_EQ(200, data.faxEntryMap().getCount());
}

// Id 1 is taken, so the imported record, also id 1, gets id 2; its update time 5 is replaced by
// importedAt.
TEST(FillAddTest, ImportedPcFaxEntriesTakeTheSmallestFreeIdAndTheTimeOfImport)
{
    CAdrData data;
    CAdrMemberPcFax held;
    held.SetId(1);
    data.Put(&held);
    AbifMyFaxRecord record{};
    abif::writeU16(record.bytes, ABIF_MYFAX_ID, 1);
    abif::writeText(record.bytes, ABIF_MYFAX_NAME, ABIF_MYFAX_NAME_CHARS, QStringLiteral("imported"));
    abif::writeI64(record.bytes, ABIF_MYFAX_UPDATED_ON, 5);
    ScopedSet set;
    ASSERT_EQ(ABIF_OK, ABIFData_Add_MyFax(set, 1, &record));
    const qint64 importedAt = 1700000000;
    ASSERT_EQ(ResultCode::Ok, FillPcFaxEntries(data, set, importedAt));
    const CAdrMemberPcFax* imported = data.pcFaxEntryMap().Lookup(2);
    ASSERT_NE(nullptr, imported);
    EXPECT_EQ(QStringLiteral("imported"), imported->GetName());
    EXPECT_EQ(importedAt, imported->getUpdatedOn()) << "stamped with the import's time, not the file's";
}

// Record 201 fails the fill, but fax 1, added from the record before it, stays in the book.
TEST(FillAddTest, RecordIdOutsideTheKindFailsTheFillAndKeepsWhatCameBefore)
{
    const std::vector<AbifFaxRecord> records = {faxRecord(1, QStringLiteral("a")),
                                                faxRecord(201, QStringLiteral("b"))};
    ScopedSet set;
    ASSERT_EQ(ABIF_OK, ABIFData_Add_Fax(set, 2, records.data()));
    CAdrData data;
    EXPECT_EQ(ResultCode::ConversionFailed, FillFaxEntries(data, set, false, false));
    EXPECT_EQ(1, data.faxEntryMap().getCount());
}

// A subject record alone leaves the old subject. After an all-zero body record is added, both are
// present and the subject becomes "new".
TEST(FillAddTest, SubjectAndBodyAreReplacedOnlyWhenBothAreThere)
{
    CAdrData data;
    CAdrSubComm old;
    old.subject = QStringLiteral("old");
    data.SetSubComm(&old);
    AbifEMailSubjectRecord subject{};
    abif::writeText(subject.bytes, 0, ABIF_EMAILSUBJECT_CHARS, QStringLiteral("new"));
    ScopedSet set;
    ASSERT_EQ(ABIF_OK, ABIFData_Add_EMailSubject(set, 1, &subject));
    EXPECT_EQ(ResultCode::Ok, FillSubComm(data, set));
    EXPECT_EQ(QStringLiteral("old"), data.subjectAndBody().subject);
    AbifEMailBodyRecord body{};
    ASSERT_EQ(ABIF_OK, ABIFData_Add_EMailBody(set, 1, &body));
    EXPECT_EQ(ResultCode::Ok, FillSubComm(data, set));
    EXPECT_EQ(QStringLiteral("new"), data.subjectAndBody().subject);
}

// what labels the case, fill puts one too-long or invalid value into the model, and add is the
// conversion expected to refuse it.
struct TooLong
{
    const char* what;
    std::function<void(CAdrData&)> fill;
    std::function<ResultCode(AbifDataHandle, const CAdrData&)> add;
};

// A text one character longer than its field (or with a NUL in it) is refused, never cut short;
// the library's set gets nothing of that kind.
TEST(FillAddTest, TextsThatDoNotFitTheirFieldAreRefused)
{
    // Each character is one UTF-16 unit outside ASCII, so a text of n characters is n units.
    const auto text = [](int length) { return QString(length, QChar(0x6f22)); };
    const TooLong cases[] = {
        {"fax name",
         [&](CAdrData& data) {
             CAdrMemberAioFax fax;
             fax.SetId(1);
             fax.SetName(text(FieldLengths::kName + 1));
             data.Put(&fax);
         },
         AddFaxEntries},
        {"fax number",
         [&](CAdrData& data) {
             CAdrMemberAioFax fax;
             fax.SetId(1);
             fax.setPhoneNumber(text(FieldLengths::kFaxNumber + 1));
             data.Put(&fax);
         },
         AddFaxEntries},
        {"e-mail address",
         [&](CAdrData& data) {
             CAdrMemberAioEmail mail;
             mail.SetId(1);
             mail.setMailAddress(text(FieldLengths::kMailAddress + 1));
             data.Put(&mail);
         },
         AddMailEntries},
        {"server login name",
         [&](CAdrData& data) {
             CAdrMemberAioServer server;
             server.SetId(1);
             server.setLoginName(text(FieldLengths::kLoginName + 1));
             data.PutServer(&server, nullptr);
         },
         AddServers},
        {"server share name",
         [&](CAdrData& data) {
             CAdrMemberAioServer server;
             server.SetId(1);
             server.setShareName(text(FieldLengths::kName + 1));
             data.PutServer(&server, nullptr);
         },
         AddServers},
        {"PC Fax note",
         [&](CAdrData& data) {
             CAdrMemberPcFax entry;
             entry.SetId(1);
             entry.setNote(text(FieldLengths::kNote + 1));
             data.Put(&entry);
         },
         AddPcFaxEntries},
        {"PC Fax communication mode",
         [&](CAdrData& data) {
             CAdrMemberPcFax entry;
             entry.SetId(1);
             // 256 does not fit the single mode byte of the PC Fax record.
             entry.setCommMode(256);
             data.Put(&entry);
         },
         AddPcFaxEntries},
        {"PC Fax company with a NUL",
         [&](CAdrData& data) {
             CAdrMemberPcFax entry;
             entry.SetId(1);
             entry.setCompany(QStringLiteral("a") + QChar(0) + QStringLiteral("b"));
             data.Put(&entry);
         },
         AddPcFaxEntries},
        {"e-mail group name",
         [&](CAdrData& data) {
             CAdrGroupAioEmail group;
             group.SetId(1);
             group.SetName(text(FieldLengths::kName + 1));
             data.Put(&group);
         },
         AddMailGroups},
        {"body",
         [&](CAdrData& data) {
             // A body of 201 characters is refused.
             CAdrSubComm subComm;
             subComm.body = text(201);
             data.SetSubComm(&subComm);
         },
         AddSubComm},
    };
    for (const TooLong& tooLong : cases) {
        SCOPED_TRACE(tooLong.what);
        CAdrData data;
        tooLong.fill(data);
        ScopedSet set;
        EXPECT_EQ(ResultCode::ConversionFailed, tooLong.add(set, data));
        // The five counts summed cover the kinds these cases add to.
        EXPECT_EQ(0, ABIFData_GetCount_Fax(set) + ABIFData_GetCount_EMail(set)
                         + ABIFData_GetCount_ServerAddress(set) + ABIFData_GetCount_MyFax(set)
                         + ABIFData_GetCount_EMailGroup(set));
    }
}

// A 32-character name and a 64-character address are accepted, and filling a new model from the
// set gives an equal mail book.
TEST(FillAddTest, TextsOfExactlyTheFieldSizeFit)
{
    CAdrData data;
    CAdrMemberAioEmail mail;
    mail.SetId(1);
    mail.SetName(QString(32, QLatin1Char('n')));
    mail.setMailAddress(QString(64, QLatin1Char('a')));
    data.Put(&mail);
    ScopedSet set;
    ASSERT_EQ(ResultCode::Ok, AddMailEntries(set, data));
    CAdrData back;
    ASSERT_EQ(ResultCode::Ok, FillMailEntries(back, set, false, false));
    EXPECT_TRUE(back.IsEqualMail(&data));
}
} // namespace

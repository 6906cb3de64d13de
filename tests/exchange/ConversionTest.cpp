// Round trips and byte layouts of the conversions between the model and the library's records.
#include "exchange/ExchangeResult.h"
#include "exchange/RecordConversion.h"
#include "model/AdrData.h"
#include "support/FullBooks.h"
#include "support/LibrarySupport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace
{
// The model through records into the PC Fax file and the backup, and back into a new model.
void throughFiles(const CAdrData& source, CAdrData& target, const QTemporaryDir& dir, QByteArray& pcFaxFile,
                  QByteArray& backupFile)
{
    // Both file names are the same on every call, so a second pass overwrites the first pass's
    // files after their bytes have been read into the byte arrays.
    const std::u16string pcFaxPath = text16(dir.filePath(QStringLiteral("book.abd")));
    const std::u16string backupPath = text16(dir.filePath(QStringLiteral("printer.abk")));
    {
        ScopedSet set;
        // The printer kinds, PC Fax entries and PC Fax groups all go into one set; both the PC Fax
        // file and the backup are written from it.
        ASSERT_EQ(ResultCode::Ok, AddPrinterKinds(set, source));
        ASSERT_EQ(ResultCode::Ok, AddPcFaxEntries(set, source));
        ASSERT_EQ(ResultCode::Ok, AddPcFaxGroups(set, source));
        ASSERT_EQ(ABIF_OK, AbifGADFile_Write(pcFaxPath.c_str(), set, 0));
        // The same 23 is passed to the backup here and to the restore below.
        ASSERT_EQ(ABIF_OK, Abif_PabBackup(backupPath.c_str(), set, 23));
    }
    pcFaxFile = fileBytes(dir.filePath(QStringLiteral("book.abd")));
    backupFile = fileBytes(dir.filePath(QStringLiteral("printer.abk")));
    ScopedSet pcFax;
    ScopedSet printer;
    // The PC Fax kinds come back from the .abd file and the printer kinds from the backup. A
    // failed ASSERT here returns only from this helper, not from the calling test.
    ASSERT_EQ(ABIF_OK, AbifGADFile_Read(pcFaxPath.c_str(), pcFax, 0));
    ASSERT_EQ(ABIF_OK, Abif_PabRestore(backupPath.c_str(), printer, 23));
    ASSERT_EQ(ResultCode::Ok, FillPcFaxEntries(target, pcFax, std::nullopt));
    ASSERT_EQ(ResultCode::Ok, FillPcFaxGroups(target, pcFax));
    ASSERT_EQ(ResultCode::Ok, FillPrinterKinds(target, printer));
}

// The IsEqual calls compare each kind. The loop then checks each PC Fax entry's and group's update
// time by id, because those calls leave update times out.
void expectSameBooks(const CAdrData& expected, const CAdrData& actual)
{
    EXPECT_TRUE(actual.IsEqualFax(&expected));
    EXPECT_TRUE(actual.IsEqualMail(&expected));
    EXPECT_TRUE(actual.IsEqualServers(&expected));
    EXPECT_TRUE(actual.IsEqualSubComm(&expected));
    EXPECT_TRUE(actual.IsEqualPcFaxBook(&expected));
    // Update times take no part in the comparisons above.
    for (quint16 id = 1; id <= CAdrMemberPcFax::kMaxId; ++id) {
        const CAdrMemberPcFax* entry = expected.pcFaxEntryMap().Lookup(id);
        const CAdrGroupPcFax* group = expected.pcFaxGroupMap().Lookup(id);
        if (entry) {
            EXPECT_EQ(entry->getUpdatedOn(), actual.pcFaxEntryMap().Lookup(id)->getUpdatedOn()) << id;
        }
        if (group) {
            EXPECT_EQ(group->getUpdatedOn(), actual.pcFaxGroupMap().Lookup(id)->getUpdatedOn()) << id;
        }
    }
}

// Full books with every text at its longest and outside ASCII, notes and body with line breaks:
// model, records, files, records, model; and the second pass writes the very same bytes.
TEST(ConversionTest, FullBooksSurviveFilesByteForByte)
{
    // The second pass starts from the book read back by the first pass, so equal bytes show that
    // writing what was read back reproduces the files exactly.
    QTemporaryDir dir;
    CAdrData source;
    fillFullBooks(source);
    CAdrData once;
    QByteArray pcFaxFile;
    QByteArray backupFile;
    throughFiles(source, once, dir, pcFaxFile, backupFile);
    expectSameBooks(source, once);

    CAdrData twice;
    QByteArray pcFaxAgain;
    QByteArray backupAgain;
    throughFiles(once, twice, dir, pcFaxAgain, backupAgain);
    EXPECT_EQ(pcFaxFile, pcFaxAgain);
    EXPECT_EQ(backupFile, backupAgain);
    expectSameBooks(source, twice);
}

// Low byte then high byte for each UTF-16 unit: "é" (0xE9) becomes E9 00. A character outside the
// BMP comes through as two units.
QByteArray utf16le(const QString& text)
{
    QByteArray bytes;
    for (const QChar c : text)
        bytes.append(static_cast<char>(c.unicode() & 0xFF)).append(static_cast<char>(c.unicode() >> 8));
    return bytes;
}

// A zero-filled record of size bytes with the given bytes at the given offsets.
QByteArray golden(int size, std::initializer_list<std::pair<int, QByteArray>> fields)
{
    // Starts with all zeros, so a layout only has to list its non-zero fields. Where two fields
    // overlap, the later one wins.
    QByteArray record(size, '\0');
    for (const auto& field : fields)
        record.replace(field.first, field.second.size(), field.second);
    return record;
}

template <class Record>
QByteArray recordAt(int32_t (*getAt)(AbifDataHandle, int32_t, Record*), AbifDataHandle set)
{
    // Only the record at index 0 is read. On an error the result is an empty array, which cannot
    // equal any expected layout.
    Record record{};
    if (getAt(set, 0, &record) != ABIF_OK)
        return QByteArray();
    return QByteArray(reinterpret_cast<const char*>(record.bytes), sizeof(record.bytes));
}

// what labels the case in SCOPED_TRACE, fill builds the model, add converts one kind into the set,
// fetch reads the first record back, and expected is the whole record.
struct GoldenCase
{
    const char* what;
    std::function<void(CAdrData&)> fill;
    std::function<ResultCode(AbifDataHandle, const CAdrData&)> add;
    std::function<QByteArray(AbifDataHandle)> fetch;
    QByteArray expected;
};

TEST(ConversionTest, RecordsAreLaidOutByteByByte)
{
    const GoldenCase cases[] = {
        {"fax entry",
         [](CAdrData& data) {
             // The id goes as 07 00 at offset 0, the name at 2 and the number at 68 in a 170-byte
             // record; "Aé" becomes 41 00 E9 00.
             CAdrMemberAioFax fax;
             fax.SetId(7);
             fax.SetName(QStringLiteral("A\u00e9"));
             fax.setPhoneNumber(QStringLiteral("12"));
             data.Put(&fax);
         },
         AddFaxEntries, [](AbifDataHandle set) { return recordAt(ABIFData_GetAt_Fax, set); },
         golden(170, {{0, QByteArray("\x07\x00", 2)},
                      {2, QByteArray("A\0\xe9\0", 4)},
                      {68, QByteArray("1\0002\0", 4)}})},
        {"e-mail entry",
         [](CAdrData& data) {
             CAdrMemberAioEmail mail;
             mail.SetId(100);
             mail.SetName(QStringLiteral("M"));
             mail.setMailAddress(QStringLiteral("a@b"));
             data.Put(&mail);
         },
         AddMailEntries, [](AbifDataHandle set) { return recordAt(ABIFData_GetAt_EMail, set); },
         golden(198, {{0, QByteArray("\x64\x00", 2)},
                      {2, utf16le(QStringLiteral("M"))},
                      {68, utf16le(QStringLiteral("a@b"))}})},
        {"server entry, odd offsets",
         [](CAdrData& data) {
             // The type byte at offset 2 (01 for SMB here) pushes every later field to an odd
             // offset; port 0x1BD is written as BD 01 at 199.
             CAdrMemberAioServer server;
             server.SetId(32);
             server.setServerType(CAdrMemberAioServer::kServerTypeSmb);
             server.SetName(QStringLiteral("N"));
             server.setServerAddress(QStringLiteral("h"));
             server.setPortNumber(0x1BD);
             server.setLoginName(QStringLiteral("l"));
             server.setLoginPassword(QStringLiteral("p"));
             server.setPath(QStringLiteral("/"));
             server.setShareName(QStringLiteral("s"));
             data.PutServer(&server, nullptr);
         },
         AddServers, [](AbifDataHandle set) { return recordAt(ABIFData_GetAt_ServerAddress, set); },
         golden(723, {{0, QByteArray("\x20\x00\x01", 3)},
                      {3, utf16le(QStringLiteral("N"))},
                      {69, utf16le(QStringLiteral("h"))},
                      {199, QByteArray("\xBD\x01", 2)},
                      {201, utf16le(QStringLiteral("l"))},
                      {397, utf16le(QStringLiteral("p"))},
                      {463, utf16le(QStringLiteral("/"))},
                      {657, utf16le(QStringLiteral("s"))}})},
        {"fax group, count after the name",
         [](CAdrData& data) {
             // Members added as 9 then 5 are written after the count 02 00 at 68 in ascending
             // order, 05 00 then 09 00.
             CAdrGroupAioFax group;
             group.SetId(2);
             group.SetName(QStringLiteral("G"));
             group.AddMember(9);
             group.AddMember(5);
             data.Put(&group);
         },
         AddFaxGroups, [](AbifDataHandle set) { return recordAt(ABIFData_GetAt_FaxGroup, set); },
         golden(470, {{0, QByteArray("\x02\x00", 2)},
                      {2, utf16le(QStringLiteral("G"))},
                      {68, QByteArray("\x02\x00\x05\x00\x09\x00", 6)}})},
        {"e-mail group, count before the name",
         [](CAdrData& data) {
             // Here the member count 01 00 sits at 2, before the name at 4, and the single member
             // 8 is at 70.
             CAdrGroupAioEmail group;
             group.SetId(10);
             group.SetName(QStringLiteral("E"));
             group.AddMember(8);
             data.Put(&group);
         },
         AddMailGroups, [](AbifDataHandle set) { return recordAt(ABIFData_GetAt_EMailGroup, set); },
         golden(90, {{0, QByteArray("\x0A\x00\x01\x00", 4)},
                     {4, utf16le(QStringLiteral("E"))},
                     {70, QByteArray("\x08\x00", 2)}})},
        {"PC Fax entry",
         [](CAdrData& data) {
             // Id 500 is 0x01F4, written as F4 01. The mode 7 takes one byte at 810, and the
             // update time follows at 811 as eight little-endian bytes, 08 down to 01.
             CAdrMemberPcFax entry;
             entry.SetId(500);
             entry.SetName(QStringLiteral("P"));
             entry.setPhoneNumber(QStringLiteral("9"));
             entry.setCompany(QStringLiteral("C"));
             entry.setNote(QStringLiteral("a\r\nb"));
             entry.setCommMode(7);
             entry.setUpdatedOn(0x0102030405060708);
             data.Put(&entry);
         },
         AddPcFaxEntries, [](AbifDataHandle set) { return recordAt(ABIFData_GetAt_MyFax, set); },
         golden(949, {{0, QByteArray("\xF4\x01", 2)},
                      {2, utf16le(QStringLiteral("P"))},
                      {68, utf16le(QStringLiteral("9"))},
                      {170, utf16le(QStringLiteral("C"))},
                      {300, utf16le(QStringLiteral("a\r\nb"))},
                      {810, QByteArray("\x07\x08\x07\x06\x05\x04\x03\x02\x01", 9)}})},
        {"PC Fax group",
         [](CAdrData& data) {
             // The update time -2 is written at 68 as eight two's-complement bytes FE FF ... FF,
             // then the count 01 00 and member 500 as F4 01.
             CAdrGroupPcFax group;
             group.SetId(1);
             group.SetName(QStringLiteral("Q"));
             group.setUpdatedOn(-2);
             group.AddMember(500);
             data.Put(&group);
         },
         AddPcFaxGroups, [](AbifDataHandle set) { return recordAt(ABIFData_GetAt_MyFaxGroup, set); },
         golden(138, {{0, QByteArray("\x01\x00", 2)},
                      {2, utf16le(QStringLiteral("Q"))},
                      {68, QByteArray("\xFE\xFF\xFF\xFF\xFF\xFF\xFF\xFF\x01\x00\xF4\x01", 12)}})},
        {"subject",
         [](CAdrData& data) {
             // Only the subject record is checked: a 102-byte record with "S" at offset 0; the
             // body goes into a record of its own.
             CAdrSubComm subComm;
             subComm.subject = QStringLiteral("S");
             subComm.body = QStringLiteral("b");
             data.SetSubComm(&subComm);
         },
         AddSubComm, [](AbifDataHandle set) { return recordAt(ABIFData_GetAt_EMailSubject, set); },
         golden(102, {{0, utf16le(QStringLiteral("S"))}})},
    };
    for (const GoldenCase& layout : cases) {
        SCOPED_TRACE(layout.what);
        CAdrData data;
        layout.fill(data);
        ScopedSet set;
        ASSERT_EQ(ResultCode::Ok, layout.add(set, data));
        // Comparing the hex text with spaces makes a failure show which byte differs.
        EXPECT_EQ(layout.expected.toHex(' '), layout.fetch(set).toHex(' '));
    }
}
} // namespace

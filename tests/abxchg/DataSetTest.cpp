/*
 * Exercises the record sets that the C API reaches through handles. The tests cover adding records
 * and reading them by index, and refusing unknown or deleted handles. They also cover adds that
 * succeed or fail as a whole, the single-record e-mail subject, and encoding a set to container
 * bytes and decoding it into another. Calls from several threads at once are tested too. Results
 * are ABIF codes; counts are numbers, with -1 for a bad handle.
 */
#include "support/LibrarySupport.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <thread>
#include <vector>

namespace
{
TEST(DataSetTest, AddedRecordsComeBackByteForByteInOrder)
{
    ScopedSet set;
    // The ids are out of order and one name is not ASCII: records must come back in the order they
    // were added, with ids and text unchanged.
    const std::array<AbifMyFaxRecord, 3> records = {makeMyFax(5, QStringLiteral("five")),
                                                    makeMyFax(1, QStringLiteral("\u6f22\u5b57")),
                                                    makeMyFax(3, QStringLiteral("three"))};
    ASSERT_EQ(ABIF_OK, ABIFData_Add_MyFax(set, 3, records.data()));
    ASSERT_EQ(3, ABIFData_GetCount_MyFax(set));
    for (int i = 0; i < 3; ++i) {
        AbifMyFaxRecord out{};
        ASSERT_EQ(ABIF_OK, ABIFData_GetAt_MyFax(set, i, &out));
        EXPECT_EQ(0, memcmp(records.at(static_cast<size_t>(i)).bytes, out.bytes, sizeof(out.bytes))) << i;
    }
    AbifMyFaxRecord out{};
    // Index 3 is one past the end and -1 lies before the start; both give ABIF_E_NOT_FOUND.
    EXPECT_EQ(ABIF_E_NOT_FOUND, ABIFData_GetAt_MyFax(set, 3, &out));
    EXPECT_EQ(ABIF_E_NOT_FOUND, ABIFData_GetAt_MyFax(set, -1, &out));
    // A kind never added counts 0, whereas a bad handle counts -1.
    EXPECT_EQ(0, ABIFData_GetCount_Fax(set));
}

// A handle never created, 0, and one already deleted: every call answers with an error.
TEST(DataSetTest, UnknownAndDeletedHandlesGetAnErrorResult)
{
    const AbifDataHandle deleted = ABIFData_Create();
    ASSERT_NE(0u, deleted);
    ASSERT_EQ(ABIF_OK, ABIFData_Delete(deleted));
    const std::u16string path = text16(QStringLiteral("/nonexistent/x.abd"));
    // 0 is a value Create never returns, deleted was valid once, and 0xFFFFFFF0 was never created
    // here.
    for (const AbifDataHandle handle : {AbifDataHandle(0), deleted, AbifDataHandle(0xFFFFFFF0u)}) {
        SCOPED_TRACE(handle);
        AbifFaxRecord fax{};
        AbifEMailSubjectRecord subject{};
        // Delete also refuses a handle already deleted, so a second delete is reported rather than
        // ignored.
        EXPECT_EQ(ABIF_E_INVALID_HANDLE, ABIFData_Delete(handle));
        EXPECT_EQ(-1, ABIFData_GetCount_Fax(handle));
        EXPECT_EQ(-1, ABIFData_GetCount_MyFaxGroup(handle));
        EXPECT_EQ(ABIF_E_INVALID_HANDLE, ABIFData_GetAt_Fax(handle, 0, &fax));
        EXPECT_EQ(ABIF_E_INVALID_HANDLE, ABIFData_GetAt_EMailSubject(handle, 0, &subject));
        EXPECT_EQ(ABIF_E_INVALID_HANDLE, ABIFData_Add_Fax(handle, 1, &fax));
        EXPECT_EQ(ABIF_E_INVALID_HANDLE, ABIFData_SetLimit_EMail(handle, 3));
        // The path cannot be opened, so getting ABIF_E_INVALID_HANDLE shows that the file, backup
        // and export calls check the handle before any file is touched.
        EXPECT_EQ(ABIF_E_INVALID_HANDLE, AbifGADFile_Write(path.c_str(), handle, 0));
        EXPECT_EQ(ABIF_E_INVALID_HANDLE, AbifGADFile_Read(path.c_str(), handle, 0));
        EXPECT_EQ(ABIF_E_INVALID_HANDLE, Abif_PabBackup(path.c_str(), handle, 23));
        EXPECT_EQ(ABIF_E_INVALID_HANDLE, Abif_Export(path.c_str(), ABIF_EXPORT_FAX, handle, 0));
    }
}

TEST(DataSetTest, HandlesAreNeverGivenOutTwice)
{
    const AbifDataHandle first = ABIFData_Create();
    // The first handle is freed before the second is made, so a reused value would show up here.
    ABIFData_Delete(first);
    const AbifDataHandle second = ABIFData_Create();
    EXPECT_NE(first, second);
    ABIFData_Delete(second);
}

TEST(DataSetTest, AddIsAllOrNothingAndRefusesRecordsWithoutTerminator)
{
    ScopedSet set;
    std::array<AbifFaxRecord, 2> records{};
    abif::writeU16(records[0].bytes, ABIF_FAX_ID, 1);
    abif::writeU16(records[1].bytes, ABIF_FAX_ID, 2);
    // The name field of the second record is filled up to its last character: no terminator.
    for (int i = 0; i < ABIF_FAX_NAME_CHARS; ++i)
        abif::writeU16(records[1].bytes, ABIF_FAX_NAME + 2 * i, 'x');
    // Record 0 is sound, yet the add is refused as a whole and the count stays 0.
    EXPECT_EQ(ABIF_E_INVALID_ARGUMENT, ABIFData_Add_Fax(set, 2, records.data()));
    EXPECT_EQ(0, ABIFData_GetCount_Fax(set));

    AbifMyFaxGroupRecord group = makeMyFaxGroup(1, QStringLiteral("g"), {});
    // A member count one past the group's capacity is refused, just like a name without a
    // terminator.
    abif::writeU16(group.bytes, ABIF_MYFAXGROUP_COUNT, ABIF_MYFAXGROUP_CAPACITY + 1);
    EXPECT_EQ(ABIF_E_INVALID_ARGUMENT, ABIFData_Add_MyFaxGroup(set, 1, &group));

    EXPECT_EQ(ABIF_E_INVALID_ARGUMENT, ABIFData_Add_Fax(set, -1, records.data()));
    EXPECT_EQ(ABIF_E_INVALID_ARGUMENT, ABIFData_Add_Fax(set, 1, nullptr));
    // A count of 0 needs no records, so a null pointer is accepted there; a negative count or a
    // null output is not.
    EXPECT_EQ(ABIF_OK, ABIFData_Add_Fax(set, 0, nullptr));
    EXPECT_EQ(ABIF_E_INVALID_ARGUMENT, ABIFData_GetAt_Fax(set, 0, nullptr));
}

TEST(DataSetTest, SubjectAndBodyHoldOneRecordEach)
{
    ScopedSet set;
    std::array<AbifEMailSubjectRecord, 2> subjects{};
    abif::writeText(subjects[0].bytes, 0, ABIF_EMAILSUBJECT_CHARS, QStringLiteral("first"));
    abif::writeText(subjects[1].bytes, 0, ABIF_EMAILSUBJECT_CHARS, QStringLiteral("second"));
    AbifEMailSubjectRecord out{};
    EXPECT_EQ(ABIF_E_NOT_FOUND, ABIFData_GetAt_EMailSubject(set, 0, &out));
    // Adding two subjects at once is refused; added one at a time, the second replaces the first,
    // and index 1 stays empty.
    EXPECT_EQ(ABIF_E_INVALID_ARGUMENT, ABIFData_Add_EMailSubject(set, 2, subjects.data()));
    ASSERT_EQ(ABIF_OK, ABIFData_Add_EMailSubject(set, 1, &subjects[0]));
    ASSERT_EQ(ABIF_OK, ABIFData_Add_EMailSubject(set, 1, &subjects[1]));
    ASSERT_EQ(ABIF_OK, ABIFData_GetAt_EMailSubject(set, 0, &out));
    EXPECT_EQ(0, memcmp(subjects[1].bytes, out.bytes, sizeof(out.bytes)));
    EXPECT_EQ(ABIF_E_NOT_FOUND, ABIFData_GetAt_EMailSubject(set, 1, &out));
}

// Records travel as container bytes (the clipboard): what was encoded decodes to the same
// records, and damaged or foreign bytes leave the receiving set as it was.
TEST(DataSetTest, EncodedRecordsDecodeAndDamagedBytesChangeNothing)
{
    ScopedSet source;
    const std::array<AbifMyFaxRecord, 2> entries = {makeMyFax(4, QStringLiteral("four")),
                                                    makeMyFax(9, QStringLiteral("nine"))};
    const AbifMyFaxGroupRecord group = makeMyFaxGroup(2, QStringLiteral("team"), {4, 9});
    ASSERT_EQ(ABIF_OK, ABIFData_Add_MyFax(source, 2, entries.data()));
    ASSERT_EQ(ABIF_OK, ABIFData_Add_MyFaxGroup(source, 1, &group));
    int32_t length = 0;
    // A null buffer of length 0 asks only for the size, which comes back in length.
    ASSERT_EQ(ABIF_OK, ABIFData_Encode(source, nullptr, 0, &length));
    QByteArray bytes(length, '\0');
    auto* buffer = reinterpret_cast<uint8_t*>(bytes.data());
    // A buffer one byte short is refused rather than filled in part.
    EXPECT_EQ(ABIF_E_INVALID_ARGUMENT, ABIFData_Encode(source, buffer, length - 1, &length));
    ASSERT_EQ(ABIF_OK, ABIFData_Encode(source, buffer, length, &length));

    ScopedSet target;
    const AbifMyFaxRecord kept = makeMyFax(1, QStringLiteral("kept"));
    ASSERT_EQ(ABIF_OK, ABIFData_Add_MyFax(target, 1, &kept));
    QByteArray damaged = bytes;
    // Byte 20 lies past the content code at byte 10; flipping one bit there must still be caught.
    damaged[20] = static_cast<char>(damaged.at(20) ^ 0x40);
    QByteArray backup = bytes;
    backup[10] = 2; // the content code: a printer backup is not records to paste
    // A flipped bit, a foreign content code and a copy one byte short are each refused, and target
    // keeps exactly its one record.
    for (const QByteArray& refused : {damaged, backup, bytes.left(length - 1)}) {
        EXPECT_EQ(ABIF_E_CORRUPT,
                  ABIFData_Decode(target, reinterpret_cast<const uint8_t*>(refused.constData()),
                                  static_cast<int32_t>(refused.size())));
        ASSERT_EQ(1, ABIFData_GetCount_MyFax(target));
    }
    // The decode replaces what target held: its kept entry is gone, and only the two decoded
    // entries remain, in their order.
    ASSERT_EQ(ABIF_OK, ABIFData_Decode(target, buffer, length));
    ASSERT_EQ(2, ABIFData_GetCount_MyFax(target));
    ASSERT_EQ(1, ABIFData_GetCount_MyFaxGroup(target));
    AbifMyFaxRecord out{};
    ASSERT_EQ(ABIF_OK, ABIFData_GetAt_MyFax(target, 1, &out));
    EXPECT_EQ(0, memcmp(entries[1].bytes, out.bytes, sizeof(out.bytes)));
}

// Several threads create, fill, read and delete sets at once, and one deletes a set the others
// are reading: every call ends with a result.
TEST(DataSetTest, CallsFromManyThreadsAtOnceAreSafe)
{
    // Every thread reads shared, and thread 0 deletes it on its 101st pass.
    const AbifDataHandle shared = ABIFData_Create();
    const AbifMyFaxRecord record = makeMyFax(1, QStringLiteral("x"));
    ASSERT_EQ(ABIF_OK, ABIFData_Add_MyFax(shared, 1, &record));
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        // Each thread makes, fills and frees its own set 200 times while reading shared; once
        // shared is deleted, ABIF_E_INVALID_HANDLE is the only other result accepted.
        threads.emplace_back([&, t] {
            for (int i = 0; i < 200; ++i) {
                ScopedSet own;
                if (ABIFData_Add_MyFax(own, 1, &record) != ABIF_OK || ABIFData_GetCount_MyFax(own) != 1)
                    ++failures;
                AbifMyFaxRecord out{};
                const int32_t result = ABIFData_GetAt_MyFax(shared, 0, &out);
                if (result != ABIF_OK && result != ABIF_E_INVALID_HANDLE)
                    ++failures;
                if (t == 0 && i == 100)
                    ABIFData_Delete(shared);
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(0, failures.load());
    // Thread 0 already freed shared, so the test does not delete it again, and its count reports
    // -1.
    EXPECT_EQ(-1, ABIFData_GetCount_MyFax(shared));
}
} // namespace

/*
 * Tests AbifDevice_WriteData, which sends one address book to several destinations in a single
 * call. Each test starts device simulators on different test addresses but one shared port, and
 * points the library at that port with Abif_SetDevicePorts. It fills a set with fillBook and lists
 * the destinations, each with a row index and a password, in an AbifDestinationList. It then
 * checks the call's overall result, each destination's own result and row index, and the book
 * every device holds afterwards. TearDown puts the ports back to 80 and 60000 so no later test
 * inherits a simulator's port.
 */
#include "support/DeviceTestSupport.h"

#include "abxchg/AbifDestinationList.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace
{
class DistributionTest : public testing::Test
{
protected:
    void TearDown() override { Abif_SetDevicePorts(80, 60000); }

    // The book the program distributes: the demo book with fax 3 renamed.
    static void fillBook(AbifDataHandle set)
    {
        // ASSERT_EQ inside a static void helper returns from this helper only, so a failed add
        // leaves the calling test running with a partial set.
        const std::array<AbifFaxRecord, 2> fax = {makeFax(1, QStringLiteral("Head Office")),
                                                  makeFax(3, QStringLiteral("Renamed"))};
        const AbifEMailRecord mail =
            makeEMail(1, QStringLiteral("Reception"), QStringLiteral("desk@example.com"));
        const AbifEMailSubjectRecord subject = makeSubject(QStringLiteral("Distributed"));
        ASSERT_EQ(ABIF_OK, ABIFData_Add_Fax(set, 2, fax.data()));
        ASSERT_EQ(ABIF_OK, ABIFData_Add_EMail(set, 1, &mail));
        ASSERT_EQ(ABIF_OK, ABIFData_Add_EMailSubject(set, 1, &subject));
    }

    static PrinterBook bookOn(const DeviceSimulator& device, const QString& password = QString())
    {
        ScopedSet set;
        PasswordBuffer secret = passwordBuffer(password);
        // EXPECT rather than ASSERT because gtest's ASSERT macros need a void function and this
        // one returns the book.
        EXPECT_EQ(ABIF_OK, AbifDevice_ReadData(device.deviceId().c_str(), set, 8, secret.data()));
        return printerBook(set);
    }
};

// One send, every outcome: a device that takes the book, one whose password is not the one
// given, an address where no device listens, and one whose fax 3 waits for a delayed start.
TEST_F(DistributionTest, EveryDestinationGetsItsOwnResult)
{
    DeviceSimulator open;
    DeviceSimulator locked;
    DeviceSimulator delayed;
    ASSERT_TRUE(startSimulator(open, {QStringLiteral("--demo")}, 0));
    const quint16 port = open.port();
    locked.setPanelPassword(QStringLiteral("1234"));
    ASSERT_TRUE(startSimulator(locked, {QStringLiteral("--demo")}, 1, port));
    ASSERT_TRUE(startSimulator(
        delayed, {QStringLiteral("--demo"), QStringLiteral("--delayed-fax-ids"), QStringLiteral("3")}, 3,
        port));
    // Both books are read before the write so that the devices expected to refuse or keep entries
    // can be compared with them afterwards.
    const PrinterBook lockedBefore = bookOn(locked, QStringLiteral("1234"));
    const PrinterBook delayedBefore = bookOn(delayed);
    ASSERT_EQ(ABIF_OK, Abif_SetDevicePorts(port, 60000));
    ScopedSet set;
    fillBook(set);
    AbifDestinationList destinations;
    ASSERT_TRUE(destinations.add(10, open.address().toStdU16String(), ABIF_NO_PASSWORD));
    // 4321 is not the panel's 1234, so row 11 gets ABIF_E_PASSWORD and the locked device's book
    // must stay equal to lockedBefore.
    ASSERT_TRUE(destinations.add(11, locked.address().toStdU16String(), 4321));
    // No simulator was started with index 2, so this is the address where nobody listens and row
    // 12 gets ABIF_E_CONNECTION.
    ASSERT_TRUE(destinations.add(12, testAddress(2).toStdU16String(), ABIF_NO_PASSWORD));
    ASSERT_TRUE(destinations.add(13, delayed.address().toStdU16String(), ABIF_NO_PASSWORD));
    // An address with a path part is rejected for its own row as ABIF_E_INVALID_ARGUMENT without
    // stopping the other rows.
    ASSERT_TRUE(destinations.add(14, u"10.0.0.1/x", ABIF_NO_PASSWORD));

    // The call as a whole reports ABIF_E_FAILED once any destination fails, although the open
    // device is still written.
    EXPECT_EQ(ABIF_E_FAILED,
              AbifDevice_WriteData(open.deviceId().c_str(), set, 8, destinations.records(), 5));

    const uint32_t expected[] = {ABIF_OK, ABIF_E_PASSWORD, ABIF_E_CONNECTION, ABIF_E_FAX_DELAYED,
                                 ABIF_E_INVALID_ARGUMENT};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(expected[i], destinations.at(i).result) << i;
        // Results come back in insertion order and keep the row indices given, 10 to 14, so a
        // caller can map each result to its row.
        EXPECT_EQ(uint32_t(10 + i), destinations.at(i).rowIndex);
    }
    EXPECT_EQ(printerBook(set), bookOn(open));
    EXPECT_EQ(lockedBefore, bookOn(locked, QStringLiteral("1234")));
    // The delayed device keeps its old fax 3 yet holds no fax 2 and does get the new subject: the
    // rest of the book was written around the delayed entry.
    const PrinterBook written = bookOn(delayed);
    EXPECT_EQ(delayedBefore.fax.at(3), written.fax.at(3));
    EXPECT_EQ(0u, written.fax.count(2));
    EXPECT_EQ(QStringLiteral("Distributed"), subjectText(written.subject));
}

TEST_F(DistributionTest, RightPasswordsWriteEveryDevice)
{
    DeviceSimulator first;
    DeviceSimulator second;
    first.setPanelPassword(QStringLiteral("0042"));
    ASSERT_TRUE(startSimulator(first, {}, 0));
    ASSERT_TRUE(startSimulator(second, {}, 1, first.port()));
    ASSERT_EQ(ABIF_OK, Abif_SetDevicePorts(first.port(), 60000));
    ScopedSet set;
    fillBook(set);
    AbifDestinationList destinations;
    // The panel password "0042" is given as the number 42, and the write succeeds, so leading
    // zeros need not be kept in the number.
    ASSERT_TRUE(destinations.add(0, first.address().toStdU16String(), 42));
    ASSERT_TRUE(destinations.add(1, second.address().toStdU16String(), ABIF_NO_PASSWORD));

    EXPECT_EQ(ABIF_OK, AbifDevice_WriteData(first.deviceId().c_str(), set, 8, destinations.records(), 2));

    EXPECT_EQ(uint32_t(ABIF_OK), destinations.at(0).result);
    EXPECT_EQ(uint32_t(ABIF_OK), destinations.at(1).result);
    EXPECT_EQ(printerBook(set), bookOn(first, QStringLiteral("0042")));
    EXPECT_EQ(printerBook(set), bookOn(second));
}

// Without a book to send every destination reports the failure; without destinations nothing
// is tried.
TEST_F(DistributionTest, BadArgumentsFailEveryDestination)
{
    AbifDestinationList destinations;
    ASSERT_TRUE(destinations.add(0, u"127.0.0.1", ABIF_NO_PASSWORD));
    ASSERT_TRUE(destinations.add(1, u"127.0.0.2", ABIF_NO_PASSWORD));
    // A handle that was created and then deleted is stale; its error is copied into every
    // destination's result.
    const AbifDataHandle deleted = ABIFData_Create();
    ABIFData_Delete(deleted);
    EXPECT_EQ(ABIF_E_INVALID_HANDLE,
              AbifDevice_WriteData(u"http://127.0.0.1:80", deleted, 8, destinations.records(), 2));
    EXPECT_EQ(uint32_t(ABIF_E_INVALID_HANDLE), destinations.at(0).result);
    EXPECT_EQ(uint32_t(ABIF_E_INVALID_HANDLE), destinations.at(1).result);

    ScopedSet set;
    EXPECT_EQ(ABIF_E_INVALID_ARGUMENT,
              AbifDevice_WriteData(u"not a device", set, 8, destinations.records(), 2));
    // The same list is reused, so this checks that the new error overwrites the
    // ABIF_E_INVALID_HANDLE left by the previous call.
    EXPECT_EQ(uint32_t(ABIF_E_INVALID_ARGUMENT), destinations.at(1).result);
    // A null record array or a count of 0 is refused before anything is tried.
    EXPECT_EQ(ABIF_E_INVALID_ARGUMENT, AbifDevice_WriteData(u"http://127.0.0.1:80", set, 8, nullptr, 2));
    EXPECT_EQ(ABIF_E_INVALID_ARGUMENT,
              AbifDevice_WriteData(u"http://127.0.0.1:80", set, 8, destinations.records(), 0));
}
// A program that never connected to a device names none: the destinations' own addresses are
// enough.
TEST_F(DistributionTest, WritesWithoutAConnectedDevice)
{
    DeviceSimulator device;
    ASSERT_TRUE(startSimulator(device, {}, 0));
    ASSERT_EQ(ABIF_OK, Abif_SetDevicePorts(device.port(), 60000));
    ScopedSet set;
    fillBook(set);
    // Both a null and an empty device name are accepted. A fresh list on each pass keeps the first
    // pass's ABIF_OK from satisfying the second.
    for (const AbifChar* noDevice : {static_cast<const AbifChar*>(nullptr), u""}) {
        AbifDestinationList destinations;
        ASSERT_TRUE(destinations.add(0, device.address().toStdU16String(), ABIF_NO_PASSWORD));
        EXPECT_EQ(ABIF_OK, AbifDevice_WriteData(noDevice, set, 8, destinations.records(), 1));
        EXPECT_EQ(uint32_t(ABIF_OK), destinations.at(0).result);
    }
    EXPECT_EQ(printerBook(set), bookOn(device));
}
} // namespace

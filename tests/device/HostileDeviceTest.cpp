/*
 * Serves the library's device client scripted, malformed or abusive HTTP answers from
 * HostileDevice. Each call must end with its expected result within the shortened deadline, with
 * bounded growth of resident memory and with the caller's set left as it was. Each read case
 * starts a HostileDevice on a test address and reads into a set that holds one sentinel fax,
 * measuring /proc/self/statm around the call. It then waits until the device has served the
 * connection and, for scripts longer than the deadline, checks that the client cut it off. Further
 * tests check traffic counters after a failed exchange, the refusal of library-encoded books that
 * break device rules, and a distribution across good, hostile and dead devices.
 */
#include "support/DeviceTestSupport.h"

#include "abxchg/AbifDestinationList.h"
#include "support/HostileDevice.h"

#include <QFile>

#include <gtest/gtest.h>

#include <unistd.h>

#include <vector>

namespace
{
constexpr qint64 kMegabyte = 1024 * 1024;
// Growth of the resident memory a call may cause, whatever the device sends: the body cap and
// libcurl's buffers, with room for the sanitizers' bookkeeping.
constexpr qint64 kMaxGrowthBytes = 32 * kMegabyte;
// Far longer than any call may take: a connection not served by then is a hang.
constexpr int kServedWithinMs = 30000;

// 64 KiB per piece: 16 pieces make the 1 MB status line and 3200 pieces make 200 MB.
const QByteArray kPiece(64 * 1024, 'a');

// The second statm field is the resident page count, multiplied here by the page size. An
// unreadable file or a short line gives 0, so both readings are 0 and the growth check passes.
qint64 residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toLongLong() * sysconf(_SC_PAGESIZE) : 0;
}

// For example, repeated("X-Flood: a\r\n", 1000) is 12000 bytes holding 1000 headers, and 5000 such
// steps send 5 million headers.
QByteArray repeated(const QByteArray& piece, int times)
{
    QByteArray bytes;
    for (int i = 0; i < times; ++i)
        bytes += piece;
    return bytes;
}

// Headers for a chunked body with no chunk yet; the cases append their own chunk-size line.
const QByteArray kChunkedAnswer =
    "HTTP/1.1 200 OK\r\nX-Abif-Result: 0x00000000\r\nTransfer-Encoding: chunked\r\n\r\n";

// A sound answer of the address book service carrying body.
QByteArray answerWithBody(const QByteArray& body)
{
    // Content-Length equals the body's size, so the client reads exactly the replayed body and
    // stops.
    return "HTTP/1.1 200 OK\r\nX-Abif-Result: 0x00000000\r\nContent-Type: application/octet-stream\r\n"
           "Content-Length: "
           + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

class HostileDeviceTest : public testing::Test
{
protected:
    // Short timeouts keep the cases quick: the deadline of a call is 0.5 + 2 x 0.3 s.
    void SetUp() override { ASSERT_EQ(ABIF_OK, Abif_SetDeviceTimeouts(500, 300)); }
    void TearDown() override
    {
        Abif_SetDeviceTimeouts(3000, 10000);
        Abif_SetDevicePorts(80, 60000);
    }
};

// result is what AbifDevice_ReadData must return for the script, and script is the ordered list of
// steps the device sends.
struct HostileCase
{
    const char* name;
    std::vector<HostileStep> script;
    int32_t result;
    bool outlastsTheCall; // the script runs far longer than a call may: the call must cut it off
};

TEST_F(HostileDeviceTest, EveryAnswerEndsInTimeWithItsResultAndBoundedMemory)
{
    // The cases marked true would keep the connection busy past the call's deadline, so the
    // library must close it. The others end on their own with a bad or refused answer.
    const HostileCase cases[] = {
        {"status line of 1 MB", {{"HTTP/1.1 200 ", 1}, {kPiece, 16}}, ABIF_E_CORRUPT, false},
        {"trickled answer", {{"HTTP/1.1 200 OK\r\n", 1}, {"X", 600, 100}}, ABIF_E_CONNECTION, true},
        {"flood of 100 Continue", {{"HTTP/1.1 100 Continue\r\n\r\n", 10000000}}, ABIF_E_CORRUPT, true},
        // Above the speed floor, but never done: the deadline ends it.
        {"paced 100 Continue", {{"HTTP/1.1 100 Continue\r\n\r\n", 3000, 10}}, ABIF_E_CONNECTION, true},
        {"body above the floor that never ends",
         {{"HTTP/1.1 200 OK\r\nX-Abif-Result: 0x00000000\r\nContent-Length: 1000000\r\n\r\n", 1},
          {QByteArray(100, 'b'), 10000, 20}},
         ABIF_E_CONNECTION,
         true},
        {"header of 200 MB",
         {{"HTTP/1.1 200 OK\r\nX-Abif-Result: 0x00000000\r\nX-Big: ", 1}, {kPiece, 3200}},
         ABIF_E_CORRUPT,
         true},
        {"5 million small headers",
         {{"HTTP/1.1 200 OK\r\n", 1}, {repeated("X-Flood: a\r\n", 1000), 5000}},
         ABIF_E_CORRUPT,
         true},
        {"chunk size beyond any number",
         {{kChunkedAnswer + "FFFFFFFFFFFFFFFFFFFFFFFF\r\n", 1}, {kPiece, 3200}},
         ABIF_E_CONNECTION,
         true},
        {"huge chunk", {{kChunkedAnswer + "7FFFFFFF\r\n", 1}, {kPiece, 3200}}, ABIF_E_CORRUPT, true},
        {"endless chunks",
         {{kChunkedAnswer, 1}, {repeated("1\r\na\r\n", 10000), 100000}},
         ABIF_E_CORRUPT,
         true},
        {"chunk size in bad hex", {{kChunkedAnswer + "zz\r\nabc\r\n0\r\n\r\n", 1}}, ABIF_E_CONNECTION, false},
        {"damaged result header",
         {{"HTTP/1.1 200 OK\r\nX-Abif-Result: 0x00000000junk\r\nContent-Length: 0\r\n\r\n", 1}},
         ABIF_E_FAILED,
         false},
        {"two result headers",
         {{"HTTP/1.1 200 OK\r\nX-Abif-Result: 0x00000000\r\nX-Abif-Result: 0x20000003\r\n"
           "Content-Length: 0\r\n\r\n",
           1}},
         ABIF_E_FAILED,
         false},
        {"declared body over the cap",
         {{"HTTP/1.1 200 OK\r\nX-Abif-Result: 0x00000000\r\nContent-Length: 200000000\r\n\r\n", 1},
          {kPiece, 3200}},
         ABIF_E_CORRUPT,
         true},
        {"undeclared body over the cap",
         {{"HTTP/1.1 200 OK\r\nX-Abif-Result: 0x00000000\r\nConnection: close\r\n\r\n", 1}, {kPiece, 3200}},
         ABIF_E_CORRUPT,
         true},
        {"panel locked",
         {{"HTTP/1.1 403 Forbidden\r\nX-Abif-Result: 0x20000003\r\nX-Abif-Locked: locked\r\n"
           "Content-Length: 0\r\n\r\n",
           1}},
         ABIF_E_PANEL_LOCKED,
         false},
    };
    for (const HostileCase& test : cases) {
        SCOPED_TRACE(test.name);
        // A new device and a new set for each case keep one case's connection or data from
        // reaching the next.
        HostileDevice device(test.script);
        QString error;
        ASSERT_TRUE(device.start(testAddress(), 0, &error)) << error.toStdString();
        ScopedSet set;
        // Fax 99 is a sentinel: a count still at 1 afterwards shows that a failed read left the
        // caller's set untouched.
        const AbifFaxRecord held = makeFax(99, QStringLiteral("held"));
        ASSERT_EQ(ABIF_OK, ABIFData_Add_Fax(set, 1, &held));
        PasswordBuffer password = passwordBuffer(QStringLiteral("1234"));
        // Measured just before the call so that only the call's own growth is compared with
        // kMaxGrowthBytes.
        const qint64 residentBefore = residentBytes();

        EXPECT_EQ(test.result, AbifDevice_ReadData(device.deviceId().c_str(), set, 8, password.data()));

        EXPECT_LT(residentBytes() - residentBefore, kMaxGrowthBytes);
        EXPECT_EQ(1, ABIFData_GetCount_Fax(set));
        // The device must have seen its one connection end; for outlasting scripts a cut-off count
        // of 1 shows that the client closed it rather than the script finishing.
        ASSERT_TRUE(device.waitForConnectionsServed(1, kServedWithinMs));
        if (test.outlastsTheCall) {
            EXPECT_EQ(1, device.connectionsCutOff());
        }
    }
}

// The requests of failed exchanges count in the traffic figures like any other.
TEST_F(HostileDeviceTest, FailedExchangesCountTheirTraffic)
{
    // The damaged result header makes the exchange fail as ABIF_E_FAILED, yet bytes flowed both
    // ways.
    HostileDevice device(
        {{"HTTP/1.1 200 OK\r\nX-Abif-Result: 0x00000000junk\r\nContent-Length: 0\r\n\r\n", 1}});
    QString error;
    ASSERT_TRUE(device.start(testAddress(), 0, &error)) << error.toStdString();
    uint64_t sentBefore = 0;
    uint64_t receivedBefore = 0;
    ASSERT_EQ(ABIF_OK, Abif_GetDeviceTraffic(&sentBefore, &receivedBefore));

    EXPECT_EQ(uint32_t(ABIF_E_FAILED), AbifDevice_GetStatus(device.deviceId().c_str(), 0));

    uint64_t sent = 0;
    uint64_t received = 0;
    ASSERT_EQ(ABIF_OK, Abif_GetDeviceTraffic(&sent, &received));
    // Each counter must grow by more than 40 bytes, enough for a request or status line and
    // headers, despite the failure.
    EXPECT_GT(sent, sentBefore + 40) << "the request line and headers";
    EXPECT_GT(received, receivedBefore + 40) << "the status line and headers";
}

// A book whose container is sound is refused all the same when the device could never hold it.
TEST_F(HostileDeviceTest, BooksBreakingTheDevicesRulesAreRefused)
{
    // Builds count identical records with one id, so 6000 copies of id 7 repeat one id 6000 times.
    const auto faxes = [](int count, quint16 id) {
        std::vector<AbifFaxRecord> records(static_cast<size_t>(count), makeFax(id, QStringLiteral("same")));
        return records;
    };
    AbifFaxGroupRecord group{};
    abif::writeU16(group.bytes, ABIF_FAXGROUP_ID, 1);
    abif::writeU16(group.bytes, ABIF_FAXGROUP_COUNT, 1);
    // Member id 201 is the same id the fax capacity case uses, and this book's only fax has id 1.
    abif::writeU16(group.bytes, ABIF_FAXGROUP_MEMBERS, 201);
    AbifServerAddressRecord server{};
    abif::writeU16(server.bytes, ABIF_SERVER_ID, 1);
    server.bytes[ABIF_SERVER_TYPE] = 2;
    struct Case
    {
        const char* name;
        std::vector<AbifFaxRecord> fax;
        std::vector<AbifFaxGroupRecord> faxGroups;
        std::vector<AbifServerAddressRecord> servers;
    };
    const Case cases[] = {
        {"6000 fax entries all with id 7", faxes(6000, 7), {}, {}},
        {"fax id 0", faxes(1, 0), {}, {}},
        {"fax id 65535", faxes(1, 65535), {}, {}},
        {"fax id beyond the capacity", faxes(1, 201), {}, {}},
        {"group member out of range", faxes(1, 1), {group}, {}},
        {"server type 2", {}, {}, {server}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // The library's own encoding of the book, as a device would send it back.
        HostileDevice capture(
            {{"HTTP/1.1 200 OK\r\nX-Abif-Result: 0x00000000\r\nContent-Length: 0\r\n\r\n", 1}});
        QString error;
        ASSERT_TRUE(capture.start(testAddress(), 0, &error)) << error.toStdString();
        ScopedSet book;
        ASSERT_EQ(ABIF_OK, ABIFData_Add_Fax(book, int32_t(test.fax.size()), test.fax.data()));
        ASSERT_EQ(ABIF_OK,
                  ABIFData_Add_FaxGroup(book, int32_t(test.faxGroups.size()), test.faxGroups.data()));
        ASSERT_EQ(ABIF_OK,
                  ABIFData_Add_ServerAddress(book, int32_t(test.servers.size()), test.servers.data()));
        AbifDestinationList destinations;
        ASSERT_TRUE(destinations.add(0, testAddress().toStdU16String(), ABIF_NO_PASSWORD));
        // The destination carries no port, so the capture device's port is set as the device port
        // before writing.
        ASSERT_EQ(ABIF_OK, Abif_SetDevicePorts(capture.port(), 60000));
        ASSERT_EQ(ABIF_OK,
                  AbifDevice_WriteData(capture.deviceId().c_str(), book, 8, destinations.records(), 1));
        const QByteArray encoded = capture.lastRequestBody();
        capture.stop();

        HostileDevice device({{answerWithBody(encoded), 1}});
        ASSERT_TRUE(device.start(testAddress(), 0, &error)) << error.toStdString();
        ScopedSet set;
        const AbifFaxRecord held = makeFax(99, QStringLiteral("held"));
        ASSERT_EQ(ABIF_OK, ABIFData_Add_Fax(set, 1, &held));
        PasswordBuffer password{};
        // The container decodes, but the rules check refuses it: the sentinel fax stays alone and
        // no server address is added.
        EXPECT_EQ(ABIF_E_CORRUPT, AbifDevice_ReadData(device.deviceId().c_str(), set, 8, password.data()));
        EXPECT_EQ(1, ABIFData_GetCount_Fax(set));
        EXPECT_EQ(0, ABIFData_GetCount_ServerAddress(set));
    }
}

// One send to good devices, hostile ones and an address where nobody listens: each destination
// gets its own result, within the deadline, and the good devices their book.
TEST_F(HostileDeviceTest, DistributionSurvivesHostileAndDeadDevices)
{
    DeviceSimulator first;
    DeviceSimulator second;
    // Simulators take addresses 0 and 1, the hostile devices 2 and 3 on the same port, and nothing
    // listens on testAddress(4).
    ASSERT_TRUE(startSimulator(first, {}, 0));
    const quint16 port = first.port();
    ASSERT_TRUE(startSimulator(second, {}, 1, port));
    HostileDevice trickling({{"HTTP/1.1 200 OK\r\n", 1}, {"X", 600, 100}});
    HostileDevice flooding({{"HTTP/1.1 200 OK\r\nX-Big: ", 1}, {kPiece, 3200}});
    QString error;
    ASSERT_TRUE(trickling.start(testAddress(2), port, &error)) << error.toStdString();
    ASSERT_TRUE(flooding.start(testAddress(3), port, &error)) << error.toStdString();
    ASSERT_EQ(ABIF_OK, Abif_SetDevicePorts(port, 60000));
    ScopedSet set;
    const AbifFaxRecord fax = makeFax(1, QStringLiteral("Distributed"));
    ASSERT_EQ(ABIF_OK, ABIFData_Add_Fax(set, 1, &fax));
    AbifDestinationList destinations;
    for (int offset = 0; offset < 5; ++offset)
        ASSERT_TRUE(
            destinations.add(uint32_t(offset), testAddress(offset).toStdU16String(), ABIF_NO_PASSWORD));
    const qint64 residentBefore = residentBytes();

    // Overall failure because three destinations fail, while the two simulators are still written.
    EXPECT_EQ(ABIF_E_FAILED,
              AbifDevice_WriteData(first.deviceId().c_str(), set, 8, destinations.records(), 5));

    EXPECT_LT(residentBytes() - residentBefore, kMaxGrowthBytes);
    // The trickling device times out, the flooding header is corrupt and the empty address cannot
    // be connected.
    const uint32_t expected[] = {ABIF_OK, ABIF_OK, ABIF_E_CONNECTION, ABIF_E_CORRUPT, ABIF_E_CONNECTION};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(expected[i], destinations.at(i).result) << i;
    // Each good device is read back and must hold exactly the distributed book.
    for (const DeviceSimulator* device : {&first, &second}) {
        ScopedSet read;
        PasswordBuffer password{};
        ASSERT_EQ(ABIF_OK, AbifDevice_ReadData(device->deviceId().c_str(), read, 8, password.data()));
        EXPECT_EQ(printerBook(set), printerBook(read));
    }
    // The trickling script outlasts the deadline, so its one connection must have been cut off by
    // the client.
    ASSERT_TRUE(trickling.waitForConnectionsServed(1, kServedWithinMs));
    EXPECT_EQ(1, trickling.connectionsCutOff());
}
} // namespace

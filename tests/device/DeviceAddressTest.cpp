/*
 * Checks how device identifiers are made and checked. AbifDevice_SetDestinationDevice writes an
 * http URL into the caller's buffer from a connection type and an address, and takes its ports
 * from Abif_SetDevicePorts. The device calls refuse any identifier not in that form before they
 * connect. AbifDestinationList packs records that find their address texts by offsets from each
 * record's own start. The ports are held by the library between calls, so TearDown puts back 80
 * and 60000, the values the first cases expect.
 */
#include "support/DeviceTestSupport.h"

#include "abxchg/AbifDestinationList.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace
{
// Reads the buffer up to its first zero unit.
QString deviceText(const PasswordBuffer& buffer)
{
    return QString::fromUtf16(buffer.data());
}

class DeviceAddressTest : public testing::Test
{
protected:
    void TearDown() override { Abif_SetDevicePorts(80, 60000); }
};

TEST_F(DeviceAddressTest, UsbReachesTheLocalProxyAndNetworkTheAddress)
{
    struct Case
    {
        int32_t type;
        const char16_t* address;
        const char* url;
    };
    const Case cases[] = {
        {ABIF_CONNECTION_USB, nullptr, "http://127.0.0.1:60000"},
        {ABIF_CONNECTION_USB, u"192.168.1.9", "http://127.0.0.1:60000"},
        {ABIF_CONNECTION_NETWORK, u"192.168.1.9", "http://192.168.1.9:80"},
        {ABIF_CONNECTION_NETWORK, u"fe80::1", "http://[fe80::1]:80"},
        {ABIF_CONNECTION_NETWORK, u"[2001:db8::7]", "http://[2001:db8::7]:80"},
        {ABIF_CONNECTION_NETWORK, u"::ffff:10.0.0.1", "http://[::ffff:10.0.0.1]:80"},
        {ABIF_CONNECTION_NETWORK, u"printer-3.office.example", "http://printer-3.office.example:80"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.url);
        PasswordBuffer device{};
        ASSERT_EQ(ABIF_OK, AbifDevice_SetDestinationDevice(device.data(), test.type, test.address));
        EXPECT_EQ(QLatin1String(test.url), deviceText(device));
    }
}

TEST_F(DeviceAddressTest, PortsComeFromTheSettings)
{
    // Both kinds of URL take the new ports at once, with no other call in between.
    ASSERT_EQ(ABIF_OK, Abif_SetDevicePorts(8080, 61000));
    PasswordBuffer device{};
    ASSERT_EQ(ABIF_OK, AbifDevice_SetDestinationDevice(device.data(), ABIF_CONNECTION_USB, nullptr));
    EXPECT_EQ(QStringLiteral("http://127.0.0.1:61000"), deviceText(device));
    ASSERT_EQ(ABIF_OK, AbifDevice_SetDestinationDevice(device.data(), ABIF_CONNECTION_NETWORK, u"10.1.2.3"));
    EXPECT_EQ(QStringLiteral("http://10.1.2.3:8080"), deviceText(device));
    // A port of zero is refused for either connection kind.
    EXPECT_EQ(ABIF_E_INVALID_ARGUMENT, Abif_SetDevicePorts(0, 61000));
    EXPECT_EQ(ABIF_E_INVALID_ARGUMENT, Abif_SetDevicePorts(8080, 0));
}

// Anything that could turn the identifier into another URL (a user, a path, a query, a fragment,
// a second header) is refused, and the buffer is left as it was.
TEST_F(DeviceAddressTest, AddressesThatCouldChangeTheUrlAreRefused)
{
    // In order: empty; a path; a user; a query; a fragment; a trailing space; a line break; a port
    // inside the address; a bracketed IPv4; unbalanced brackets; an octet above 255; a short
    // dotted form; a label that begins or ends with a hyphen; an empty label; a letter outside
    // ASCII.
    const char16_t* refused[] = {
        u"",
        u"10.0.0.1/admin",
        u"user@10.0.0.1",
        u"10.0.0.1?x=1",
        u"10.0.0.1#top",
        u"10.0.0.1 ",
        u"10.0.0.1\r\nX-Evil: 1",
        u"10.0.0.1:8080",
        u"[10.0.0.1]",
        u"[fe80::1",
        u"fe80::1]",
        u"256.1.1.1",
        u"10.1",
        u"-printer",
        u"printer-.example",
        u"printer..example",
        u"pr\u00efnter",
    };
    for (const char16_t* address : refused) {
        SCOPED_TRACE(QString::fromUtf16(address).toStdString());
        // The buffer is filled first, so a partial write on refusal would show.
        PasswordBuffer device = passwordBuffer(QStringLiteral("unchanged"));
        EXPECT_EQ(ABIF_E_INVALID_ARGUMENT,
                  AbifDevice_SetDestinationDevice(device.data(), ABIF_CONNECTION_NETWORK, address));
        EXPECT_EQ(QStringLiteral("unchanged"), deviceText(device));
    }
    PasswordBuffer device{};
    // Network needs an address, though USB accepts null. 2 and -1 are not connection kinds, and a
    // null buffer is refused.
    EXPECT_EQ(ABIF_E_INVALID_ARGUMENT,
              AbifDevice_SetDestinationDevice(device.data(), ABIF_CONNECTION_NETWORK, nullptr));
    EXPECT_EQ(ABIF_E_INVALID_ARGUMENT, AbifDevice_SetDestinationDevice(device.data(), 2, u"10.0.0.1"));
    EXPECT_EQ(ABIF_E_INVALID_ARGUMENT, AbifDevice_SetDestinationDevice(device.data(), -1, u"10.0.0.1"));
    EXPECT_EQ(ABIF_E_INVALID_ARGUMENT,
              AbifDevice_SetDestinationDevice(nullptr, ABIF_CONNECTION_USB, nullptr));
}

// A device identifier that the library did not make is refused before any connection is tried.
TEST_F(DeviceAddressTest, DeviceCallsRefuseForeignIdentifiers)
{
    // In order: empty; no scheme or port; https; no port; port 0; a port above 65535; a path; a
    // user; a space before the port; an unbracketed IPv6 literal.
    const char16_t* foreign[] = {u"",
                                 u"10.0.0.1",
                                 u"https://10.0.0.1:80",
                                 u"http://10.0.0.1",
                                 u"http://10.0.0.1:0",
                                 u"http://10.0.0.1:70000",
                                 u"http://10.0.0.1:80/x",
                                 u"http://a@10.0.0.1:80",
                                 u"http://10.0.0.1: 80",
                                 u"http://fe80::1:80"};
    ScopedSet set;
    PasswordBuffer password{};
    for (const char16_t* device : foreign) {
        SCOPED_TRACE(QString::fromUtf16(device).toStdString());
        // GetStatus answers with uint32_t, hence the cast of the expected code.
        EXPECT_EQ(uint32_t(ABIF_E_INVALID_ARGUMENT), AbifDevice_GetStatus(device, 0));
        EXPECT_EQ(ABIF_E_INVALID_ARGUMENT, AbifDevice_ReadData(device, set, 8, password.data()));
        EXPECT_EQ(ABIF_E_INVALID_ARGUMENT, AbifDevice_UpdateData(device, set, set, set, 40, password.data()));
    }
    EXPECT_EQ(uint32_t(ABIF_E_INVALID_ARGUMENT), AbifDevice_GetStatus(nullptr, 0));
}

// The records point at their texts from where they are, so the block may be moved whole.
TEST_F(DeviceAddressTest, DestinationListLaysOutRecordsWithSelfRelativeTexts)
{
    AbifDestinationList list;
    ASSERT_TRUE(list.add(7, u"10.0.0.1", ABIF_NO_PASSWORD));
    ASSERT_TRUE(list.add(9, u"[fe80::1]", 1234));
    // Neither an empty text nor one ABIF_TEXT_BUFFER_CHARS long is taken, and the count stays at
    // 2.
    EXPECT_FALSE(list.add(1, u"", ABIF_NO_PASSWORD));
    EXPECT_FALSE(list.add(1, std::u16string(ABIF_TEXT_BUFFER_CHARS, u'1'), ABIF_NO_PASSWORD));
    ASSERT_EQ(2, list.count());

    const auto* block = reinterpret_cast<const unsigned char*>(list.records());
    // The block is copied to other memory, which shows that the offsets do not depend on where it
    // lies.
    const std::vector<unsigned char> moved(block, block + list.blockBytes());
    const char16_t* expected[] = {u"10.0.0.1", u"[fe80::1]"};
    for (int i = 0; i < 2; ++i) {
        AbifDestination record{};
        // memcpy from the byte vector avoids reading a record at an address not aligned for it.
        std::memcpy(&record, moved.data() + i * sizeof(AbifDestination), sizeof(record));
        EXPECT_EQ(1u, record.kind);
        // Before any write, each record holds kind 1 and ABIF_E_FAILED as its result.
        EXPECT_EQ(uint32_t(ABIF_E_FAILED), record.result);
        std::u16string text;
        // addressOffset counts from the record's own start. Record i begins at i *
        // sizeof(AbifDestination), and the text is read two bytes at a time up to a zero unit.
        for (size_t at = size_t(i) * sizeof(AbifDestination) + size_t(record.addressOffset);; at += 2) {
            char16_t c = 0;
            std::memcpy(&c, moved.data() + at, 2);
            if (c == 0)
                break;
            text.push_back(c);
        }
        EXPECT_EQ(std::u16string(expected[i]), text);
    }
    // Row index and password are kept as passed to add.
    EXPECT_EQ(7u, list.at(0).rowIndex);
    EXPECT_EQ(ABIF_NO_PASSWORD, list.at(0).password);
    EXPECT_EQ(1234, list.at(1).password);
}
} // namespace

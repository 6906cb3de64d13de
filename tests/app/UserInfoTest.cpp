/*
 * Tests CUserInfo's per-user settings inside a SettingsSandbox. It covers the defaults when
 * nothing is stored, the stored format of each value, the fallbacks to the machine-wide device
 * group, and how out-of-range or malformed stored values read back. The helpers write raw values
 * straight through openUserSettings and openMachineSettings, so tests can plant values the setters
 * would refuse and inspect exactly what a setter wrote.
 */
#include "app/UserInfo.h"
#include "app/SettingsLocation.h"
#include "support/SettingsSandbox.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <ostream>

namespace
{
class UserInfoTest : public ::testing::Test
{
protected:
    // Every test depends on the sandbox, so one that failed to set up stops the test before any
    // setting is touched.
    void SetUp() override { ASSERT_TRUE(sandbox.isValid()); }

    // Plants a raw value, bypassing the checks that CUserInfo's setters apply.
    static void setUser(const char* name, const QVariant& value)
    {
        auto settings = openUserSettings();
        settings->setValue(QLatin1String(name), value);
    }

    static void setMachine(const char* name, const QVariant& value)
    {
        auto settings = openMachineSettings();
        // Machine-wide values sit under the device group, not at the top level.
        settings->setValue(machineDeviceGroup() + QLatin1Char('/') + QLatin1String(name), value);
    }

    static QVariant userValue(const char* name) { return openUserSettings()->value(QLatin1String(name)); }

    SettingsSandbox sandbox;
    CUserInfo info;
};

TEST_F(UserInfoTest, DefaultsWhenNothingIsStored)
{
    // -1 means no destination type was saved.
    EXPECT_EQ(info.GetDestType(), -1);
    EXPECT_EQ(info.GetDeviceUri(), QString());
    EXPECT_EQ(info.GetConTypeSave(), 1);
    EXPECT_EQ(info.GetCommunityName(), QStringLiteral("kvorna"));
    EXPECT_EQ(info.GetDiscoveryTimeOut(), 4);
    EXPECT_EQ(info.GetSubnet(), QString());
    EXPECT_EQ(info.GetConfig(), ConfigRecord());
    EXPECT_EQ(info.GetLastFileName(), QString());
    EXPECT_TRUE(info.GetColumnData().isEmpty());
    EXPECT_EQ(info.GetDebugFlag(), 0);
    EXPECT_EQ(info.internationalPrefix(), QStringLiteral("00"));
}

TEST_F(UserInfoTest, ValuesGoUnderTheProgramsUserKey)
{
    ASSERT_TRUE(info.SetDestType(1));
    ASSERT_TRUE(info.SetSubnet(QStringLiteral("192.168.1.0")));
    // The values land in a per-application settings file below the sandbox's user folder.
    const QString file =
        QDir(sandbox.userFolder()).filePath(QStringLiteral("Pelmora/Quillon518/Address Book Editor.conf"));
    EXPECT_TRUE(QFileInfo::exists(file)) << file.toStdString();
    EXPECT_EQ(userValue("DestType").toInt(), 1);
    EXPECT_EQ(userValue("Subnet").toString(), QStringLiteral("192.168.1.0"));
}

TEST_F(UserInfoTest, SettersRoundTrip)
{
    ASSERT_TRUE(info.SetDestType(2));
    ASSERT_TRUE(info.SetDeviceUri(QStringLiteral("[fe80::1]")));
    ASSERT_TRUE(info.SetCommunityName(QStringLiteral("private")));
    ASSERT_TRUE(info.SetDiscoveryTimeOut(60));
    ASSERT_TRUE(info.SetSubnet(QStringLiteral("10.0.0.255")));
    // Column data is opaque bytes, including a zero byte, and must come back unchanged.
    ASSERT_TRUE(info.SetColumnData(QByteArray("\x01\x00\x02", 3)));
    EXPECT_EQ(info.GetDestType(), 2);
    EXPECT_EQ(info.GetDeviceUri(), QStringLiteral("[fe80::1]"));
    EXPECT_EQ(info.GetCommunityName(), QStringLiteral("private"));
    EXPECT_EQ(info.GetDiscoveryTimeOut(), 60);
    EXPECT_EQ(info.GetSubnet(), QStringLiteral("10.0.0.255"));
    EXPECT_EQ(info.GetColumnData(), QByteArray("\x01\x00\x02", 3));
}

TEST_F(UserInfoTest, ConTypeSaveIsStoredAsZeroOrOne)
{
    // Any non-zero value is stored as 1.
    ASSERT_TRUE(info.SetConTypeSave(5));
    EXPECT_EQ(userValue("ConTypeSave").toInt(), 1);
    ASSERT_TRUE(info.SetConTypeSave(0));
    EXPECT_EQ(info.GetConTypeSave(), 0);
}

TEST_F(UserInfoTest, DestTypeFallsBackToTheMachineWideValue)
{
    // The machine-wide value applies only while no usable user value exists: 0 counts as usable,
    // while -1 and non-numeric text do not.
    setMachine("DestType", 1);
    EXPECT_EQ(info.GetDestType(), 1);
    setUser("DestType", 0);
    EXPECT_EQ(info.GetDestType(), 0);
    // A stored -1 says "none saved", like a missing value.
    setUser("DestType", -1);
    EXPECT_EQ(info.GetDestType(), 1);
    setUser("DestType", QStringLiteral("garbage"));
    EXPECT_EQ(info.GetDestType(), 1);
}

struct DeviceUriCase
{
    const char* name;
    const char* stored;
    bool machineWide;
    const char* expected;
};

// A case by its name in test output.
void PrintTo(const DeviceUriCase& testCase, std::ostream* out)
{
    *out << testCase.name;
}

class DeviceUriTest : public UserInfoTest, public ::testing::WithParamInterface<DeviceUriCase>
{};

TEST_P(DeviceUriTest, ReadsTheAddress)
{
    const DeviceUriCase& c = GetParam();
    if (c.machineWide)
        setMachine("DeviceURI", QString::fromUtf8(c.stored));
    else
        setUser("DeviceURI", QString::fromUtf8(c.stored));
    EXPECT_EQ(info.GetDeviceUri(), QString::fromUtf8(c.expected));
}

const DeviceUriCase kDeviceUriCases[] = {
    {"PrefixAddressAndPort", "http://192.168.1.20:80", false, "192.168.1.20"},
    {"PrefixAndAddress", "http://192.168.1.20", false, "192.168.1.20"},
    {"AddressAlone", "192.168.1.20", false, "192.168.1.20"},
    {"PrefixIsCaseSensitive", "HTTP://192.168.1.20:80", false, "HTTP://192.168.1.20:80"},
    {"BracketedIpv6KeepsItsColons", "http://[fe80::1]:8080", false, "[fe80::1]"},
    {"BracketedIpv6WithoutPort", "http://[fe80::1]", false, "[fe80::1]"},
    {"EmptyUserValueWins", "", false, ""},
    {"MachineWidePrefixAddressAndPort", "http://192.168.1.20:80", true, "http://192.168.1.20:80"},
    {"MachineWidePrefixAndAddress", "http://192.168.1.20", true, "http://192.168.1.20"},
    {"MachineWideAddressAlone", "192.168.1.20", true, "192.168.1.20"},
};

INSTANTIATE_TEST_SUITE_P(Cases, DeviceUriTest, ::testing::ValuesIn(kDeviceUriCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UserInfoTest, UserDeviceUriHidesTheMachineWideOne)
{
    setMachine("DeviceURI", QStringLiteral("10.0.0.1"));
    EXPECT_EQ(info.GetDeviceUri(), QStringLiteral("10.0.0.1"));
    // An empty user value still hides the machine-wide address.
    setUser("DeviceURI", QString());
    EXPECT_EQ(info.GetDeviceUri(), QString());
}

TEST_F(UserInfoTest, DiscoveryTimeOutOutsideOneToSixtyReadsAsFour)
{
    const struct
    {
        QVariant stored;
        int expected;
    } cases[] = {{0, 4}, {90, 4}, {-1, 4}, {61, 4}, {1, 1}, {60, 60}, {QStringLiteral("abc"), 4}};
    for (const auto& c : cases) {
        setUser("DiscoveryTimeOut", c.stored);
        EXPECT_EQ(info.GetDiscoveryTimeOut(), c.expected) << c.stored.toString().toStdString();
    }
}

// The prefix reaches the device's dialling: only one to four digits are stored or read.
TEST_F(UserInfoTest, InternationalPrefixIsOneToFourDigits)
{
    ASSERT_TRUE(info.setInternationalPrefix(QStringLiteral("0011")));
    EXPECT_EQ(userValue("InternationalPrefix").toString(), QStringLiteral("0011"));
    // Refused values are empty, five digits, a sign, a space, and Arabic-Indic digits that are not
    // ASCII; each refusal leaves the stored 0011 in place.
    for (const QString& refused : {QString(), QStringLiteral("00000"), QStringLiteral("+1"),
                                   QStringLiteral("0 0"), QStringLiteral("\u0661\u0662")}) {
        EXPECT_FALSE(info.setInternationalPrefix(refused)) << refused.toStdString();
        EXPECT_EQ(info.internationalPrefix(), QStringLiteral("0011"));
    }
    const struct
    {
        QVariant stored;
        const char* expected;
    } cases[] = {{QStringLiteral("011"), "011"},  {QStringLiteral("9"), "9"},    {QStringLiteral(""), "00"},
                 {QStringLiteral("12345"), "00"}, {QStringLiteral("0x1"), "00"}, {QStringLiteral("+"), "00"}};
    for (const auto& c : cases) {
        setUser("InternationalPrefix", c.stored);
        EXPECT_EQ(info.internationalPrefix(), QLatin1String(c.expected)) << c.stored.toString().toStdString();
    }
}

TEST_F(UserInfoTest, ConfigIsSixteenLittleEndianBytes)
{
    ConfigRecord config;
    config.deviceAccess = 0;
    config.searchMode = 1;
    config.speedDialMode = 2;
    // Each field is written as a four-byte little-endian integer in declaration order, so flags
    // 0x01020304 appears as 04 03 02 01.
    config.flags = 0x01020304;
    ASSERT_TRUE(info.SetConfig(config));
    EXPECT_EQ(userValue("Config").toByteArray(), QByteArray::fromHex("00000000"
                                                                     "01000000"
                                                                     "02000000"
                                                                     "04030201"));
    EXPECT_EQ(info.GetConfig(), config);
}

TEST_F(UserInfoTest, ConfigOfAnotherSizeCountsAsAbsent)
{
    // Only exactly 16 bytes are read; any other size gives a default record.
    for (int size : {0, 4, 15, 17, 32}) {
        setUser("Config", QByteArray(size, '\x02'));
        EXPECT_EQ(info.GetConfig(), ConfigRecord()) << size;
    }
}

TEST_F(UserInfoTest, LastFileNameIsUtf16WithTerminator)
{
    const QString path = QStringLiteral("/home/jürgen/文档/default.abd");
    ASSERT_TRUE(info.SetLastFileName(path));
    const QByteArray stored = userValue("LastFileName").toByteArray();
    // Two bytes per UTF-16 unit plus two for the terminator; QString::size counts units, so each
    // CJK character here counts as one.
    EXPECT_EQ(stored.size(), (path.size() + 1) * 2);
    EXPECT_EQ(stored.right(2), QByteArray(2, '\0'));
    // Little-endian order: the low byte of each unit comes first, then a zero.
    EXPECT_EQ(stored.left(4), QByteArray("/\0h\0", 4));
    EXPECT_EQ(info.GetLastFileName(), path);
}

TEST_F(UserInfoTest, LastFileNameStopsAtTheTerminatorAndIgnoresAnOddByte)
{
    // Reading stops at the first zero unit, so the c after it is ignored.
    setUser("LastFileName", QByteArray("a\0b\0\0\0c\0", 8));
    EXPECT_EQ(info.GetLastFileName(), QStringLiteral("ab"));
    // Three bytes hold one whole unit; the odd byte left over is dropped.
    setUser("LastFileName", QByteArray("a\0b", 3));
    EXPECT_EQ(info.GetLastFileName(), QStringLiteral("a"));
}

TEST_F(UserInfoTest, DebugFlagIsRead)
{
    setUser("DebugFlag", 1);
    EXPECT_EQ(info.GetDebugFlag(), 1);
}
} // namespace

#include "discovery/PswApi.h"
#include "support/FailingAllocations.h"
#include "support/Simulators.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <set>
#include <string>
#include <vector>

namespace
{
// A find told how many answers to expect returns when they are in; the ceiling only ends a find
// that fails to get them.
constexpr std::int32_t kAnswerCeilingMs = 30000;
// The ceiling for the single-device queries made through PSWInitDeviceEx.
constexpr std::int32_t kQueryCeilingSeconds = 30;
// How long a find listens where no answer should come: an answer later than that could only let
// such a check pass wrongly, never fail it.
constexpr std::int32_t kSilenceMs = 1000;
// Every device counted as found must report this model and the description below.
const std::string kModel = "Pelmora Quillon518";
const std::string kDescription = "Pelmora Quillon518 multifunction printer";
// 200 two-byte characters: longer than any buffer of the interface.
const QString kLongName = QString(200, QChar(0x00E9));

// Every field is value-initialised, then port, resends and maxAnswers are set to -1; tests that
// want their own port or answer limit overwrite these fields.
PswSearchOptions defaultOptions()
{
    PswSearchOptions options{};
    options.port = options.resends = options.maxAnswers = -1;
    return options;
}

// One row of the walk, copied out of the library's fixed-size text buffers.
struct Answer
{
    std::string address;
    std::string model;
    std::string description;
};

class DiscoveryLibraryTest : public ::testing::Test
{
protected:
    // The fleet is shared by every test; if it fails to start, started stays false and each SetUp
    // fails at its first assertion instead of running against nothing.
    static void SetUpTestSuite()
    {
        QList<SimulatedDevice> devices = SimulatorFleet::loopbackDevices(4);
        devices[1].name = kLongName;
        devices[2].model = QStringLiteral("Other Printer 9000");
        devices[3].community = QStringLiteral("secret");
        fleet = new SimulatorFleet;
        QString error;
        started = fleet->start(devices, &error);
        ASSERT_TRUE(started) << error.toStdString();
    }

    static void TearDownTestSuite()
    {
        delete fleet;
        fleet = nullptr;
    }

    void SetUp() override
    {
        ASSERT_TRUE(started);
        // Each test gets a fresh session set to the fleet's SNMP port, so finds that give no port
        // of their own reach the simulators.
        ASSERT_EQ(PSWInit(&session), kPswOk);
        ASSERT_NE(session, 0u);
        ASSERT_EQ(command(PSW_CMD_SET_PORT, std::to_string(fleet->snmpPort())), kPswOk);
    }

    void TearDown() override { PSWUnInit(session); }

    std::int32_t command(const char* name, const std::string& value)
    {
        // The seed makes an out-parameter left unwritten show up as a mismatch with the returned
        // code.
        std::int32_t result = 12345;
        const std::int32_t returned = PSWCommandString(session, name, value.c_str(), &result);
        EXPECT_EQ(result, returned);
        return returned;
    }

    // A find that ends with the expected number of answers, or after the silence when none is
    // expected.
    std::int32_t find(const char* address, std::int32_t kind, std::int32_t expected, std::int32_t* count)
    {
        PswSearchOptions options = defaultOptions();
        // With an expected count the find may stop once that many answers arrive, within
        // kAnswerCeilingMs; with 0 it listens for kSilenceMs. For example, expected 2 sets
        // maxAnswers to 2 with the 30000 ms ceiling.
        if (expected > 0) {
            options.maxAnswers = expected;
        }
        return PSWFindDeviceSNMPEx(session, address, kPswIpVersion4, kind, options,
                                   expected > 0 ? kAnswerCeilingMs : kSilenceMs, 0, count);
    }

    std::vector<Answer> walk()
    {
        std::vector<Answer> answers;
        char address[kPswDeviceTextSize], model[kPswDeviceTextSize], description[kPswDeviceTextSize],
            reserved[kPswDeviceTextSize];
        // Rows are read until the library stops returning kPswOk; the final, unsuccessful call
        // must leave address and model empty, as checked after the loop.
        while (PSWGetDeviceNext(session, address, model, description, reserved) == kPswOk) {
            answers.push_back({address, model, description});
        }
        EXPECT_STREQ(address, "");
        EXPECT_STREQ(model, "");
        return answers;
    }

    std::string option(const char* name, std::int32_t expected = kPswOk)
    {
        // The value is returned even when the call fails, because tests expect it to be empty
        // then.
        char value[kPswOptionTextSize];
        EXPECT_EQ(PSWGetOptionValueString(session, name, 0, value), expected) << name;
        return value;
    }

    // Shared by the whole suite, while session belongs to one test.
    static SimulatorFleet* fleet;
    static bool started;
    std::uint32_t session = 0;
};

SimulatorFleet* DiscoveryLibraryTest::fleet = nullptr;
bool DiscoveryLibraryTest::started = false;

TEST_F(DiscoveryLibraryTest, SweepKeepsEachQuillonThatKnowsTheCommunityOnceInBothKinds)
{
    // Both SNMP kinds must give the same result from one sweep starting at 127.0.0.0.
    for (const std::int32_t kind : {kPswKindSnmpV1, kPswKindSnmpV2c}) {
        std::int32_t count = -1;
        ASSERT_EQ(find("127.0.0.0", kind, 2, &count), kPswOk) << kind;
        EXPECT_EQ(count, 2) << kind;
        std::set<std::string> addresses;
        for (const Answer& answer : walk()) {
            addresses.insert(answer.address);
            EXPECT_EQ(answer.model, kModel);
            EXPECT_EQ(answer.description, kDescription);
        }
        // A count of 2 together with two distinct addresses shows that no device was reported
        // twice.
        EXPECT_EQ(addresses, (std::set<std::string>{"127.0.0.2", "127.0.0.3"})) << kind;

        // The walk starts again after a reset.
        ASSERT_EQ(PSWFindResetPosition(session), kPswOk);
        EXPECT_EQ(walk().size(), 2u);
    }
}

TEST_F(DiscoveryLibraryTest, SingleTargetIsAskedAloneAndMustBeAQuillon)
{
    struct Case
    {
        const char* target;
        std::vector<std::string> found;
    };
    const Case cases[] = {
        {"127.0.0.3", {"127.0.0.3"}},
        {"127.000.0.003", {"127.0.0.3"}}, // leading zeros are decimal, as the program's check allows
        {"127.0.0.4", {}},                // another model
        {"127.0.0.5", {}},                // another community
        {"127.0.0.9", {}},                // nobody there
    };
    for (const Case& test : cases) {
        std::int32_t count = -1;
        // The expected count equals the number of addresses found, so the empty cases listen for
        // kSilenceMs and must succeed with a count of 0.
        ASSERT_EQ(find(test.target, kPswKindSnmpV2c, static_cast<std::int32_t>(test.found.size()), &count),
                  kPswOk)
            << test.target;
        std::vector<std::string> addresses;
        for (const Answer& answer : walk()) {
            addresses.push_back(answer.address);
        }
        EXPECT_EQ(addresses, test.found) << test.target;
        EXPECT_EQ(count, static_cast<std::int32_t>(test.found.size())) << test.target;
    }
}

TEST_F(DiscoveryLibraryTest, CommunityAndPortChooseWhoAnswers)
{
    ASSERT_EQ(command(PSW_CMD_SET_COMMUNITY_FIND, "secret"), kPswOk);
    std::int32_t count = -1;
    ASSERT_EQ(find("127.0.0.0", kPswKindSnmpV1, 1, &count), kPswOk);
    ASSERT_EQ(count, 1);
    EXPECT_EQ(walk().at(0).address, "127.0.0.5");

    // The option block's port wins over the session's; nobody listens on the standard port here.
    ASSERT_EQ(command(PSW_CMD_SET_PORT, "161"), kPswOk);
    PswSearchOptions options = defaultOptions();
    options.port = fleet->snmpPort();
    options.maxAnswers = 1;
    ASSERT_EQ(PSWFindDeviceSNMPEx(session, "127.0.0.5", kPswIpVersion4, kPswKindSnmpV1, options,
                                  kAnswerCeilingMs, 0, &count),
              kPswOk);
    EXPECT_EQ(count, 1);
}

TEST_F(DiscoveryLibraryTest, InitDeviceReadsTheValuesCutToTheBufferOnACharacterBoundary)
{
    ASSERT_EQ(PSWInitDeviceEx(session, "127.0.0.3", kPswIpVersion4, kPswKindSnmpV2c, defaultOptions(),
                              kQueryCeilingSeconds, 0),
              kPswOk);
    ASSERT_EQ(PSWRefreshOptions(session), kPswOk);
    // The name is 200 two-byte characters, 400 bytes in all; 129 whole characters take 258 bytes.
    const std::string name = option(PSW_OPTION_SYS_NAME);
    // 259 bytes would split a character: the cut keeps 129 whole ones.
    EXPECT_EQ(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())), kLongName.left(129));
    // The location is read even with its option name in unusual case, while SysContact is refused
    // and leaves the value empty.
    EXPECT_EQ(option("sysLOCATION"), "Floor 2");
    EXPECT_EQ(option(PSW_OPTION_MODEL), kModel);
    EXPECT_EQ(option(PSW_OPTION_SYS_DESCR), kDescription);
    EXPECT_EQ(option("SysContact", kPswInvalidArgument), "");

    // v1 and the device's other community.
    ASSERT_EQ(command(PSW_CMD_SET_COMMUNITY_GET_OPTION, "secret"), kPswOk);
    // The fourth device answers only v1 requests made with its own community.
    ASSERT_EQ(PSWInitDeviceEx(session, "127.0.0.5", kPswIpVersion4, kPswKindSnmpV1, defaultOptions(),
                              kQueryCeilingSeconds, 0),
              kPswOk);
    EXPECT_EQ(option(PSW_OPTION_SYS_NAME), "Quillon 4");
}

TEST_F(DiscoveryLibraryTest, SilentDeviceLeavesNoValues)
{
    EXPECT_EQ(PSWInitDeviceEx(session, "127.0.0.9", kPswIpVersion4, kPswKindSnmpV1, defaultOptions(), 1, 0),
              kPswNoAnswer);
    EXPECT_EQ(PSWRefreshOptions(session), kPswNoAnswer);
    EXPECT_EQ(option(PSW_OPTION_SYS_NAME, kPswNoAnswer), "");
}

TEST_F(DiscoveryLibraryTest, CancelFromAnotherThreadEndsAWaitingFindAndEveryLaterOne)
{
    // The find runs on another thread with a 600000 ms ceiling and no answer limit, so only the
    // cancel can end it within the 30-second wait; a cancel that lands before it starts must end
    // it too.
    auto running = std::async(std::launch::async, [this] {
        std::int32_t count = -1;
        return PSWFindDeviceSNMPEx(session, "127.0.0.0", kPswIpVersion4, kPswKindSnmpV1, defaultOptions(),
                                   600000, 0, &count);
    });
    EXPECT_EQ(command(PSW_CMD_CANCEL, ""), kPswOk);
    ASSERT_EQ(running.wait_for(std::chrono::seconds(30)), std::future_status::ready);
    EXPECT_EQ(running.get(), kPswCancelled);

    std::int32_t count = -1;
    // The cancel persists on the session: a later find returns kPswCancelled with a count of 0,
    // and a query is refused the same way.
    EXPECT_EQ(find("127.0.0.2", kPswKindSnmpV1, 1, &count), kPswCancelled);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(PSWInitDeviceEx(session, "127.0.0.2", kPswIpVersion4, kPswKindSnmpV1, defaultOptions(), 1, 0),
              kPswCancelled);
}

TEST_F(DiscoveryLibraryTest, BadCallsAreRefusedWithTheirResult)
{
    std::int32_t count = -1;
    const PswSearchOptions options = defaultOptions();
    // Each of these calls differs from a valid one in a single argument: the version, the kind, a
    // negative ceiling, a null count, or a v4 address given with the IPv6 version.
    EXPECT_EQ(PSWFindDeviceSNMPEx(session, "127.0.0.2", 2, kPswKindSnmpV1, options, 100, 0, &count),
              kPswInvalidArgument);
    EXPECT_EQ(PSWFindDeviceSNMPEx(session, "127.0.0.2", kPswIpVersion4, 1, options, 100, 0, &count),
              kPswInvalidArgument);
    EXPECT_EQ(
        PSWFindDeviceSNMPEx(session, "127.0.0.2", kPswIpVersion4, kPswKindSnmpV1, options, -1, 0, &count),
        kPswInvalidArgument);
    EXPECT_EQ(
        PSWFindDeviceSNMPEx(session, "127.0.0.2", kPswIpVersion4, kPswKindSnmpV1, options, 100, 0, nullptr),
        kPswInvalidArgument);
    // The address must be a full dotted IPv4 address; ranges out of bounds, three parts, an IPv6
    // form and host names are all refused.
    for (const char* address : {"300.1.1.1", "1.2.3", "::1", "printer.local"}) {
        EXPECT_EQ(find(address, kPswKindSnmpV1, 0, &count), kPswInvalidArgument) << address;
    }
    EXPECT_EQ(
        PSWFindDeviceSNMPEx(session, "127.0.0.2", kPswIpVersion6, kPswKindSnmpV1, options, 100, 0, &count),
        kPswInvalidArgument);
    EXPECT_EQ(PSWGetDeviceNext(session, nullptr, nullptr, nullptr, nullptr), kPswInvalidArgument);

    // Ports 161 and the fleet's port are accepted elsewhere, whereas 0, 65536, non-digits, empty
    // and negative text are refused.
    for (const char* port : {"0", "65536", "16a", "", "-5"}) {
        EXPECT_EQ(command(PSW_CMD_SET_PORT, port), kPswInvalidArgument) << port;
    }
    // 255 characters is accepted as a community and 256 is refused.
    EXPECT_EQ(command(PSW_CMD_SET_COMMUNITY_FIND, std::string(256, 'c')), kPswInvalidArgument);
    EXPECT_EQ(command(PSW_CMD_SET_COMMUNITY_FIND, std::string(255, 'c')), kPswOk);
    EXPECT_EQ(command("CmdFormatDisk", "now"), kPswUnknownCommand);

    // A second session gets its own handle, and once it is closed every call on that handle,
    // including a second PSWUnInit, answers kPswInvalidSession and writes it to the result too.
    std::uint32_t other = 0;
    ASSERT_EQ(PSWInit(&other), kPswOk);
    EXPECT_NE(other, session);
    EXPECT_EQ(PSWUnInit(other), kPswOk);
    EXPECT_EQ(PSWUnInit(other), kPswInvalidSession);
    EXPECT_EQ(PSWFindResetPosition(other), kPswInvalidSession);
    std::int32_t result = 0;
    EXPECT_EQ(PSWCommandString(other, PSW_CMD_CANCEL, "", &result), kPswInvalidSession);
    EXPECT_EQ(result, kPswInvalidSession);
    EXPECT_EQ(PSWInit(nullptr), kPswInvalidArgument);
}

TEST_F(DiscoveryLibraryTest, MemoryRunningOutInsideACallIsAnsweredWithAResult)
{
    // Longer than a string keeps without allocating.
    const std::string community(64, 'c');
    std::uint32_t other = 0;
    std::int32_t initResult = 0, commandResult = 0, commandOut = 0, findResult = 0, count = -1;
    {
        // Nothing in here may allocate but the calls under test.
        const FailingAllocations outOfMemory;
        // The three calls must each fail with kPswInternalError instead of crashing, and the
        // command must also write that code to its out-parameter.
        initResult = PSWInit(&other);
        commandResult = PSWCommandString(session, PSW_CMD_SET_COMMUNITY_FIND, community.c_str(), &commandOut);
        findResult = find("127.0.0.2", kPswKindSnmpV1, 1, &count);
    }
    EXPECT_EQ(initResult, kPswInternalError);
    EXPECT_EQ(commandResult, kPswInternalError);
    EXPECT_EQ(commandOut, kPswInternalError);
    EXPECT_EQ(findResult, kPswInternalError);

    // The session is whole afterwards.
    ASSERT_EQ(find("127.0.0.2", kPswKindSnmpV1, 1, &count), kPswOk);
    EXPECT_EQ(count, 1);
}
} // namespace

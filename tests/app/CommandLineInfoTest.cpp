/*
 * Checks how CABECommandLineInfo turns a list of parameters into a connection type, an address and
 * a file to open. One parameterised test runs over a table of cases, and each case is named in
 * test output through PrintTo and the instantiation's name generator. The shell command is
 * expected to be FileOpen exactly when a file name results, and FileNew otherwise. A last test
 * calls ParseParameter directly to show that its second argument decides whether a word counts as
 * a switch.
 */
#include "app/CommandLineInfo.h"

#include <gtest/gtest.h>

#include <ostream>

namespace
{
struct CommandLineCase
{
    const char* name;
    QStringList parameters;
    ConnectionType connectionType;
    QString address;
    QString fileName;
};

// A case by its name in test output.
void PrintTo(const CommandLineCase& testCase, std::ostream* out)
{
    *out << testCase.name;
}

class CommandLineInfoTest : public ::testing::TestWithParam<CommandLineCase>
{};

TEST_P(CommandLineInfoTest, ParsesSwitchesAddressAndFile)
{
    const CommandLineCase& c = GetParam();
    CABECommandLineInfo info;
    info.parseCommandLine(c.parameters);
    EXPECT_EQ(info.connectionType, c.connectionType);
    EXPECT_EQ(info.address, c.address);
    EXPECT_EQ(info.m_fileName, c.fileName);
    EXPECT_EQ(info.m_shellCommand,
              c.fileName.isEmpty() ? CABECommandLineInfo::FileNew : CABECommandLineInfo::FileOpen);
}

// Short helper that keeps the case table readable by converting each UTF-8 literal to a QString.
QString s(const char* text)
{
    return QString::fromUtf8(text);
}

const CommandLineCase kCases[] = {
    {"NoParameters", {}, ConnectionType::None, {}, {}},
    {"NetworkWithAddress", {s("/NET"), s("192.168.0.20")}, ConnectionType::Network, s("192.168.0.20"), {}},
    {"NetworkAfterDash", {s("-NET"), s("10.0.0.7")}, ConnectionType::Network, s("10.0.0.7"), {}},
    {"Usb", {s("/USB")}, ConnectionType::Usb, {}, {}},
    {"NetworkAloneHasEmptyAddress", {s("/NET")}, ConnectionType::Network, {}, {}},
    // Lower case is an ordinary switch, so the address becomes a file to open.
    {"LowerCaseIsNoSwitch", {s("/net"), s("192.168.0.20")}, ConnectionType::None, {}, s("192.168.0.20")},
    {"UsbWithoutSlashIsAFile", {s("USB")}, ConnectionType::None, {}, s("USB")},
    {"LastSwitchDecidesUsb",
     {s("/NET"), s("192.168.0.20"), s("/USB")},
     ConnectionType::Usb,
     s("192.168.0.20"),
     {}},
    {"LastSwitchDecidesNetwork",
     {s("/USB"), s("/NET"), s("192.168.0.20")},
     ConnectionType::Network,
     s("192.168.0.20"),
     {}},
    {"OnlyTheFirstAddressCounts",
     {s("/NET"), s("fe80::1"), s("/NET"), s("10.0.0.1")},
     ConnectionType::Network,
     s("fe80::1"),
     {}},
    {"PlainParameterOpensFile", {s("book.abd")}, ConnectionType::None, {}, s("book.abd")},
    {"FileBesideNetworkSwitch",
     {s("/NET"), s("192.168.0.20"), s("book.abd")},
     ConnectionType::Network,
     s("192.168.0.20"),
     s("book.abd")},
    {"FileBesideUsbSwitch", {s("/USB"), s("book.abd")}, ConnectionType::Usb, {}, s("book.abd")},
    {"FirstFileWins", {s("one.abd"), s("two.abd")}, ConnectionType::None, {}, s("one.abd")},
    {"AbsolutePathIsAFile", {s("/home/user/book.abd")}, ConnectionType::None, {}, s("/home/user/book.abd")},
    {"UnknownSwitchIgnored", {s("/X"), s("-request-close")}, ConnectionType::None, {}, {}},
};

// The generator uses each case's name as the test name, so names in the table must be unique and
// valid test identifiers.
INSTANTIATE_TEST_SUITE_P(Cases, CommandLineInfoTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// With false as the second argument, "NET" is treated as text, so it becomes the file name and no
// connection type is set.
TEST(CommandLineInfoParameterTest, FlagArgumentTellsSwitchFromText)
{
    CABECommandLineInfo info;
    info.ParseParameter(QStringLiteral("NET"), false, true);
    EXPECT_EQ(info.connectionType, ConnectionType::None);
    EXPECT_EQ(info.m_fileName, QStringLiteral("NET"));
}
} // namespace

#include "app/CommandLineInfo.h"

#include <gtest/gtest.h>

namespace
{
struct CommandLineCase
{
    const char* name;
    QStringList parameters;
    int connectionType;
    QString address;
    QString fileName;
};

class CommandLineInfoTest : public ::testing::TestWithParam<CommandLineCase>
{};

TEST_P(CommandLineInfoTest, ParsesSwitchesAddressAndFile)
{
    const CommandLineCase& c = GetParam();
    CABECommandLineInfo info;
    info.ParseCommandLine(c.parameters);
    EXPECT_EQ(info.connectionType, c.connectionType);
    EXPECT_EQ(info.address, c.address);
    EXPECT_EQ(info.fileName, c.fileName);
    EXPECT_EQ(info.shellCommand,
              c.fileName.isEmpty() ? CABECommandLineInfo::FileNew : CABECommandLineInfo::FileOpen);
}

QString s(const char* text)
{
    return QString::fromUtf8(text);
}

const CommandLineCase kCases[] = {
    {"NoParameters", {}, -1, {}, {}},
    {"NetworkWithAddress", {s("/NET"), s("192.168.0.20")}, 1, s("192.168.0.20"), {}},
    {"NetworkAfterDash", {s("-NET"), s("10.0.0.7")}, 1, s("10.0.0.7"), {}},
    {"Usb", {s("/USB")}, 0, {}, {}},
    {"NetworkAloneHasEmptyAddress", {s("/NET")}, 1, {}, {}},
    // Lower case is an ordinary switch, so the address becomes a file to open.
    {"LowerCaseIsNoSwitch", {s("/net"), s("192.168.0.20")}, -1, {}, s("192.168.0.20")},
    {"UsbWithoutSlashIsAFile", {s("USB")}, -1, {}, s("USB")},
    {"LastSwitchDecidesUsb", {s("/NET"), s("192.168.0.20"), s("/USB")}, 0, s("192.168.0.20"), {}},
    {"LastSwitchDecidesNetwork", {s("/USB"), s("/NET"), s("192.168.0.20")}, 1, s("192.168.0.20"), {}},
    {"OnlyTheFirstAddressCounts", {s("/NET"), s("fe80::1"), s("/NET"), s("10.0.0.1")}, 1, s("fe80::1"), {}},
    {"PlainParameterOpensFile", {s("book.abd")}, -1, {}, s("book.abd")},
    {"FileBesideNetworkSwitch",
     {s("/NET"), s("192.168.0.20"), s("book.abd")},
     1,
     s("192.168.0.20"),
     s("book.abd")},
    {"FileBesideUsbSwitch", {s("/USB"), s("book.abd")}, 0, {}, s("book.abd")},
    {"FirstFileWins", {s("one.abd"), s("two.abd")}, -1, {}, s("one.abd")},
    {"AbsolutePathIsAFile", {s("/home/user/book.abd")}, -1, {}, s("/home/user/book.abd")},
    {"UnknownSwitchIgnored", {s("/X"), s("-request-close")}, -1, {}, {}},
};

INSTANTIATE_TEST_SUITE_P(Cases, CommandLineInfoTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CommandLineInfoParameterTest, FlagArgumentTellsSwitchFromText)
{
    CABECommandLineInfo info;
    info.ParseParameter(QStringLiteral("NET"), false, true);
    EXPECT_EQ(info.connectionType, -1);
    EXPECT_EQ(info.fileName, QStringLiteral("NET"));
}
} // namespace

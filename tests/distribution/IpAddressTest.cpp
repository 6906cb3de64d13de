/*
 * Runs IsValidIpAddress over tables of IPv4 and IPv6 text and checks two things: the validity it
 * returns, and the flag it writes back through its bool pointer. Each AddressCase becomes one
 * parameterized test. caseName names that test after its address text, so a failure points at the
 * input, and PrintTo shows the raw text in failure output. Before each call the flag is set to the
 * opposite of the expected value, so a case passes only if the function really writes it.
 */
#include "distribution/IpAddress.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace
{
struct AddressCase
{
    // UTF-8 text that goes through QString::fromUtf8, so a multi-byte character reaches the check
    // as a single non-ASCII character rather than as loose bytes.
    const char* text;
    bool valid;
    // The expected flag after the call. In these tables every invalid text except the empty one
    // expects true, and the empty text expects false.
    bool ipv6;
};

void PrintTo(const AddressCase& test, std::ostream* out)
{
    *out << '"' << test.text << '"';
}

// A case's name: its address, separators as "_" and the other characters named.
std::string caseName(const ::testing::TestParamInfo<AddressCase>& info)
{
    std::string name;
    for (const char character : std::string(info.param.text)) {
        // The cast keeps bytes above 127 from reaching std::isalnum as negative values. Such bytes
        // are not alphanumeric in the C locale, so each one adds an X. Example: "fe80::1%4"
        // becomes "fe80__1Zone4".
        if (std::isalnum(static_cast<unsigned char>(character)))
            name += character;
        else if (character == '.' || character == ':')
            name += '_';
        else if (character == ' ')
            name += "Space";
        else if (character == '+')
            name += "Plus";
        else if (character == '%')
            name += "Zone";
        else if (character == '[' || character == ']')
            name += "Bracket";
        else
            name += "X";
    }
    // gtest rejects an empty parameter name, so the empty address is given the name Empty.
    return name.empty() ? "Empty" : name;
}

class IpAddressTest : public ::testing::TestWithParam<AddressCase>
{};

TEST_P(IpAddressTest, ChecksTheAddressAndTellsWhichRuleDecided)
{
    const AddressCase& test = GetParam();
    // Starts as the opposite of the expected flag, so a function that leaves the flag untouched
    // fails the second check.
    bool ipv6 = !test.ipv6;
    EXPECT_EQ(IsValidIpAddress(QString::fromUtf8(test.text), &ipv6), test.valid);
    EXPECT_EQ(ipv6, test.ipv6);
}

// Leading zeros are accepted and read as decimal. A fourth digit in a part, surrounding spaces, a
// sign, a letter and a non-ASCII digit each make the address fail.
INSTANTIATE_TEST_SUITE_P(
    IPv4, IpAddressTest,
    ::testing::Values(AddressCase{"192.168.0.1", true, false}, AddressCase{"0.0.0.0", true, false},
                      AddressCase{"255.255.255.255", true, false},
                      AddressCase{"010.001.000.009", true, false}, // leading zeros, read as decimal
                      AddressCase{"192.168.0.256", false, true}, AddressCase{"256.1.1.1", false, true},
                      AddressCase{"1.2.3", false, true}, AddressCase{"1.2.3.4.5", false, true},
                      AddressCase{"1..3.4", false, true}, AddressCase{".1.2.3", false, true},
                      AddressCase{"1.2.3.", false, true}, AddressCase{"1.2.3.0004", false, true},
                      AddressCase{"1.2.3.4 ", false, true}, AddressCase{" 1.2.3.4", false, true},
                      AddressCase{"+1.2.3.4", false, true}, AddressCase{"1.2.3.a", false, true},
                      AddressCase{"\xd9\xa1.2.3.4", false, true}, // an Arabic-Indic digit one
                      AddressCase{"", false, false}),
    caseName);

// A zone after % may be a number or a name. A trailing or lone "::", an embedded IPv4 tail,
// brackets, a zone before the last group and a group of five hex digits are all expected to fail.
INSTANTIATE_TEST_SUITE_P(
    IPv6, IpAddressTest,
    ::testing::Values(AddressCase{"::1", true, true}, AddressCase{"fe80::1%4", true, true},
                      AddressCase{"fe80::1%eth0", true, true}, AddressCase{"1:2:3:4:5:6:7:8", true, true},
                      AddressCase{"FFFF:abcd:0:0:0:0:0:1", true, true},
                      AddressCase{"2001:db8::ff00:42:8329", true, true}, AddressCase{"1::8", true, true},
                      AddressCase{"1:2:3:4:5:6::8", true, true}, AddressCase{"1:2:3:4:5:6:7:8%1", true, true},
                      AddressCase{"1::", false, true}, // a trailing double colon
                      AddressCase{"::", false, true}, AddressCase{"1:2:3:4:5:6:7:8:9", false, true},
                      AddressCase{"1::2:3:4:5:6:7:8", false, true}, // nine groups with the "::"
                      AddressCase{"1:2:3:4:5:6:7", false, true}, AddressCase{"1::2::3", false, true},
                      AddressCase{":::1", false, true}, AddressCase{":1:2:3:4:5:6:7", false, true},
                      AddressCase{":123:4:5:6:7:8:9", false, true}, AddressCase{"12345::1", false, true},
                      AddressCase{"g::1", false, true}, AddressCase{"fe80%4::1", false, true},
                      AddressCase{"%4", false, true}, AddressCase{"::ffff:1.2.3.4", false, true},
                      AddressCase{"[fe80::1]", false, true}, AddressCase{"1:2:3:4:5:6:7:", false, true}),
    caseName);
} // namespace

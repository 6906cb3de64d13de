/*
 * Tests Abif_Encode and Abif_Decode. Each takes a key and its length, an output buffer, an input
 * buffer and a byte count, and returns an ABIF result code. The tests pin one block to a published
 * vector. They show that decoding undoes encoding, also when output and input are the same buffer,
 * and that equal plain blocks do not give equal coded blocks. They also list the arguments that
 * are refused.
 */
#include "abxchg/abxchgif.h"

#include <gtest/gtest.h>

#include <array>

namespace
{
// An 8-byte key of seven letters and a trailing zero, used for the round trip and the refusals.
const std::array<uint8_t, 8> kKey = {'A', 'b', 'c', 'd', 'e', 'f', 'g', 0};

// Blowfish's published test vector: an all-zero key and block. With a zero start vector the
// first CBC block is the plain cipher's.
TEST(CipherTest, FirstBlockMatchesThePublishedBlowfishVector)
{
    const std::array<uint8_t, 8> zeroKey{};
    const std::array<uint8_t, 8> plain{};
    std::array<uint8_t, 8> encoded{};
    ASSERT_EQ(ABIF_OK, Abif_Encode(zeroKey.data(), 8, encoded.data(), plain.data(), 8));
    const std::array<uint8_t, 8> expected = {0x4E, 0xF9, 0x97, 0x45, 0x61, 0x98, 0xDD, 0x78};
    EXPECT_EQ(expected, encoded);
}

TEST(CipherTest, DecodeGivesBackWhatEncodeTookAlsoInPlace)
{
    std::array<uint8_t, 24> plain{};
    for (size_t i = 0; i < plain.size(); ++i)
        plain[i] = static_cast<uint8_t>(i < 16 ? 'x' : i); // two equal blocks
    std::array<uint8_t, 24> buffer = plain;
    // Output and input are the same buffer, so the call must work in place.
    ASSERT_EQ(ABIF_OK, Abif_Encode(kKey.data(), 8, buffer.data(), buffer.data(), 24));
    EXPECT_NE(plain, buffer);
    EXPECT_FALSE(std::equal(buffer.begin(), buffer.begin() + 8, buffer.begin() + 8))
        << "equal blocks must differ";
    ASSERT_EQ(ABIF_OK, Abif_Decode(kKey.data(), 8, buffer.data(), buffer.data(), 24));
    EXPECT_EQ(plain, buffer);
}

TEST(CipherTest, BadArgumentsAreRefused)
{
    std::array<uint8_t, 16> buffer{};
    const std::array<uint8_t, 64> longKey{};
    // The length must be a whole number of 8-byte blocks: 12 and -8 are refused, while 8 and 0 are
    // accepted.
    EXPECT_EQ(ABIF_E_INVALID_ARGUMENT, Abif_Encode(kKey.data(), 8, buffer.data(), buffer.data(), 12));
    EXPECT_EQ(ABIF_E_INVALID_ARGUMENT, Abif_Encode(kKey.data(), 8, buffer.data(), buffer.data(), -8));
    // Keys of 7 and 57 bytes are refused, while 8 bytes is accepted, so the key length is bounded
    // on both sides.
    EXPECT_EQ(ABIF_E_INVALID_ARGUMENT, Abif_Decode(kKey.data(), 7, buffer.data(), buffer.data(), 8));
    EXPECT_EQ(ABIF_E_INVALID_ARGUMENT, Abif_Decode(longKey.data(), 57, buffer.data(), buffer.data(), 8));
    // A null key and a null output are each refused.
    EXPECT_EQ(ABIF_E_INVALID_ARGUMENT, Abif_Encode(nullptr, 8, buffer.data(), buffer.data(), 8));
    EXPECT_EQ(ABIF_E_INVALID_ARGUMENT, Abif_Encode(kKey.data(), 8, nullptr, buffer.data(), 8));
    EXPECT_EQ(ABIF_OK, Abif_Encode(kKey.data(), 8, buffer.data(), buffer.data(), 0));
}
} // namespace

/*
 * Runs Blowfish in CBC mode for both exported calls through one helper, run, which checks the
 * arguments, keys a context, chains the blocks from a start vector that is value-initialised for
 * each call, and wipes the context before returning. The two block functions adapt nettle's typed
 * Blowfish calls to the untyped context that its CBC functions pass.
 */
#include "abxchg/Cipher.h"

#include "abxchg/abxchgif.h"

#include <nettle/blowfish.h>
#include <nettle/cbc.h>

#include <array>
#include <cstring>

namespace
{
// nettle's mode functions take the cipher as a function on an untyped context.
void encryptBlocks(const void* context, size_t length, uint8_t* output, const uint8_t* input)
{
    blowfish_encrypt(static_cast<const blowfish_ctx*>(context), length, output, input);
}

void decryptBlocks(const void* context, size_t length, uint8_t* output, const uint8_t* input)
{
    blowfish_decrypt(static_cast<const blowfish_ctx*>(context), length, output, input);
}

// A length of 0 passes, so CBC touches no byte and the call returns ABIF_OK. For example, 16 bytes
// are two blocks, while 12 bytes fail because 12 % 8 is 4.
bool validArguments(const uint8_t* key, int32_t keyLength, const uint8_t* output, const uint8_t* input,
                    int32_t length)
{
    return key && output && input && keyLength >= BLOWFISH_MIN_KEY_SIZE && keyLength <= BLOWFISH_MAX_KEY_SIZE
           && length >= 0 && length % BLOWFISH_BLOCK_SIZE == 0;
}

int32_t run(bool encode, const uint8_t* key, int32_t keyLength, uint8_t* output, const uint8_t* input,
            int32_t length)
{
    if (!validArguments(key, keyLength, output, input, length))
        return ABIF_E_INVALID_ARGUMENT;
    blowfish_ctx context;
    // The result only reports a weak key; such a key still encodes and decodes correctly.
    blowfish_set_key(&context, static_cast<size_t>(keyLength), key);
    // The vector is value-initialised, so each call starts its chain afresh. cbc_encrypt and
    // cbc_decrypt update it in place, which is why it is a local.
    std::array<uint8_t, BLOWFISH_BLOCK_SIZE> vector{};
    const auto size = static_cast<size_t>(length);
    if (encode) {
        cbc_encrypt(&context, encryptBlocks, BLOWFISH_BLOCK_SIZE, vector.data(), size, output, input);
    } else {
        cbc_decrypt(&context, decryptBlocks, BLOWFISH_BLOCK_SIZE, vector.data(), size, output, input);
    }
    // Clears the key schedule from the stack before returning.
    std::memset(&context, 0, sizeof(context));
    return ABIF_OK;
}
} // namespace

int32_t cipherEncode(const uint8_t* key, int32_t keyLength, uint8_t* output, const uint8_t* input,
                     int32_t length)
{
    return run(true, key, keyLength, output, input, length);
}

int32_t cipherDecode(const uint8_t* key, int32_t keyLength, uint8_t* output, const uint8_t* input,
                     int32_t length)
{
    return run(false, key, keyLength, output, input, length);
}

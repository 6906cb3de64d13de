#pragma once

#include <cstdint>

// The block cipher of Abif_Encode and Abif_Decode: Blowfish (8-byte blocks, key of 8 to 56
// bytes) in CBC mode with a zero start vector for every call. CBC keeps equal blocks of one call
// from giving equal output; a fresh vector per call keeps every call decodable on its own, as the
// scanner account file needs (its header and data are encoded by separate calls).
// ABIF_OK, or ABIF_E_INVALID_ARGUMENT for null buffers, a key length outside 8..56 or a length
// that is negative or not a multiple of 8.
int32_t cipherEncode(const uint8_t* key, int32_t keyLength, uint8_t* output, const uint8_t* input,
                     int32_t length);
int32_t cipherDecode(const uint8_t* key, int32_t keyLength, uint8_t* output, const uint8_t* input,
                     int32_t length);

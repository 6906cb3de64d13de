#pragma once

#include <cstdint>
#include <string>

// The address book service of the device on its HTTP management service, as the library and
// the simulator speak it. docs/device-protocol.md describes it for people.
namespace DeviceProtocol
{
// GET: the status word, in kStatusHeader. No password needed.
constexpr const char* kStatusPath = "/addressbook/status";
// GET: the whole address book. PUT: replaces it (distribution).
constexpr const char* kBookPath = "/addressbook";
// POST: a changes container; the answer holds the whole new address book.
constexpr const char* kChangesPath = "/addressbook/changes";

// Every answer of the address book service carries its result value here ("0x%08X").
constexpr const char* kResultHeader = "X-Abif-Result";
constexpr const char* kStatusHeader = "X-Abif-Status";
// The panel lock password; absent when the program has none to give.
constexpr const char* kPasswordHeader = "X-Abif-Password";
// Present ("locked") when a password was refused because of too many wrong guesses.
constexpr const char* kLockedHeader = "X-Abif-Locked";
constexpr const char* kContentType = "application/octet-stream";

// The largest payload either side accepts: a full printer address book is about 82 KB.
constexpr size_t kMaxPayloadBytes = 1024 * 1024;

std::string formatWord(uint32_t value);
// False for anything but "0x" and one to eight hexadecimal digits.
bool parseWord(const std::string& text, uint32_t& value);
} // namespace DeviceProtocol

#pragma once

#include <QByteArray>

#include <cstdint>
#include <optional>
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
// The version of the book: in every answer that carries or changes the book, the version the
// device holds after it; in a request that changes the book, the version it was computed against
// (left out, the change applies to whatever the device holds). "0x%016X".
constexpr const char* kVersionHeader = "X-Abif-Book-Version";
// Present ("locked") when a password was refused because of too many wrong guesses.
constexpr const char* kLockedHeader = "X-Abif-Locked";
constexpr const char* kContentType = "application/octet-stream";

// The largest payload either side accepts: a full printer address book is about 82 KB.
constexpr size_t kMaxPayloadBytes = 1024 * 1024;

std::string formatWord(uint32_t value);
// False for anything but "0x" and one to eight hexadecimal digits.
bool parseWord(const std::string& text, uint32_t& value);

// The results whose answer carries the book the request leaves (on a read or a change), or for
// a refused change the book that stays: done, fax entries held back, changed by someone else.
bool answerCarriesBook(uint32_t result);

std::string formatVersion(uint64_t version);
// False for anything but "0x" and one to sixteen hexadecimal digits.
bool parseVersion(const std::string& text, uint64_t& version);

// The version of a book as the device sends it (the encoded container): a digest of its bytes,
// so that it changes with every change of the book, and a book changed and changed back reads as
// the book it was (a change computed against it still fits).
uint64_t bookVersion(const QByteArray& encodedBook);
// The device's rule for a request that changes its book: applied when it names no version (older
// programs) or the version of the book the device holds now; refused with ABIF_E_BOOK_CHANGED
// otherwise, as it was computed against a book someone else has changed since.
bool changeFitsBook(const std::optional<uint64_t>& namedVersion, uint64_t currentVersion);
} // namespace DeviceProtocol

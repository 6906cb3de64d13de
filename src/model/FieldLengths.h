#pragma once

// The longest text, in characters, that each field of the address books holds: what the editors
// and field rules allow. The device's records decide them; the model states them itself because
// it includes nothing of the interface library, and the exchange layer, which sees both, checks
// at compile time that each is its record field's size less the terminator (FieldLengthChecks).
namespace FieldLengths
{
constexpr int kName = 32; // entries and groups of every book, servers, share names
constexpr int kFaxNumber = 50;
constexpr int kMailAddress = 64;
constexpr int kCompany = 64;
constexpr int kNote = 254;
constexpr int kServerAddress = 64;
constexpr int kLoginName = 97;
constexpr int kLoginPassword = 32;
constexpr int kServerPath = 96;
constexpr int kSubject = 50;
constexpr int kBody = 200;
} // namespace FieldLengths

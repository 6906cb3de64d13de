#pragma once

// The interface of the discovery library. The program does not link the library: it looks for a
// shared library beside itself that exports all ten functions below with C linkage, and calls
// them through the addresses it finds. Texts are zero-terminated 8-bit strings in the system's
// encoding. Every function returns kPswOk or one of the negative results.
//
// A session (PSWInit) holds the search settings, the answers of its last find and the device it
// last queried. Calls on one session are served one after the other; the command "CmdCancel"
// alone is served at once, from any thread, while another thread waits in a find or a query.

#include <cstdint>

#define PSW_API extern "C" __attribute__((visibility("default")))

constexpr std::int32_t kPswOk = 0;
constexpr std::int32_t kPswNetworkError = -1;    // nothing could be sent (no socket, no interface)
constexpr std::int32_t kPswInvalidArgument = -2; // a null pointer, an unknown value, a bad address
constexpr std::int32_t kPswInvalidSession = -3;  // the handle names no open session
constexpr std::int32_t kPswCancelled = -4;       // "CmdCancel" ended the call
constexpr std::int32_t kPswNoAnswer = -5;        // no (more) answer, no device, no such value
constexpr std::int32_t kPswUnknownCommand = -6;
constexpr std::int32_t kPswInternalError = -7; // the library failed inside the call (memory ran out)

// The UDP port agents listen on unless a session is told otherwise.
constexpr std::uint16_t kPswStandardPort = 161;

// IP version values.
constexpr std::int32_t kPswIpVersion4 = 1;
constexpr std::int32_t kPswIpVersion6 = 5;
// Kind values: the SNMP version a find or a query speaks.
constexpr std::int32_t kPswKindSnmpV1 = 0;
constexpr std::int32_t kPswKindSnmpV2c = 2;

// Sizes of the caller's buffers; texts longer than a buffer are cut to fit with their terminator.
constexpr std::int32_t kPswDeviceTextSize = 256;
constexpr std::int32_t kPswOptionTextSize = 260;

// Commands of PSWCommandString.
#define PSW_CMD_SET_COMMUNITY_FIND "CmdSetCommunityFind"            // community of the finds
#define PSW_CMD_SET_COMMUNITY_GET_OPTION "CmdSetCommunityGetOption" // community of the device queries
#define PSW_CMD_SET_PORT "CmdSetPort"                               // UDP port of the agents, "1" to "65535"
#define PSW_CMD_CANCEL "CmdCancel" // ends the running call and every later find or query of the session

// Option values of PSWGetOptionValueString.
#define PSW_OPTION_SYS_NAME "SysName"
#define PSW_OPTION_SYS_LOCATION "SysLocation"
#define PSW_OPTION_SYS_DESCR "SysDescr"
#define PSW_OPTION_MODEL "Model"

// The option block of a find or a query, passed by value. All-zero bytes with -1 in the three
// fields ask for the session's settings.
struct PswSearchOptions
{
    std::uint8_t reserved[64];
    std::int32_t port;       // UDP port of the agents; -1: the session's port
    std::int32_t resends;    // how often a request goes out again to who has not answered; -1: once
    std::int32_t maxAnswers; // answers a find keeps; -1: every one
    std::uint8_t reservedTail[640];
};
static_assert(sizeof(PswSearchOptions) == 716, "the option block is 716 bytes");

// Opens a session; its handle (never 0) goes to *session.
PSW_API std::int32_t PSWInit(std::uint32_t* session);
// Closes a session.
PSW_API std::int32_t PSWUnInit(std::uint32_t session);
// Carries out one of the PSW_CMD_* commands with its value; *result receives the same result.
PSW_API std::int32_t PSWCommandString(std::uint32_t session, const char* command, const char* value,
                                      std::int32_t* result);
// PSWFindDeviceSNMPEx with kind kPswKindSnmpV1 and the session's settings.
PSW_API std::int32_t PSWFindDeviceSNMP(std::uint32_t session, const char* address, std::int32_t ipVersion,
                                       std::int32_t timeoutMs, std::int32_t* count);
// Asks for Quillon518 devices and keeps those that answer within timeoutMs. Without an address
// (null or empty) it asks the local networks: the broadcast address of every IPv4 interface, or
// the all-nodes group of every IPv6 interface. An IPv4 address ending in ".0" asks each host of
// that /24 network; any other address asks that address alone. *count receives the number of
// answers kept, each address once.
PSW_API std::int32_t PSWFindDeviceSNMPEx(std::uint32_t session, const char* address, std::int32_t ipVersion,
                                         std::int32_t kind, PswSearchOptions options, std::int32_t timeoutMs,
                                         std::int32_t reserved, std::int32_t* count);
// Starts the walk over the answers of the last find again.
PSW_API std::int32_t PSWFindResetPosition(std::uint32_t session);
// The next answer: its address, its model text and its sysDescr; the fourth buffer is emptied.
// Each buffer holds kPswDeviceTextSize bytes. kPswNoAnswer after the last answer.
PSW_API std::int32_t PSWGetDeviceNext(std::uint32_t session, char* address, char* model, char* description,
                                      char* reserved);
// Reads the device's values again from the device of the last PSWInitDeviceEx.
PSW_API std::int32_t PSWRefreshOptions(std::uint32_t session);
// One value (PSW_OPTION_*, any case) of the device last read into a buffer of kPswOptionTextSize
// bytes.
PSW_API std::int32_t PSWGetOptionValueString(std::uint32_t session, const char* name, std::int32_t reserved,
                                             char* value);
// Chooses the device at address and reads its values, waiting at most `seconds` for its answer.
PSW_API std::int32_t PSWInitDeviceEx(std::uint32_t session, const char* address, std::int32_t ipVersion,
                                     std::int32_t kind, PswSearchOptions options, std::int32_t seconds,
                                     std::int32_t reserved);

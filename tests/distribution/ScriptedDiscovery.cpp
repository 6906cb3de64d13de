// A discovery library for tests of the program's side: it sends nothing, answers finds from a
// script and writes down every call, so that a test can check what the program asks for.
#include "discovery/PswApi.h"

#include <cstring>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace
{
using FindKey = std::pair<std::int32_t, std::int32_t>; // IP version, kind

// Everything a test scripts, keyed by the (IP version, kind) pair that PSWFindDeviceSNMPEx
// receives.
struct Script
{
    std::map<FindKey, std::vector<std::string>> answers;
    // When a key has a scripted result, the find returns it in place of kPswOk and leaves *count
    // unwritten.
    std::map<FindKey, std::int32_t> findResults;
    // Addresses for which PSWInitDeviceEx answers kPswNoAnswer. The next set holds the commands
    // that PSWCommandString answers with kPswUnknownCommand.
    std::set<std::string> refusedQueries;
    std::set<std::string> refusedCommands;
};

Script script;
std::string callLog;
// A copy of the list for the last find's key. position is the next index that PSWGetDeviceNext
// hands out from it.
std::vector<std::string> currentAnswers;
std::size_t position = 0;
// The address passed to the last PSWInitDeviceEx, which PSWGetOptionValueString puts into its
// answers.
std::string queriedDevice;

void logCall(const std::string& line)
{
    callLog += line + "\n";
}

// The program passes all-zero bytes with -1 at offsets 64, 68 and 72.
bool isProgramOptionBlock(const PswSearchOptions& options)
{
    unsigned char bytes[sizeof(options)];
    std::memcpy(bytes, &options, sizeof(options));
    for (std::size_t i = 0; i < sizeof(bytes); ++i) {
        // Three 32-bit -1 values at offsets 64, 68 and 72 fill bytes 64 to 75 with 0xFF. Every
        // other byte must be zero, and a single mismatch makes the block count as not the
        // program's.
        const bool minusOne = i >= 64 && i < 76;
        if (bytes[i] != (minusOne ? 0xFF : 0x00)) {
            return false;
        }
    }
    return true;
}
} // namespace

// Lines: "answer <ip version> <kind> <address>", "find-result <ip version> <kind> <result>",
// "refuse-query <address>", "refuse-command <command>". Also clears the call log.
extern "C" __attribute__((visibility("default"))) void ScriptedDiscoveryConfigure(const char* text)
{
    // Resets the script, the log and the answer walk, so the previous configuration's answers and
    // log lines do not carry over.
    script = Script();
    callLog.clear();
    currentAnswers.clear();
    position = 0;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string verb;
        words >> verb;
        FindKey key;
        std::string value;
        if (verb == "answer" && words >> key.first >> key.second >> value) {
            script.answers[key].push_back(value);
        } else if (verb == "find-result" && words >> key.first >> key.second) {
            // operator[] creates the entry before the read, so a line that lacks its result word
            // still scripts the key, with the result left at 0.
            words >> script.findResults[key];
        } else if (verb == "refuse-query" && words >> value) {
            script.refusedQueries.insert(value);
        } else if (verb == "refuse-command" && words >> value) {
            script.refusedCommands.insert(value);
        }
    }
}

extern "C" __attribute__((visibility("default"))) const char* ScriptedDiscoveryLog()
{
    // Points into callLog, so the pointer is only good until the next logged call or configure.
    return callLog.c_str();
}

PSW_API std::int32_t PSWInit(std::uint32_t* session)
{
    *session = 7;
    return kPswOk;
}

PSW_API std::int32_t PSWUnInit(std::uint32_t)
{
    return kPswOk;
}

PSW_API std::int32_t PSWCommandString(std::uint32_t, const char* command, const char* value,
                                      std::int32_t* result)
{
    logCall(std::string("command ") + command + " " + value);
    *result = script.refusedCommands.count(command) != 0 ? kPswUnknownCommand : kPswOk;
    return *result;
}

PSW_API std::int32_t PSWFindDeviceSNMP(std::uint32_t, const char*, std::int32_t, std::int32_t, std::int32_t*)
{
    // Logs the call and then always fails, so a "simple find" line in the log shows that the
    // program called this entry point instead of the Ex one.
    logCall("simple find");
    return kPswNetworkError;
}

PSW_API std::int32_t PSWFindDeviceSNMPEx(std::uint32_t, const char* address, std::int32_t ipVersion,
                                         std::int32_t kind, PswSearchOptions options, std::int32_t timeoutMs,
                                         std::int32_t, std::int32_t* count)
{
    logCall("find " + std::to_string(ipVersion) + " " + std::to_string(kind) + " "
            + (address ? address : "(none)") + " " + std::to_string(timeoutMs)
            + (isProgramOptionBlock(options) ? " options-ok" : " options-bad"));
    const FindKey key{ipVersion, kind};
    // operator[] adds an empty list for a key with no script, so a find for that key succeeds with
    // a count of 0.
    currentAnswers = script.answers[key];
    position = 0;
    // The scripted answers are already loaded at this point, so PSWGetDeviceNext still walks them
    // after a failing find.
    if (script.findResults.count(key) != 0) {
        return script.findResults[key];
    }
    *count = static_cast<std::int32_t>(currentAnswers.size());
    return kPswOk;
}

PSW_API std::int32_t PSWFindResetPosition(std::uint32_t)
{
    position = 0;
    return kPswOk;
}

PSW_API std::int32_t PSWGetDeviceNext(std::uint32_t, char* address, char* model, char*, char*)
{
    // Past the end it keeps returning kPswNoAnswer until the next find or PSWFindResetPosition.
    // Each hit copies with strcpy into the caller's buffers, which must be large enough for the
    // address and the fixed model text. The last two outputs are left untouched.
    if (position >= currentAnswers.size()) {
        return kPswNoAnswer;
    }
    std::strcpy(address, currentAnswers[position++].c_str());
    std::strcpy(model, "Pelmora Quillon518");
    return kPswOk;
}

PSW_API std::int32_t PSWRefreshOptions(std::uint32_t)
{
    return kPswOk;
}

PSW_API std::int32_t PSWGetOptionValueString(std::uint32_t, const char* name, std::int32_t, char* value)
{
    const std::string text =
        std::string(name) == PSW_OPTION_SYS_NAME ? "name of " + queriedDevice : "room of " + queriedDevice;
    std::strcpy(value, text.c_str());
    return kPswOk;
}

PSW_API std::int32_t PSWInitDeviceEx(std::uint32_t, const char* address, std::int32_t ipVersion,
                                     std::int32_t kind, PswSearchOptions, std::int32_t seconds, std::int32_t)
{
    logCall(std::string("query ") + address + " " + std::to_string(ipVersion) + " " + std::to_string(kind)
            + " " + std::to_string(seconds));
    // Kept even for a refused address, so later option reads still use it.
    queriedDevice = address;
    return script.refusedQueries.count(address) != 0 ? kPswNoAnswer : kPswOk;
}

/*
 * Implements one discovery session: it turns the caller's settings into SNMP Get requests, sends
 * them through runProbe and keeps what comes back. find builds its targets from an address and
 * asks each one for the model and sysDescr objects. It stores each distinct host whose model text
 * carries the model mark, and nextAnswer then walks those answers by m_position until
 * resetPosition starts over. initDevice records one endpoint with its SNMP version, timeout and
 * resend count, then queries four objects whose texts optionValue hands out by name;
 * refreshOptions repeats that query. Every public call but cancel holds m_mutex, while m_cancelled
 * is passed to runProbe.
 */
#include "discovery/DiscoverySession.h"

#include "discovery/SnmpObjects.h"
#include "discovery/SnmpProbe.h"

#include <netinet/in.h>
#include <strings.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <random>

namespace
{
// What a Quillon518 puts in its model text.
constexpr char kModelMark[] = "quillon518";
// Longest community a command accepts: 255 bytes pass, 256 are refused.
constexpr std::size_t kMaxCommunityLength = 255;
constexpr int kDefaultResends = 1;
// Upper bound on resends for finds and device queries, whatever the options ask.
constexpr int kMaxResends = 60;
// Same order as OptionIndex and as the names queryDevice requests, so one index links a name, a
// request binding and a stored value.
constexpr const char* kOptionNames[] = {PSW_OPTION_SYS_NAME, PSW_OPTION_SYS_LOCATION, PSW_OPTION_SYS_DESCR,
                                        PSW_OPTION_MODEL};

// Maps the API's IP version value to a socket family; on any other value it returns false and
// leaves *family untouched.
bool familyOf(std::int32_t ipVersion, int* family)
{
    if (ipVersion == kPswIpVersion4 || ipVersion == kPswIpVersion6) {
        *family = ipVersion == kPswIpVersion4 ? AF_INET : AF_INET6;
        return true;
    }
    return false;
}

// Only the two listed kinds are accepted; any other value returns false and leaves *version
// untouched.
bool versionOf(std::int32_t kind, snmp::Version* version)
{
    if (kind == kPswKindSnmpV1 || kind == kPswKindSnmpV2c) {
        *version = kind == kPswKindSnmpV1 ? snmp::Version::V1 : snmp::Version::V2c;
        return true;
    }
    return false;
}

// Folds ASCII capitals only, so UTF-8 bytes stay as they are, and the mark may stand anywhere in
// the text.
bool isQuillon518(const std::string& model)
{
    std::string folded = model;
    std::transform(folded.begin(), folded.end(), folded.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return folded.find(kModelMark) != std::string::npos;
}

// Device texts may be longer than the caller's buffer; the cut never splits a UTF-8 character.
void copyText(const std::string& text, char* buffer, std::size_t size)
{
    // Example: text "aé" is bytes 61 C3 A9; with size 3, length starts at 2, text[2] is a
    // continuation byte, so length drops to 1 and only "a" is copied. Nothing is cut when the
    // whole text fits, and size must be at least 1.
    std::size_t length = std::min(text.size(), size - 1);
    while (length > 0 && length < text.size() && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) {
        --length;
    }
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
}

// An answer counts only with kNoError and exactly the requested names in the requested order; the
// callers check the value types.
bool isAnswerTo(const snmp::Message& answer, const std::vector<snmp::ObjectId>& names)
{
    if (answer.errorStatus != snmp::kNoError || answer.bindings.size() != names.size()) {
        return false;
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (answer.bindings[i].name != names[i]) {
            return false;
        }
    }
    return true;
}

// Each name becomes one binding with a Null value, in the order given.
snmp::Message getRequest(snmp::Version version, const std::string& community, std::int32_t requestId,
                         const std::vector<snmp::ObjectId>& names)
{
    snmp::Message request;
    request.version = version;
    request.community = community;
    request.type = snmp::PduType::Get;
    request.requestId = requestId;
    for (const snmp::ObjectId& name : names) {
        request.bindings.push_back({name, snmp::ValueType::Null, {}});
    }
    return request;
}

// Only 1 to 5 decimal digits pass, so stoul sees no sign and cannot overflow. "00161" gives 161,
// while "0" and "65536" are refused; *port is written only on success.
bool parsePort(const std::string& text, std::uint16_t* port)
{
    if (text.empty() || text.size() > 5
        || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return false;
    }
    const unsigned long value = std::stoul(text);
    if (value == 0 || value > 65535) {
        return false;
    }
    *port = static_cast<std::uint16_t>(value);
    return true;
}
} // namespace

// Both communities start as "public" and the port as kPswStandardPort; the first request id is
// drawn at random in 0 to 0x3FFFFFFF and nextRequestId advances from there.
DiscoverySession::DiscoverySession()
    : m_findCommunity("public"), m_optionCommunity("public"), m_port(kPswStandardPort),
      m_lastRequestId(static_cast<std::int32_t>(std::random_device{}() & 0x3FFFFFFF))
{}

std::int32_t DiscoverySession::command(const std::string& command, const std::string& value)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (command == PSW_CMD_SET_COMMUNITY_FIND || command == PSW_CMD_SET_COMMUNITY_GET_OPTION) {
        // A too long value leaves the current community in place; an empty value is stored as
        // given.
        if (value.size() > kMaxCommunityLength) {
            return kPswInvalidArgument;
        }
        (command == PSW_CMD_SET_COMMUNITY_FIND ? m_findCommunity : m_optionCommunity) = value;
        return kPswOk;
    }
    if (command == PSW_CMD_SET_PORT) {
        // A refused port text leaves m_port as it was.
        return parsePort(value, &m_port) ? kPswOk : kPswInvalidArgument;
    }
    return kPswUnknownCommand;
}

std::int32_t DiscoverySession::find(const std::string& address, std::int32_t ipVersion, std::int32_t kind,
                                    const PswSearchOptions& options, std::int32_t timeoutMs,
                                    std::int32_t* count)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The previous answers are dropped before any check, so even a refused find leaves nothing for
    // nextAnswer.
    m_answers.clear();
    m_position = 0;
    int family = AF_UNSPEC;
    snmp::Version version = snmp::Version::V1;
    Probe probe;
    // Fails on an unknown IP version or kind, on a negative timeout, or on an address that is not
    // numeric in that family.
    if (!familyOf(ipVersion, &family) || !versionOf(kind, &version) || timeoutMs < 0
        || !findTargets(address, family, portOf(options), &probe.targets)) {
        return kPswInvalidArgument;
    }
    // bindings[0] carries the model text that decides whether a device is kept, bindings[1] its
    // sysDescr.
    const std::vector<snmp::ObjectId> names{snmp::kModel, snmp::kSysDescr};
    probe.request = getRequest(version, m_findCommunity, nextRequestId(), names);
    probe.timeoutMs = timeoutMs;
    // Example: resends -1 gives 1, 5 gives 5, and 100 gives kMaxResends (60).
    probe.resends = options.resends >= 0 ? std::min(options.resends, kMaxResends) : kDefaultResends;
    // Any negative limit becomes INT_MAX, which keeps every answer.
    const auto maxAnswers = static_cast<std::size_t>(options.maxAnswers >= 0 ? options.maxAnswers : INT_MAX);

    const std::int32_t result =
        runProbe(probe, m_cancelled, [&](const Endpoint& from, const snmp::Message& answer) {
            // Hosts are compared without ports, so a host that answers again, as after a resend,
            // is kept once.
            const bool known = std::any_of(m_answers.begin(), m_answers.end(),
                                           [&](const Answer& kept) { return sameHost(kept.from, from); });
            // Ignored answers return true; a kept one returns whether room remains below
            // maxAnswers.
            if (known || !isAnswerTo(answer, names) || answer.bindings[0].type != snmp::ValueType::Text
                || !isQuillon518(answer.bindings[0].text)) {
                return true;
            }
            // The stored address is the sender's numeric text; sysDescr is taken as
            // bindings[1].text whatever its type.
            m_answers.push_back({from, addressText(from.socketAddress(), from.length),
                                 answer.bindings[0].text, answer.bindings[1].text});
            return m_answers.size() < maxAnswers;
        });
    // A failed or cancelled probe drops the answers gathered so far, and *count keeps the 0 the
    // export wrote.
    if (result != kPswOk) {
        m_answers.clear();
        return result;
    }
    *count = static_cast<std::int32_t>(m_answers.size());
    return kPswOk;
}

std::int32_t DiscoverySession::resetPosition()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Only rewinds the walk; the answers of the last find stay.
    m_position = 0;
    return kPswOk;
}

std::int32_t DiscoverySession::nextAnswer(char* address, char* model, char* description, char* reserved)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // All four buffers must be given, although the fourth is only emptied.
    if (!address || !model || !description || !reserved) {
        return kPswInvalidArgument;
    }
    // The buffers are emptied first, so kPswNoAnswer leaves them all empty.
    address[0] = model[0] = description[0] = reserved[0] = '\0';
    if (m_position >= m_answers.size()) {
        return kPswNoAnswer;
    }
    // m_position advances past each answer handed out, so a second walk needs resetPosition.
    const Answer& answer = m_answers[m_position++];
    copyText(answer.address, address, kPswDeviceTextSize);
    copyText(answer.model, model, kPswDeviceTextSize);
    copyText(answer.description, description, kPswDeviceTextSize);
    return kPswOk;
}

std::int32_t DiscoverySession::initDevice(const std::string& address, std::int32_t ipVersion,
                                          std::int32_t kind, const PswSearchOptions& options,
                                          std::int32_t seconds)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Cleared first, so any failure below leaves no device, and refreshOptions and optionValue
    // then return kPswNoAnswer.
    m_hasDevice = false;
    int family = AF_UNSPEC;
    // versionOf writes m_deviceVersion directly; the address must be one numeric address, because
    // no sweep or broadcast applies here.
    if (!familyOf(ipVersion, &family) || !versionOf(kind, &m_deviceVersion) || seconds < 0
        || !parseEndpoint(address, family, portOf(options), &m_device)) {
        return kPswInvalidArgument;
    }
    // Computed in 64 bits and capped at INT_MAX, so a large seconds cannot overflow the
    // millisecond count.
    m_deviceTimeoutMs = static_cast<int>(std::min<long long>(seconds * 1000LL, INT_MAX));
    // Without a choice of the caller the request goes out once a second.
    m_deviceResends =
        std::min(options.resends >= 0 ? options.resends : std::max(0, seconds - 1), kMaxResends);
    // Example: seconds 5 with resends -1 gives 4 resends, five sends in all; seconds 0 gives none.
    const std::int32_t result = queryDevice();
    m_hasDevice = result == kPswOk;
    return result;
}

std::int32_t DiscoverySession::refreshOptions()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Without a successful initDevice there is nothing to ask; a failed refresh keeps the values
    // read before.
    return m_hasDevice ? queryDevice() : kPswNoAnswer;
}

std::int32_t DiscoverySession::optionValue(const std::string& name, char* value)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!value) {
        return kPswInvalidArgument;
    }
    // Emptied before the name check, so every result after the null check leaves a terminated
    // string.
    value[0] = '\0';
    // Names match in any case. An unknown name gives kPswInvalidArgument even without a device,
    // while a known one gives kPswNoAnswer until a device has been read.
    for (int index = 0; index < kOptionCount; ++index) {
        if (strcasecmp(name.c_str(), kOptionNames[index]) == 0) {
            if (!m_hasDevice) {
                return kPswNoAnswer;
            }
            copyText(m_values[static_cast<std::size_t>(index)], value, kPswOptionTextSize);
            return kPswOk;
        }
    }
    return kPswInvalidArgument;
}

// Runs with m_mutex already held by initDevice or refreshOptions, and uses the device settings
// they stored.
std::int32_t DiscoverySession::queryDevice()
{
    const std::vector<snmp::ObjectId> names{snmp::kSysName, snmp::kSysLocation, snmp::kSysDescr,
                                            snmp::kModel};
    Probe probe;
    probe.targets.endpoints.push_back(m_device);
    probe.request = getRequest(m_deviceVersion, m_optionCommunity, nextRequestId(), names);
    probe.timeoutMs = m_deviceTimeoutMs;
    probe.resends = m_deviceResends;
    bool answered = false;
    const std::int32_t result =
        runProbe(probe, m_cancelled, [&](const Endpoint&, const snmp::Message& answer) {
            // An answer with a wrong status, count or names is skipped, and a later one may still
            // match.
            if (!isAnswerTo(answer, names)) {
                return true;
            }
            for (std::size_t i = 0; i < names.size(); ++i) {
                const snmp::VarBind& binding = answer.bindings[i];
                // A value of any type other than text is stored as an empty string.
                m_values[i] = binding.type == snmp::ValueType::Text ? binding.text : std::string();
            }
            answered = true;
            // m_values changes only when a matching answer arrives, so a timeout keeps the earlier
            // values.
            return false;
        });
    if (result != kPswOk) {
        return result;
    }
    // A probe that ended without a matching answer gives kPswNoAnswer.
    return answered ? kPswOk : kPswNoAnswer;
}

std::uint16_t DiscoverySession::portOf(const PswSearchOptions& options) const
{
    // Example: port 8161 is used as given, while -1, 0 or 70000 fall back to the session's port.
    return options.port > 0 && options.port <= 65535 ? static_cast<std::uint16_t>(options.port) : m_port;
}

std::int32_t DiscoverySession::nextRequestId()
{
    // Cycles through 1 to 0x7FFFFFFE, never 0 or negative: 0x7FFFFFFE gives 0x7FFFFFFE %
    // 0x7FFFFFFE + 1 = 1, and 41 gives 42.
    m_lastRequestId = m_lastRequestId % 0x7FFFFFFE + 1;
    return m_lastRequestId;
}

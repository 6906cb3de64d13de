// The ten exported functions: they find the session of a handle and hand the call to it.
#include "discovery/DiscoverySession.h"
#include "discovery/PswApi.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace
{
// Maps handles to sessions under its own mutex; the entries are shared_ptr, so a closed session
// lives until its last running call returns.
class SessionTable
{
public:
    std::uint32_t open()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Handles count up from 1, skip 0, and skip any still open after m_lastHandle wraps past
        // 0xFFFFFFFF.
        do {
            ++m_lastHandle;
        } while (m_lastHandle == 0 || m_sessions.count(m_lastHandle) != 0);
        m_sessions.emplace(m_lastHandle, std::make_shared<DiscoverySession>());
        return m_lastHandle;
    }

    bool close(std::uint32_t handle)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Erasing drops only the table's reference; a call already holding the session finishes on
        // it.
        return m_sessions.erase(handle) != 0;
    }

    // A call keeps its session alive even when another thread closes the handle meanwhile.
    std::shared_ptr<DiscoverySession> find(std::uint32_t handle)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The table lock ends when this returns, so a long call on one session blocks neither
        // opening, closing nor calls on other sessions.
        const auto found = m_sessions.find(handle);
        return found == m_sessions.end() ? nullptr : found->second;
    }

private:
    std::mutex m_mutex;
    std::uint32_t m_lastHandle = 0;
    std::map<std::uint32_t, std::shared_ptr<DiscoverySession>> m_sessions;
};

SessionTable& sessions()
{
    // Built on first use, and C++ makes that initialization thread-safe.
    static SessionTable table;
    return table;
}

std::string text(const char* value)
{
    // A null pointer reads as empty text, so a null find address asks the local networks.
    return value ? std::string(value) : std::string();
}

// The caller is C: nothing may unwind into it. Whatever fails inside a call (memory running out,
// a lock the system refuses) ends that call with kPswInternalError.
template <typename Call> std::int32_t guarded(const Call& call) noexcept
{
    // An exception from any call becomes kPswInternalError.
    try {
        return call();
    } catch (...) {
        return kPswInternalError;
    }
}

// A guarded call on the session of a handle; the call keeps the session alive to its end.
template <typename Call> std::int32_t withSession(std::uint32_t handle, const Call& call) noexcept
{
    return guarded([&] {
        const std::shared_ptr<DiscoverySession> found = sessions().find(handle);
        // An unknown or closed handle gives kPswInvalidSession without calling into a session.
        return found ? call(*found) : kPswInvalidSession;
    });
}
} // namespace

PSW_API std::int32_t PSWInit(std::uint32_t* session)
{
    return guarded([&] {
        if (!session) {
            return kPswInvalidArgument;
        }
        *session = sessions().open();
        return kPswOk;
    });
}

PSW_API std::int32_t PSWUnInit(std::uint32_t session)
{
    return guarded([&] { return sessions().close(session) ? kPswOk : kPswInvalidSession; });
}

PSW_API std::int32_t PSWCommandString(std::uint32_t session, const char* command, const char* value,
                                      std::int32_t* result)
{
    const std::int32_t outcome = withSession(session, [&](DiscoverySession& found) {
        if (!command) {
            return kPswInvalidArgument;
        }
        // Cancel is served here, not by command(), which would wait for m_mutex while a find or
        // query holds it; cancel() only sets the atomic flag.
        if (text(command) == PSW_CMD_CANCEL) {
            found.cancel();
            return kPswOk;
        }
        return found.command(command, text(value));
    });
    // *result receives the outcome even when the handle or the command is refused.
    if (result) {
        *result = outcome;
    }
    return outcome;
}

PSW_API std::int32_t PSWFindDeviceSNMP(std::uint32_t session, const char* address, std::int32_t ipVersion,
                                       std::int32_t timeoutMs, std::int32_t* count)
{
    return guarded([&] {
        // Zero bytes with -1 in the three fields ask for the session's port, resends and answer
        // limit; the Ex call does its own guarding.
        PswSearchOptions options{};
        options.port = options.resends = options.maxAnswers = -1;
        return PSWFindDeviceSNMPEx(session, address, ipVersion, kPswKindSnmpV1, options, timeoutMs, 0, count);
    });
}

PSW_API std::int32_t PSWFindDeviceSNMPEx(std::uint32_t session, const char* address, std::int32_t ipVersion,
                                         std::int32_t kind, PswSearchOptions options, std::int32_t timeoutMs,
                                         std::int32_t, std::int32_t* count)
{
    return withSession(session, [&](DiscoverySession& found) {
        // *count is zeroed before the find, so any refused or failed find reports 0.
        if (!count) {
            return kPswInvalidArgument;
        }
        *count = 0;
        // The unnamed reserved argument is not used.
        return found.find(text(address), ipVersion, kind, options, timeoutMs, count);
    });
}

PSW_API std::int32_t PSWFindResetPosition(std::uint32_t session)
{
    return withSession(session, [&](DiscoverySession& found) { return found.resetPosition(); });
}

PSW_API std::int32_t PSWGetDeviceNext(std::uint32_t session, char* address, char* model, char* description,
                                      char* reserved)
{
    return withSession(session, [&](DiscoverySession& found) {
        return found.nextAnswer(address, model, description, reserved);
    });
}

PSW_API std::int32_t PSWRefreshOptions(std::uint32_t session)
{
    return withSession(session, [&](DiscoverySession& found) { return found.refreshOptions(); });
}

PSW_API std::int32_t PSWGetOptionValueString(std::uint32_t session, const char* name, std::int32_t,
                                             char* value)
{
    // The reserved argument is not used; a null name reads as empty and gives kPswInvalidArgument.
    return withSession(session,
                       [&](DiscoverySession& found) { return found.optionValue(text(name), value); });
}

PSW_API std::int32_t PSWInitDeviceEx(std::uint32_t session, const char* address, std::int32_t ipVersion,
                                     std::int32_t kind, PswSearchOptions options, std::int32_t seconds,
                                     std::int32_t)
{
    return withSession(session, [&](DiscoverySession& found) {
        // A null address reads as empty, which parseEndpoint refuses.
        return found.initDevice(text(address), ipVersion, kind, options, seconds);
    });
}

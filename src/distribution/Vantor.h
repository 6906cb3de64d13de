#pragma once

#include "discovery/PswApi.h"
#include "distribution/DynamicLoadLibrary.h"

#include <QByteArray>

#include <atomic>

// The discovery engine: the discovery library bound by its ten exports, and the session it opened.
// One engine serves one search; the search runs on a worker thread while the dialog that started
// it may cancel it from its own thread.
class CVantor : public CDynamicLoadLibrary
{
public:
    CVantor() = default;
    // Closes the session; the base class then frees the library.
    ~CVantor() override;

    // True only when the module exports all ten functions.
    bool Bind(QLibrary& module) override;

    // PSWInit: opens the library's session. True when the library reported success.
    bool open();
    bool isOpen() const { return m_libraryHandle != 0; }

    // Stops a running search: the worker sees the flag at its next check, and the library ends a
    // find or query it is waiting in. Safe from any thread, at any time of the engine's life.
    void cancel();
    bool isCancelled() const { return m_cancel; }

    // The library's calls on the open session; kPswInvalidSession when none is open. Texts are
    // in the system's 8-bit encoding; a null address asks for no particular address.
    qint32 commandString(const char* command, const QByteArray& value);
    qint32 findDeviceSnmpEx(const QByteArray& address, qint32 ipVersion, qint32 kind,
                            const PswSearchOptions& options, qint32 timeoutMs, qint32* count);
    qint32 findResetPosition();
    qint32 getDeviceNext(char* address, char* model, char* description, char* reserved);
    qint32 initDeviceEx(const QByteArray& address, qint32 ipVersion, qint32 kind,
                        const PswSearchOptions& options, qint32 seconds);
    qint32 refreshOptions();
    qint32 getOptionValueString(const char* name, char* value);

private:
    // Written by the worker before it publishes the session handle; the dialog's thread reads the
    // entry points only after it has seen the handle.
    std::atomic<quint32> m_libraryHandle{0};
    std::atomic<bool> m_cancel{false};

    struct EntryPoints
    {
        decltype(&PSWInit) init = nullptr;
        decltype(&PSWUnInit) unInit = nullptr;
        decltype(&PSWCommandString) commandString = nullptr;
        decltype(&PSWFindDeviceSNMP) findDeviceSnmp = nullptr;
        decltype(&PSWFindDeviceSNMPEx) findDeviceSnmpEx = nullptr;
        decltype(&PSWFindResetPosition) findResetPosition = nullptr;
        decltype(&PSWGetDeviceNext) getDeviceNext = nullptr;
        decltype(&PSWRefreshOptions) refreshOptions = nullptr;
        decltype(&PSWGetOptionValueString) getOptionValueString = nullptr;
        decltype(&PSWInitDeviceEx) initDeviceEx = nullptr;
    };
    EntryPoints m_entry;
};

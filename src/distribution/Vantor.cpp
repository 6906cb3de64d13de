/*
 * Wraps the discovery library's exported functions. Bind resolves them into a private table, open
 * starts a session whose handle every later call passes, and the destructor closes that session.
 * Each call on the session answers kPswInvalidSession while no handle is held, so calls made
 * before open, or after a failed open, never reach the library.
 */
#include "distribution/Vantor.h"

namespace
{
// Casts the resolved symbol to the export's declared type; a symbol that is missing leaves the
// pointer null.
template <typename Function> bool resolve(QLibrary& module, const char* name, Function* function)
{
    *function = reinterpret_cast<Function>(module.resolve(name));
    return *function != nullptr;
}

// A null QByteArray becomes a null pointer, while an empty but non-null one still passes a pointer
// to its text.
const char* addressOrNone(const QByteArray& address)
{
    return address.isNull() ? nullptr : address.constData();
}
} // namespace

CVantor::~CVantor()
{
    if (m_entry.unInit && m_libraryHandle != 0) {
        m_entry.unInit(m_libraryHandle);
    }
}

bool CVantor::Bind(QLibrary& module)
{
    // A library that lacks one export is freed again, so nothing of it may stay behind.
    EntryPoints found;
    // The && chain stops at the first missing export. m_entry is replaced only when all ten
    // resolved, so a failed Bind leaves any earlier binding as it was.
    const bool complete = resolve(module, "PSWInit", &found.init)
                          && resolve(module, "PSWUnInit", &found.unInit)
                          && resolve(module, "PSWCommandString", &found.commandString)
                          && resolve(module, "PSWFindDeviceSNMP", &found.findDeviceSnmp)
                          && resolve(module, "PSWFindDeviceSNMPEx", &found.findDeviceSnmpEx)
                          && resolve(module, "PSWFindResetPosition", &found.findResetPosition)
                          && resolve(module, "PSWGetDeviceNext", &found.getDeviceNext)
                          && resolve(module, "PSWRefreshOptions", &found.refreshOptions)
                          && resolve(module, "PSWGetOptionValueString", &found.getOptionValueString)
                          && resolve(module, "PSWInitDeviceEx", &found.initDeviceEx);
    if (complete) {
        m_entry = found;
    }
    return complete;
}

bool CVantor::open()
{
    if (!m_entry.init || isOpen()) {
        return false;
    }
    quint32 handle = 0;
    // A zero handle counts as failure even with kPswOk, because zero is what isOpen reads as no
    // session.
    if (m_entry.init(&handle) != kPswOk || handle == 0) {
        return false;
    }
    m_libraryHandle = handle;
    return true;
}

void CVantor::cancel()
{
    m_cancel = true;
    // The handle is read once, so the check and the call use the same value even if another thread
    // changes it in between.
    const quint32 handle = m_libraryHandle;
    if (handle != 0) {
        qint32 result = 0;
        m_entry.commandString(handle, PSW_CMD_CANCEL, "", &result);
    }
}

qint32 CVantor::commandString(const char* command, const QByteArray& value)
{
    if (!isOpen()) {
        return kPswInvalidSession;
    }
    qint32 result = 0;
    return m_entry.commandString(m_libraryHandle, command, value.constData(), &result);
}

qint32 CVantor::findDeviceSnmpEx(const QByteArray& address, qint32 ipVersion, qint32 kind,
                                 const PswSearchOptions& options, qint32 timeoutMs, qint32* count)
{
    *count = 0;
    if (!isOpen()) {
        return kPswInvalidSession;
    }
    return m_entry.findDeviceSnmpEx(m_libraryHandle, addressOrNone(address), ipVersion, kind, options,
                                    timeoutMs, 0, count);
}

qint32 CVantor::findResetPosition()
{
    return isOpen() ? m_entry.findResetPosition(m_libraryHandle) : kPswInvalidSession;
}

qint32 CVantor::getDeviceNext(char* address, char* model, char* description, char* reserved)
{
    return isOpen() ? m_entry.getDeviceNext(m_libraryHandle, address, model, description, reserved)
                    : kPswInvalidSession;
}

qint32 CVantor::initDeviceEx(const QByteArray& address, qint32 ipVersion, qint32 kind,
                             const PswSearchOptions& options, qint32 seconds)
{
    return isOpen() ? m_entry.initDeviceEx(m_libraryHandle, address.constData(), ipVersion, kind, options,
                                           seconds, 0)
                    : kPswInvalidSession;
}

qint32 CVantor::refreshOptions()
{
    return isOpen() ? m_entry.refreshOptions(m_libraryHandle) : kPswInvalidSession;
}

qint32 CVantor::getOptionValueString(const char* name, char* value)
{
    return isOpen() ? m_entry.getOptionValueString(m_libraryHandle, name, 0, value) : kPswInvalidSession;
}

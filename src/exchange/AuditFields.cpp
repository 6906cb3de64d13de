/*
 * Builds the fields of audit log entries: the local user's name, a result turned into short fixed
 * words with its number, and a fresh entry stamped with the current UTC time. newAuditEntry calls
 * localUserName and fills time, user, source, command and device address. It leaves deviceName,
 * counts, result and snapshot at their defaults for the caller; DeviceWriteJournal::note fills the
 * last three, the result through auditResult.
 */
#include "exchange/AuditFields.h"

#include <QDateTime>

#include <pwd.h>
#include <unistd.h>

#include <vector>

namespace
{
// Stable English words: the log is read by administrators and scripts, whatever the language of
// the program that wrote it.
const char* resultWords(ResultCode code)
{
    switch (code) {
    case ResultCode::Ok:
        return "ok";
    case ResultCode::InvalidCall:
        return "invalid call";
    case ResultCode::ImportFailed:
        return "import failed";
    case ResultCode::ConversionFailed:
        return "conversion failed";
    case ResultCode::WriteFailed:
        return "write failed";
    case ResultCode::ReadFailed:
        return "read failed";
    case ResultCode::DeviceNotReady:
        return "device not ready";
    case ResultCode::PasswordRefused:
        return "password refused";
    case ResultCode::ExportFailed:
        return "export failed";
    case ResultCode::Cancelled:
        return "cancelled";
    case ResultCode::BookFull:
        return "book full";
    case ResultCode::ScannerInUse:
        return "scanner in use";
    case ResultCode::BookInUse:
        return "book in use";
    case ResultCode::DataCorrupt:
        return "data corrupt";
    case ResultCode::FaxDelayed:
        return "fax entries not written: delayed-start fax";
    case ResultCode::PanelLocked:
        return "panel locked";
    case ResultCode::DeviceRetry:
        return "device not reached";
    case ResultCode::DeviceAccessOff:
        return "device access off";
    case ResultCode::BackupRefused:
        return "backup refused";
    case ResultCode::ForeignListener:
        return "another user's listener";
    case ResultCode::BookChanged:
        return "book changed by someone else";
    case ResultCode::SnapshotFailed:
        return "not written: the device's book could not be kept";
    }
    // Reached for any value the switch does not list, for example a number cast into ResultCode;
    // such a value still yields words rather than an empty text.
    return "failed";
}
} // namespace

QString localUserName()
{
    // getpwuid_r: distribution writes its entries from several threads at once.
    const long bufferSize = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf answers -1 when the system sets no limit; the fixed 16384 bytes then hold the
    // entry's strings.
    std::vector<char> buffer(bufferSize > 0 ? static_cast<size_t>(bufferSize) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    // The effective user is looked up. On an error, or when found stays null because the uid has
    // no entry, the name falls back to $USER, which may itself be empty.
    if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found)
        return QString::fromLocal8Bit(found->pw_name);
    return qEnvironmentVariable("USER");
}

QString auditResult(ResultCode code)
{
    const QString words = QLatin1String(resultWords(code));
    // Ok stays bare. Any other code gets its number appended, so BookFull reads as "book full
    // (N)", with N from resultNumber.
    return code == ResultCode::Ok ? words : QStringLiteral("%1 (%2)").arg(words).arg(resultNumber(code));
}

AuditEntry newAuditEntry(const QString& source, const QString& command, const QString& deviceAddress)
{
    AuditEntry entry;
    entry.time = QDateTime::currentDateTimeUtc();
    entry.user = localUserName();
    entry.source = source;
    entry.command = command;
    entry.deviceAddress = deviceAddress;
    return entry;
}

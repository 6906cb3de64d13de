/*
 * Turns audit entries into single JSON lines and back, appends them to an owner-only log file, and
 * reads them back filtered by device and time. toJsonLine and fromJsonLine are the two sides of
 * one format: append writes what toJsonLine makes, and read parses each line with fromJsonLine
 * before matchesDevice and the time bounds filter it. countsByKind and countsToJson turn a
 * BookDifference into the per-kind counts an entry carries. The path is fixed at construction and
 * each append opens and closes the file, so no descriptor is held between calls.
 */
#include "exchange/AuditLog.h"

#include "abxchg/FileIo.h"
#include "exchange/StateFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include <sys/stat.h>
#include <unistd.h>

namespace
{
constexpr mode_t kOwnerOnly = 0600;

QJsonObject countsObject(const KindCounts& counts)
{
    return {{QStringLiteral("added"), counts.added},
            {QStringLiteral("changed"), counts.changed},
            {QStringLiteral("removed"), counts.removed}};
}

// The address without its port: "[fe80::1]:8080" and "fe80::1" name the same device.
QString hostOf(const QString& address)
{
    // Bracketed IPv6: the host is the text between '[' and the first ']', so "[fe80::1]:8080"
    // gives "fe80::1".
    if (address.startsWith(QLatin1Char('[')))
        return address.mid(1, address.indexOf(QLatin1Char(']')) - 1);
    return address.count(QLatin1Char(':')) == 1 ? address.section(QLatin1Char(':'), 0, 0) : address;
}

// A filter names a device by its address, with or without the port, or by its name.
bool matchesDevice(const AuditEntry& entry, const QString& filter)
{
    return filter.isEmpty() || entry.deviceAddress.compare(filter, Qt::CaseInsensitive) == 0
           || hostOf(entry.deviceAddress).compare(hostOf(filter), Qt::CaseInsensitive) == 0
           || entry.deviceName.compare(filter, Qt::CaseInsensitive) == 0;
}
} // namespace

QJsonObject countsToJson(const QMap<QString, KindCounts>& counts)
{
    QJsonObject object;
    // QMap iterates in key order, so the kinds come out sorted by key rather than in
    // kindsInOrder().
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        object.insert(it.key(), countsObject(it.value()));
    return object;
}

QMap<QString, KindCounts> countsByKind(const BookDifference& difference)
{
    QMap<QString, KindCounts> counts;
    for (const BookKind kind : kindsInOrder()) {
        const KindCounts kindCounts = difference.countsOf(kind);
        // A kind with all three counts at zero is left out, so an empty difference gives an empty
        // map and the line's counts object is {}.
        if (kindCounts.added != 0 || kindCounts.changed != 0 || kindCounts.removed != 0)
            counts.insert(kindKey(kind), kindCounts);
    }
    return counts;
}

AuditLog::AuditLog(QString path) : m_path(std::move(path))
{}

QString AuditLog::defaultPath()
{
    return stateFolder() + QStringLiteral("/audit.jsonl");
}

QByteArray AuditLog::toJsonLine(const AuditEntry& entry)
{
    const QJsonObject object{{QStringLiteral("time"), entry.time.toUTC().toString(Qt::ISODate)},
                             {QStringLiteral("user"), entry.user},
                             {QStringLiteral("source"), entry.source},
                             {QStringLiteral("command"), entry.command},
                             {QStringLiteral("device"), entry.deviceAddress},
                             {QStringLiteral("deviceName"), entry.deviceName},
                             {QStringLiteral("counts"), countsToJson(entry.counts)},
                             {QStringLiteral("result"), entry.result},
                             {QStringLiteral("snapshot"), entry.snapshot}};
    // Compact output holds no newline, so the appended '\n' is the only one and each entry stays
    // one line for read to split on.
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

std::optional<AuditEntry> AuditLog::fromJsonLine(const QByteArray& line)
{
    const QJsonDocument document = QJsonDocument::fromJson(line);
    if (!document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    AuditEntry entry;
    // The time is required: a line whose time does not parse as ISO 8601 is not taken as an entry.
    entry.time = QDateTime::fromString(object.value(QStringLiteral("time")).toString(), Qt::ISODate);
    if (!entry.time.isValid())
        return std::nullopt;
    entry.user = object.value(QStringLiteral("user")).toString();
    entry.source = object.value(QStringLiteral("source")).toString();
    entry.command = object.value(QStringLiteral("command")).toString();
    entry.deviceAddress = object.value(QStringLiteral("device")).toString();
    entry.deviceName = object.value(QStringLiteral("deviceName")).toString();
    entry.result = object.value(QStringLiteral("result")).toString();
    entry.snapshot = object.value(QStringLiteral("snapshot")).toString();
    // Missing text fields read as empty strings and missing counts as 0, so a line lacking some
    // keys still loads.
    const QJsonObject counts = object.value(QStringLiteral("counts")).toObject();
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it) {
        const QJsonObject kind = it.value().toObject();
        entry.counts.insert(it.key(), {kind.value(QStringLiteral("added")).toInt(),
                                       kind.value(QStringLiteral("changed")).toInt(),
                                       kind.value(QStringLiteral("removed")).toInt()});
    }
    return entry;
}

bool AuditLog::append(const AuditEntry& entry) const
{
    // One write of a whole line to a file opened for appending: lines of programs writing at the
    // same time never mix. The log is made owner-only, never followed through a link, and kept
    // only in a folder of the user's own.
    if (!makeOwnFolder(QFileInfo(m_path).absolutePath()))
        return false;
    const int fd = openOwnFileForAppend(m_path);
    if (fd < 0)
        return false;
    // A log made by an older version or by hand may be readable by others: it never stays so.
    ::fchmod(fd, kOwnerOnly);
    const QByteArray line = toJsonLine(entry);
    // One write call on the append descriptor puts the whole line at the end in one piece; a
    // partial write counts as failure below.
    const ssize_t written = ::write(fd, line.constData(), static_cast<size_t>(line.size()));
    const bool closed = ::close(fd) == 0;
    // Success needs every byte written and the close to succeed; write's -1 on an error also fails
    // the comparison.
    return written == line.size() && closed;
}

QList<AuditEntry> AuditLog::read(const QString& deviceFilter, const QDateTime& from,
                                 const QDateTime& to) const
{
    QList<AuditEntry> entries;
    QFile file(m_path);
    // A log that does not exist yet or cannot be opened reads as no entries, not as an error.
    if (!file.open(QIODevice::ReadOnly))
        return entries;
    while (!file.atEnd()) {
        // Unparsable lines and lines without a valid time come back as nullopt and are skipped
        // without ending the read.
        const auto entry = fromJsonLine(file.readLine());
        if (!entry || !matchesDevice(*entry, deviceFilter))
            continue;
        // Both bounds are inclusive: an entry stamped exactly at from or at to is kept.
        if ((from.isValid() && entry->time < from) || (to.isValid() && entry->time > to))
            continue;
        entries.append(*entry);
    }
    return entries;
}

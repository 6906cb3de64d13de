#pragma once

#include "exchange/BookDifference.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>

// One write to a device, as the audit log keeps it. Nothing in it is secret: no password and no
// login name of a server entry ever reaches the log.
struct AuditEntry
{
    QDateTime time;                   // UTC
    QString user;                     // the local user who wrote
    QString deviceAddress;            // "usb", an IPv4 or IPv6 address, with ":port" when not the default
    QString deviceName;               // the device's name when known, else empty
    QString command;                  // "save", "restore", "distribute", "write" ...
    QString source;                   // "program" or "abectl"
    QMap<QString, KindCounts> counts; // by kindKey()
    QString result;                   // "ok", or what failed in a few words
    QString snapshot;                 // the id of the device's book as it was before; empty: none kept
};

// Counts per kind of a difference, keyed by kindKey(); kinds without a change are left out.
QMap<QString, KindCounts> countsByKind(const BookDifference& difference);
// Counts per kind as the log's lines hold them: {"<kind>": {"added", "changed", "removed"}}.
QJsonObject countsToJson(const QMap<QString, KindCounts>& counts);

// The audit log: one JSON object per line, appended, in the user's state folder, readable by its
// owner only. Several programs may append at once: each line is written with one append.
class AuditLog
{
public:
    explicit AuditLog(QString path = defaultPath());

    // audit.jsonl in the state folder
    static QString defaultPath();

    // False when the line could not be written.
    bool append(const AuditEntry& entry) const;

    // The entries, oldest first; lines that are not entries are skipped. An empty deviceFilter
    // takes every device; an invalid from or to bounds nothing.
    QList<AuditEntry> read(const QString& deviceFilter = {}, const QDateTime& from = {},
                           const QDateTime& to = {}) const;

    static QByteArray toJsonLine(const AuditEntry& entry);
    static std::optional<AuditEntry> fromJsonLine(const QByteArray& line);

    const QString& path() const { return m_path; }

private:
    QString m_path;
};

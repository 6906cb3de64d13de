/*
 * Reads fault settings from JSON and from a comma list, shows them as JSON, and guards the faults
 * in force behind a mutex. applyFaultsJson takes the known names from faultsToJson of a default
 * DeviceFaults and refuses any other key. It then reads each named value into a copy with
 * readFlag, readFaxIds or readCount, and stores the copy only if all of them pass. A key left out
 * keeps its current value.
 */
#include "DeviceFaults.h"

#include <QJsonArray>
#include <QStringList>

namespace
{
// Fax ids run from 1 to 200, matching the 200 fax entries the service description gives.
constexpr int kMaxFaxId = 200;
// 600000 ms is ten minutes.
constexpr int kMaxLatencyMs = 600000;

bool readFlag(const QJsonObject& json, const QString& key, bool& value, QString* error)
{
    const QJsonValue given = json.value(key);
    if (given.isUndefined())
        return true;
    if (!given.isBool()) {
        *error = QStringLiteral("%1 must be true or false").arg(key);
        return false;
    }
    value = given.toBool();
    return true;
}

template <class Number>
bool readCount(const QJsonObject& json, const QString& key, qint64 max, Number& value, QString* error)
{
    const QJsonValue given = json.value(key);
    if (given.isUndefined())
        return true;
    // A non-number becomes -1 and fails the range check. A fraction fails the whole-number test:
    // e.g. 2.5 truncates to 2, which differs from 2.5.
    const double number = given.toDouble(-1);
    if (!given.isDouble() || number < 0 || number > double(max) || number != double(qint64(number))) {
        *error = QStringLiteral("%1 must be a whole number from 0 to %2").arg(key).arg(max);
        return false;
    }
    // The range check above keeps the value within max, so the cast to Number loses nothing.
    value = static_cast<Number>(number);
    return true;
}

bool readFaxIds(const QJsonObject& json, const QString& key, std::set<quint16>& ids, QString* error)
{
    const QJsonValue given = json.value(key);
    if (given.isUndefined())
        return true;
    if (!given.isArray()) {
        *error = QStringLiteral("%1 must be an array").arg(key);
        return false;
    }
    std::set<quint16> read;
    const QJsonArray array = given.toArray();
    for (const QJsonValue& id : array) {
        // toInt gives -1 for anything that is not a whole number, so 3.5 is refused as well as
        // strings.
        const int number = id.toInt(-1);
        if (!id.isDouble() || number < 1 || number > kMaxFaxId) {
            *error = QStringLiteral("%1 must list fax ids from 1 to %2").arg(key).arg(kMaxFaxId);
            return false;
        }
        read.insert(static_cast<quint16>(number));
    }
    // Duplicates collapse in the set, and an empty array clears the ids. Nothing is kept if any id
    // fails.
    ids = read;
    return true;
}
} // namespace

QJsonObject faultsToJson(const DeviceFaults& faults)
{
    QJsonArray ids;
    for (const quint16 id : faults.delayedFaxIds)
        ids.append(int(id));
    return {
        {QStringLiteral("notReady"), faults.notReady},
        {QStringLiteral("scannerBusy"), faults.scannerBusy},
        {QStringLiteral("panelBusy"), faults.panelBusy},
        {QStringLiteral("delayedFaxIds"), ids},
        {QStringLiteral("latencyMs"), faults.latencyMs},
        {QStringLiteral("dropUpdateAfterBytes"), faults.dropUpdateAfterBytes},
        {QStringLiteral("stallReadAfterBytes"), faults.stallReadAfterBytes},
    };
}

bool applyFaultsJson(const QJsonObject& json, DeviceFaults& faults, QString* error)
{
    // A fault added to faultsToJson becomes a known name here with no further change.
    const QJsonObject known = faultsToJson(DeviceFaults());
    for (auto it = json.begin(); it != json.end(); ++it) {
        if (!known.contains(it.key())) {
            *error = QStringLiteral("unknown fault %1").arg(it.key());
            return false;
        }
    }
    DeviceFaults changed = faults;
    const bool read = readFlag(json, QStringLiteral("notReady"), changed.notReady, error)
                      && readFlag(json, QStringLiteral("scannerBusy"), changed.scannerBusy, error)
                      && readFlag(json, QStringLiteral("panelBusy"), changed.panelBusy, error)
                      && readFaxIds(json, QStringLiteral("delayedFaxIds"), changed.delayedFaxIds, error)
                      && readCount(json, QStringLiteral("latencyMs"), kMaxLatencyMs, changed.latencyMs, error)
                      && readCount(json, QStringLiteral("dropUpdateAfterBytes"), INT32_MAX,
                                   changed.dropUpdateAfterBytes, error)
                      && readCount(json, QStringLiteral("stallReadAfterBytes"), INT32_MAX,
                                   changed.stallReadAfterBytes, error);
    if (read)
        faults = changed;
    return read;
}

bool parseFaxIdList(const QString& text, std::set<quint16>& ids)
{
    std::set<quint16> read;
    // An empty text splits into one empty part and is refused, as are "3,,7" and ids out of range.
    // Spaces around ids are allowed.
    for (const QString& part : text.split(QLatin1Char(','))) {
        bool isNumber = false;
        const int id = part.trimmed().toInt(&isNumber);
        if (!isNumber || id < 1 || id > kMaxFaxId)
            return false;
        read.insert(static_cast<quint16>(id));
    }
    ids = read;
    return true;
}

DeviceFaults FaultControls::current() const
{
    const std::lock_guard<std::mutex> guard(m_lock);
    return m_faults;
}

bool FaultControls::apply(const QJsonObject& json, QString* error)
{
    // The whole read-and-replace runs under the lock, so a request never sees half a change.
    const std::lock_guard<std::mutex> guard(m_lock);
    return applyFaultsJson(json, m_faults, error);
}

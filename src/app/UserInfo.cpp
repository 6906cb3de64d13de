/*
 * Reads and writes the program's stored settings through a QSettings object opened for each call.
 * Each getter looks up a value, named from the string table, in the per-user settings and falls
 * back to a default when the value is missing or unusable; GetDestType and GetDeviceUri also fall
 * back to the machine-wide device group. Each setter writes one value, syncs at once and reports
 * the settings status. Without a QCoreApplication instance, getters give defaults and setters give
 * false. The Config record and the last file name are packed little-endian by hand, so their byte
 * layout is fixed.
 */
#include "app/UserInfo.h"

#include "app/SettingsLocation.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"

#include <QCoreApplication>
#include <QtEndian>

#include <algorithm>

namespace
{
const QString kDefaultCommunityName = QStringLiteral("kvorna");
const QString kHttpPrefix = QStringLiteral("http://");
constexpr int kMaxInternationalPrefixDigits = 4;

bool hasApplication()
{
    return QCoreApplication::instance() != nullptr;
}

// A stored number; a missing or non-numeric value gives the default.
int readNumber(const QSettings& settings, const QString& name, int defaultValue)
{
    bool ok = false;
    const int value = settings.value(name).toInt(&ok);
    return ok ? value : defaultValue;
}

// The application is checked before the settings are opened, so no QSettings object is created
// without one.
int readUserNumber(StringId name, int defaultValue)
{
    if (!hasApplication())
        return defaultValue;
    return readNumber(*openUserSettings(), loadString(name), defaultValue);
}

QVariant readUserValue(StringId name)
{
    if (!hasApplication())
        return {};
    return openUserSettings()->value(loadString(name));
}

// sync runs before the status is read, so a failed write shows up in this call's result. Each call
// opens and drops its own QSettings.
bool writeNamedValue(const QString& name, const QVariant& value)
{
    if (!hasApplication())
        return false;
    auto settings = openUserSettings();
    settings->setValue(name, value);
    settings->sync();
    return settings->status() == QSettings::NoError;
}

bool writeUserValue(StringId name, const QVariant& value)
{
    return writeNamedValue(loadString(name), value);
}

// The returned settings are scoped to the device group, so names read from them resolve below the
// machine-wide model key.
std::unique_ptr<QSettings> openMachineDeviceSettings()
{
    auto settings = openMachineSettings();
    settings->beginGroup(machineDeviceGroup());
    return settings;
}

// "http://host:port" names the device by its service address; the program wants the host alone.
QString stripServiceAddress(const QString& uri)
{
    if (!uri.startsWith(kHttpPrefix))
        return uri;
    const QString rest = uri.mid(kHttpPrefix.size());
    // A bracketed IPv6 address holds colons of its own: the port can only follow the bracket.
    qsizetype from = 0;
    if (rest.startsWith(QLatin1Char('['))) {
        const qsizetype close = rest.indexOf(QLatin1Char(']'));
        if (close > 0)
            from = close + 1;
    }
    const qsizetype colon = rest.indexOf(QLatin1Char(':'), from);
    return colon < 0 ? rest : rest.left(colon);
}
} // namespace

bool ConfigRecord::operator==(const ConfigRecord& other) const
{
    return deviceAccess == other.deviceAccess && searchMode == other.searchMode
           && speedDialMode == other.speedDialMode && flags == other.flags;
}

int CUserInfo::GetDestType() const
{
    // -1 is both the default and the "none saved" marker. A missing, non-numeric or -1 user value
    // therefore falls through to the machine-wide value.
    const int destType = readUserNumber(IDS_VALUE_DEST_TYPE, -1);
    if (destType != -1 || !hasApplication())
        return destType;
    return readNumber(*openMachineDeviceSettings(), loadString(IDS_VALUE_DEST_TYPE), -1);
}

bool CUserInfo::SetDestType(int destType)
{
    return writeUserValue(IDS_VALUE_DEST_TYPE, destType);
}

QString CUserInfo::GetDeviceUri() const
{
    if (!hasApplication())
        return {};
    const QString name = loadString(IDS_VALUE_DEVICE_URI);
    const auto user = openUserSettings();
    // contains decides here, not emptiness, so a stored empty string hides the machine-wide value.
    // Only the user value is stripped of its service address; the machine-wide value is returned
    // as stored.
    if (user->contains(name))
        return stripServiceAddress(user->value(name).toString());
    return openMachineDeviceSettings()->value(name).toString();
}

bool CUserInfo::SetDeviceUri(const QString& uri)
{
    return writeUserValue(IDS_VALUE_DEVICE_URI, uri);
}

int CUserInfo::GetConTypeSave() const
{
    return readUserNumber(IDS_VALUE_CON_TYPE_SAVE, 1);
}

bool CUserInfo::SetConTypeSave(int save)
{
    // Any nonzero value is stored as 1.
    return writeUserValue(IDS_VALUE_CON_TYPE_SAVE, save != 0 ? 1 : 0);
}

QString CUserInfo::GetCommunityName() const
{
    const QVariant value = readUserValue(IDS_VALUE_COMMUNITY_NAME);
    // isValid separates a missing value from a stored empty one, so an empty community name stays
    // empty instead of becoming the default.
    return value.isValid() ? value.toString() : kDefaultCommunityName;
}

bool CUserInfo::SetCommunityName(const QString& name)
{
    return writeUserValue(IDS_VALUE_COMMUNITY_NAME, name);
}

int CUserInfo::GetDiscoveryTimeOut() const
{
    const int seconds = readUserNumber(IDS_VALUE_DISCOVERY_TIME_OUT, kDefaultDiscoveryTimeOut);
    // The setter writes any number; the range is applied on reading, so a stored 0 or 90 reads as
    // 4.
    return seconds >= 1 && seconds <= 60 ? seconds : kDefaultDiscoveryTimeOut;
}

bool CUserInfo::SetDiscoveryTimeOut(int seconds)
{
    return writeUserValue(IDS_VALUE_DISCOVERY_TIME_OUT, seconds);
}

QString CUserInfo::GetSubnet() const
{
    return readUserValue(IDS_VALUE_SUBNET).toString();
}

bool CUserInfo::SetSubnet(const QString& subnet)
{
    return writeUserValue(IDS_VALUE_SUBNET, subnet);
}

ConfigRecord CUserInfo::GetConfig() const
{
    const QByteArray bytes = readUserValue(IDS_VALUE_CONFIG).toByteArray();
    // A value of any other length, including a missing one, gives the default record. The fields
    // sit at byte offsets 0, 4, 8 and 12.
    if (bytes.size() != ConfigRecord::kSize)
        return {};
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    ConfigRecord config;
    config.deviceAccess = qFromLittleEndian<qint32>(data);
    config.searchMode = qFromLittleEndian<qint32>(data + 4);
    config.speedDialMode = qFromLittleEndian<qint32>(data + 8);
    config.flags = qFromLittleEndian<qint32>(data + 12);
    return config;
}

bool CUserInfo::SetConfig(const ConfigRecord& config)
{
    // The buffer is zero-filled, then each field is written at the offset and in the byte order
    // GetConfig reads.
    QByteArray bytes(ConfigRecord::kSize, '\0');
    auto* data = reinterpret_cast<uchar*>(bytes.data());
    qToLittleEndian<qint32>(config.deviceAccess, data);
    qToLittleEndian<qint32>(config.searchMode, data + 4);
    qToLittleEndian<qint32>(config.speedDialMode, data + 8);
    qToLittleEndian<qint32>(config.flags, data + 12);
    return writeUserValue(IDS_VALUE_CONFIG, bytes);
}

QString CUserInfo::GetLastFileName() const
{
    const QByteArray bytes = readUserValue(IDS_VALUE_LAST_FILE_NAME).toByteArray();
    QString path;
    path.reserve(bytes.size() / 2);
    // Reads 16-bit little-endian units up to the first zero unit or the end of the data. An odd
    // trailing byte is ignored, so 5 bytes give at most two characters.
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2) {
        const auto unit = qFromLittleEndian<char16_t>(bytes.constData() + i);
        if (unit == 0)
            break;
        path.append(QChar(unit));
    }
    return path;
}

bool CUserInfo::SetLastFileName(const QString& path)
{
    // UTF-16 with its terminating NUL, as the file name has always been stored.
    QByteArray bytes((path.size() + 1) * 2, '\0');
    // The last two bytes stay zero as the terminator; for example, "a.pab" (5 characters) makes 12
    // bytes.
    for (qsizetype i = 0; i < path.size(); ++i)
        qToLittleEndian<char16_t>(path.at(i).unicode(), bytes.data() + 2 * i);
    return writeUserValue(IDS_VALUE_LAST_FILE_NAME, bytes);
}

QByteArray CUserInfo::GetColumnData() const
{
    return readUserValue(IDS_VALUE_COLUMN_DATA).toByteArray();
}

bool CUserInfo::SetColumnData(const QByteArray& data)
{
    return writeUserValue(IDS_VALUE_COLUMN_DATA, data);
}

std::optional<QByteArray> CUserInfo::GetProfileBinary(const QString& name) const
{
    if (!hasApplication())
        return std::nullopt;
    const QVariant value = openUserSettings()->value(name);
    if (!value.isValid())
        return std::nullopt;
    return value.toByteArray();
}

bool CUserInfo::WriteProfileBinary(const QString& name, const QByteArray& value)
{
    return writeNamedValue(name, value);
}

int CUserInfo::GetDebugFlag() const
{
    return readUserNumber(IDS_VALUE_DEBUG_FLAG, 0);
}

QString CUserInfo::GetWebSiteAddress() const
{
    const QString stored = readUserValue(IDS_VALUE_WEB_SITE).toString();
    // An empty stored address counts as unset, unlike an empty community name.
    return stored.isEmpty() ? loadString(IDS_WEB_SITE_ADDRESS) : stored;
}

QString CUserInfo::internationalPrefix() const
{
    const QString prefix = readUserValue(IDS_VALUE_INTERNATIONAL_PREFIX).toString();
    // The value is checked on reading as well as on writing, so a stored "+44" reads as "00".
    return isInternationalPrefix(prefix) ? prefix : defaultInternationalPrefix();
}

bool CUserInfo::setInternationalPrefix(const QString& prefix)
{
    // Short-circuit evaluation means an invalid prefix is never written and gives false.
    return isInternationalPrefix(prefix) && writeUserValue(IDS_VALUE_INTERNATIONAL_PREFIX, prefix);
}

QByteArray CUserInfo::scanAccountFileKey() const
{
    constexpr int kKeyCharacters = 7;
    // Only a stored key of exactly seven Latin-1 characters replaces the default. The appended
    // zero byte makes the result eight bytes in either case.
    QByteArray key = readUserValue(IDS_VALUE_SCAN_ACCOUNT_KEY).toString().toLatin1();
    if (key.size() != kKeyCharacters)
        key = QByteArrayLiteral("Qn518Sk");
    key.append('\0');
    return key;
}

bool isInternationalPrefix(const QString& prefix)
{
    // An empty value or one of more than four characters fails before the digit check. For
    // example, "011" passes, "00111" fails on length, and "+1" fails on the "+".
    if (prefix.isEmpty() || prefix.size() > kMaxInternationalPrefixDigits)
        return false;
    return std::all_of(prefix.cbegin(), prefix.cend(),
                       [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The Config record: four 32-bit numbers stored together, little-endian, 16 bytes.
struct ConfigRecord
{
    // 1: the printer address book is read from and written to the device; 0: never.
    qint32 deviceAccess = 1;
    // 1: the search bar filters while typing; 0: only when Enter is pressed.
    qint32 searchMode = 1;
    // 1: new printer entries take the smallest free id; any other value: the id after the largest.
    qint32 speedDialMode = 1;
    // Bit 0: do not show "Unable to connect to the device" again.
    qint32 flags = 0;

    static constexpr qint32 kFlagNoConnectCaution = 0x1;
    static constexpr qint32 kSpeedDialFromSmallest = 1;
    static constexpr qint32 kSpeedDialFromLargest = 2;
    static constexpr int kSize = 16;

    // The device may be read only while access is on (1); it is written unless access is off
    // (0). A stored value that is neither lets no read happen, so nothing is written either.
    bool deviceAccessOn() const { return deviceAccess == 1; }
    bool deviceAccessOff() const { return deviceAccess == 0; }
    bool realTimeSearch() const { return searchMode != 0; }
    bool newIdsFromLargest() const { return speedDialMode != kSpeedDialFromSmallest; }
    bool connectCautionSilenced() const { return (flags & kFlagNoConnectCaution) != 0; }

    bool operator==(const ConfigRecord& other) const;
};

// The stored settings of the program, one getter and one setter per value. Getters return the
// value or its default and never fail; setters report whether the value was written. Without an
// application object nothing is read or written.
class CUserInfo
{
public:
    static constexpr int kDefaultDiscoveryTimeOut = 4;
    // Dialled for "+" from most of the world; North America dials "011".
    static QString defaultInternationalPrefix() { return QStringLiteral("00"); }

    virtual ~CUserInfo() = default;

    // 0 USB, 1 network, 2 offline, -1 none saved; falls back to the machine-wide value.
    int GetDestType() const;
    bool SetDestType(int destType);
    // The device address for the network connection.
    QString GetDeviceUri() const;
    bool SetDeviceUri(const QString& uri);
    // 1: use the saved connection at start-up without asking.
    int GetConTypeSave() const;
    bool SetConTypeSave(int save);
    QString GetCommunityName() const;
    bool SetCommunityName(const QString& name);
    // Seconds of a network search, 1 to 60.
    int GetDiscoveryTimeOut() const;
    bool SetDiscoveryTimeOut(int seconds);
    QString GetSubnet() const;
    bool SetSubnet(const QString& subnet);
    ConfigRecord GetConfig() const;
    bool SetConfig(const ConfigRecord& config);
    // The PC Fax address book file in use.
    QString GetLastFileName() const;
    bool SetLastFileName(const QString& path);
    // The entry list's column layout, as the list builds and reads it.
    QByteArray GetColumnData() const;
    bool SetColumnData(const QByteArray& data);
    // A binary value of the main window's layout (placement, pane sizes, bars) by its name;
    // nothing when it was never stored.
    std::optional<QByteArray> GetProfileBinary(const QString& name) const;
    bool WriteProfileBinary(const QString& name, const QByteArray& value);
    // The debug bits; kDebugNoDevice treats the device as connected without reading it.
    static constexpr int kDebugNoDevice = 0x1;
    int GetDebugFlag() const;
    bool debugWithoutDevice() const { return (GetDebugFlag() & kDebugNoDevice) != 0; }
    // The maker's web site that About opens; an administrator may point it at a local page.
    QString GetWebSiteAddress() const;
    // What imports dial for a number's leading "+"; a stored value that is not a prefix (see
    // isInternationalPrefix) reads as the default. The setter refuses such a value.
    QString internationalPrefix() const;
    bool setInternationalPrefix(const QString& prefix);
    // The key of the scanner account file: 7 characters and a zero byte. A setting rather than a
    // constant, so that a site can give its files its own key; a value of another length reads as
    // the default.
    QByteArray scanAccountFileKey() const;
};

// An international dialling prefix the device can dial: one to four digits ("00", "011").
bool isInternationalPrefix(const QString& prefix);

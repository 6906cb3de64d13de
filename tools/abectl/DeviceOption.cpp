/*
 * Turns the --usb and --net options into a DeviceChoice and connects the exchange to it. A network
 * address is split into host and port, with 0 standing for the standard port. libraryAddress puts
 * an IPv6 host back in brackets for the library, and label adds the port for messages.
 * connectDevice sets the library's ports before SetDevice, so each connection uses its own
 * choice's port.
 */
#include "DeviceOption.h"

#include "abxchg/abxchgif.h"
#include "exchange/AdrInputOutput.h"

#include <QCommandLineParser>
#include <QHostAddress>

namespace
{
constexpr quint16 kStandardNetworkPort = 80;
constexpr quint16 kStandardUsbPort = 60000;

bool parsePort(const QString& text, quint16& port)
{
    bool ok = false;
    const uint value = text.toUInt(&ok);
    // 0 is refused because a port of 0 stands for the standard port. "65536", "-1", "" and "80x"
    // are refused too.
    if (!ok || value == 0 || value > 65535)
        return false;
    port = static_cast<quint16>(value);
    return true;
}

bool isIpv6(const QString& host)
{
    return QHostAddress(host).protocol() == QAbstractSocket::IPv6Protocol;
}
} // namespace

QString DeviceChoice::label() const
{
    if (type == ConnectionType::Usb)
        return QStringLiteral("usb");
    const QString address = libraryAddress();
    // An IPv6 host with port 631 gives "[host]:631", and a host name with port 0 gives just the
    // name.
    return port == 0 ? address : address + QLatin1Char(':') + QString::number(port);
}

QString DeviceChoice::libraryAddress() const
{
    return isIpv6(host) ? QLatin1Char('[') + host + QLatin1Char(']') : host;
}

bool parseNetworkAddress(const QString& text, QString& host, quint16& port, QString* error)
{
    port = 0;
    QString portText;
    // In the bracketed form, "[V6]" alone leaves port 0 and "[V6]:631" gives port 631. A missing
    // ']', a non-IPv6 text inside the brackets, or text after ']' that does not start with ':' is
    // refused.
    if (text.startsWith(QLatin1Char('['))) {
        const qsizetype close = text.indexOf(QLatin1Char(']'));
        host = text.mid(1, close - 1);
        const QString rest = close < 0 ? QString() : text.mid(close + 1);
        if (close < 0 || !isIpv6(host) || (!rest.isEmpty() && !rest.startsWith(QLatin1Char(':')))) {
            *error = QStringLiteral("'%1' is not an address: write an IPv6 address as [2001:db8::1] or "
                                    "[2001:db8::1]:PORT")
                         .arg(text);
            return false;
        }
        portText = rest.mid(1);
        if (rest.isEmpty())
            return true;
    } else if (text.count(QLatin1Char(':')) > 1) {
        // An IPv6 address without brackets has no room for a port.
        host = text;
        // With more than one colon the whole text must be an IPv6 address, so "a:b:80" is refused
        // rather than read as host and port.
        if (!isIpv6(host)) {
            *error = QStringLiteral("'%1' is not an address").arg(text);
            return false;
        }
        return true;
    } else {
        const qsizetype colon = text.indexOf(QLatin1Char(':'));
        host = colon < 0 ? text : text.left(colon);
        if (host.isEmpty()) {
            *error = QStringLiteral("'%1' names no device: give an address such as 192.0.2.7").arg(text);
            return false;
        }
        if (colon < 0)
            return true;
        // An empty text after the colon, as in "host:", fails parsePort below and is refused.
        portText = text.mid(colon + 1);
    }
    if (!parsePort(portText, port)) {
        *error =
            QStringLiteral("'%1' has no valid port: give a number from 1 to 65535 after the colon").arg(text);
        return false;
    }
    return true;
}

void addDeviceOptions(QCommandLineParser& parser)
{
    parser.addOption({QStringLiteral("usb"), QStringLiteral("The device on USB (its IPP-over-USB proxy).")});
    parser.addOption({QStringLiteral("net"),
                      QStringLiteral("The device on the network at ADDRESS, with :PORT when not 80 "
                                     "(an IPv6 address in brackets)."),
                      QStringLiteral("ADDRESS[:PORT]")});
}

bool deviceFromOptions(const QCommandLineParser& parser, DeviceChoice& device, QString* error)
{
    const bool usb = parser.isSet(QStringLiteral("usb"));
    const bool net = parser.isSet(QStringLiteral("net"));
    if (usb && net) {
        *error = QStringLiteral("give either --usb or --net, not both");
        return false;
    }
    // Reset so that no field of an earlier choice survives. With neither option given, the default
    // choice is returned with true.
    device = DeviceChoice();
    if (usb)
        device.type = ConnectionType::Usb;
    if (!net)
        return true;
    device.type = ConnectionType::Network;
    return parseNetworkAddress(parser.value(QStringLiteral("net")), device.host, device.port, error);
}

void useNetworkPort(quint16 port)
{
    // Zero falls back to the standard network port. The USB port is always the fixed one.
    Abif_SetDevicePorts(port == 0 ? kStandardNetworkPort : port, kStandardUsbPort);
}

bool connectDevice(CAdrInputOutput& exchange, const DeviceChoice& device, QString* error)
{
    useNetworkPort(device.port);
    if (exchange.SetDevice(device.type, device.libraryAddress()) == ABIF_OK)
        return true;
    *error =
        QStringLiteral("'%1' is not a device address: give an IPv4 address, an IPv6 address or a host name")
            .arg(device.label());
    return false;
}

#include "app/CommandLineInfo.h"

#include <utility>

namespace
{
// A parameter starting with "-" is a switch. One starting with "/" is a switch only when no
// further "/" follows: "/NET" is one, while "/home/user/book.abd" is an absolute path.
bool isSwitch(const QString& parameter)
{
    if (parameter.startsWith(QLatin1Char('-')))
        return true;
    return parameter.startsWith(QLatin1Char('/')) && parameter.indexOf(QLatin1Char('/'), 1) < 0;
}
} // namespace

void CABECommandLineInfo::parseCommandLine(const QStringList& parameters)
{
    for (qsizetype i = 0; i < parameters.size(); ++i) {
        const QString& parameter = parameters.at(i);
        const bool isFlag = isSwitch(parameter);
        ParseParameter(isFlag ? parameter.mid(1) : parameter, isFlag, i + 1 == parameters.size());
    }
}

void CABECommandLineInfo::ParseParameter(const QString& param, bool isFlag, bool isLast)
{
    Q_UNUSED(isLast);
    if (isFlag && param == QLatin1String("NET")) {
        expectAddress = true;
        connectionType = ConnectionType::Network;
        m_afterNetworkSwitch = true;
        return;
    }
    if (isFlag && param == QLatin1String("USB")) {
        connectionType = ConnectionType::Usb;
        return;
    }
    // The address is never also a file to open, not even the second one of a repeated switch.
    const bool afterNetworkSwitch = std::exchange(m_afterNetworkSwitch, false);
    if (expectAddress && address.isEmpty()) {
        address = param;
        return;
    }
    if (afterNetworkSwitch)
        return;
    // Switches of no meaning here are ignored; the first plain parameter is the file to open.
    if (!isFlag && m_fileName.isEmpty()) {
        m_fileName = param;
        m_shellCommand = FileOpen;
    }
}

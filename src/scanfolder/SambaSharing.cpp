#include "scanfolder/SambaSharing.h"

#include "scanfolder/HelperProcess.h"
#include "scanfolder/SambaListing.h"
#include "scanfolder/helper/HelperTypes.h"

#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QHostInfo>
#include <QNetworkInterface>
#include <QStandardPaths>

#include <pwd.h>
#include <unistd.h>

namespace
{
constexpr int kNetbiosNameLength = 15;
const QString kPasswdFile = QStringLiteral("/etc/passwd");

bool isNetworkIpv4(const QHostAddress& address)
{
    return address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback();
}

// Distributions map the host name to a loopback address (127.0.1.1), which no scanner can reach:
// then the address of the first connected interface stands in.
QString firstNetworkIpv4()
{
    for (const QHostAddress& address : QHostInfo::fromName(QHostInfo::localHostName()).addresses()) {
        if (isNetworkIpv4(address))
            return address.toString();
    }
    for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
        if (!interface.flags().testFlag(QNetworkInterface::IsUp)
            || !interface.flags().testFlag(QNetworkInterface::IsRunning))
            continue;
        for (const QNetworkAddressEntry& entry : interface.addressEntries()) {
            if (isNetworkIpv4(entry.ip()))
                return entry.ip().toString();
        }
    }
    return {};
}
} // namespace

SambaSharingSettings productionSambaSettings()
{
    SambaSharingSettings settings;
    settings.helper = QStringLiteral(ABE_HELPER_INSTALLED_PATH);
    // An administrator running the program needs no consent: the helper runs as it is.
    if (::geteuid() == 0) {
        settings.privilegedCommand = {settings.helper};
        return settings;
    }
    const QString development = qEnvironmentVariable(kDevelopmentHelperVariable);
    if (QDir::isAbsolutePath(development))
        settings.helper = development;
    const QString pkexec = QStandardPaths::findExecutable(QStringLiteral("pkexec"));
    if (!pkexec.isEmpty())
        settings.privilegedCommand = {pkexec, settings.helper};
    return settings;
}

SambaSharing::SambaSharing(SambaSharingSettings settings) : m_settings(std::move(settings))
{}

QStringList SambaSharing::withConfig(const QString& option, const QStringList& arguments) const
{
    if (m_settings.sambaConfig.isEmpty())
        return arguments;
    return QStringList{option, m_settings.sambaConfig} + arguments;
}

QString SambaSharing::computerName() const
{
    if (m_computerName.isEmpty())
        m_computerName = readComputerName();
    return m_computerName;
}

QString SambaSharing::readComputerName() const
{
    QStringList arguments = {QStringLiteral("-s"), QStringLiteral("--parameter-name=netbios name")};
    if (!m_settings.sambaConfig.isEmpty())
        arguments.append(m_settings.sambaConfig);
    QString name;
    if (const auto output = runSambaTool(QStringLiteral("testparm"), arguments))
        name = QString::fromUtf8(*output).section(QLatin1Char('\n'), 0, 0).trimmed();
    // Samba's own default when it has no name set or is not installed.
    if (name.isEmpty())
        name = QHostInfo::localHostName().section(QLatin1Char('.'), 0, 0).toUpper();
    return name.left(kNetbiosNameLength);
}

QString SambaSharing::localIpAddress() const
{
    return firstNetworkIpv4();
}

std::optional<QList<ShareInfo>> SambaSharing::listShares() const
{
    // The wizard asks at every key the user types; the tools take a tenth of a second each.
    if (m_sharesRead.isValid() && !m_sharesRead.hasExpired(kShareListFreshMs))
        return m_shares;
    m_shares = readShares();
    m_sharesRead.start();
    return m_shares;
}

std::optional<QList<ShareInfo>> SambaSharing::readShares() const
{
    QStringList configArguments = {QStringLiteral("-s")};
    if (!m_settings.sambaConfig.isEmpty())
        configArguments.append(m_settings.sambaConfig);
    const auto configured = runSambaTool(QStringLiteral("testparm"), configArguments);
    // Every user's usershares; a user the administrator has not allowed to make usershares may
    // not read them either, and then the list is unknown.
    const auto usershares =
        runSambaTool(QStringLiteral("net"),
                     withConfig(QStringLiteral("-s"), {QStringLiteral("usershare"), QStringLiteral("info"),
                                                       QStringLiteral("--long")}));
    if (!configured || !usershares)
        return std::nullopt;
    return sharesWithPath(*configured) + sharesWithPath(*usershares);
}

bool SambaSharing::accountExists(const QString& name) const
{
    if (name.isEmpty())
        return false;
    const QByteArray encoded = name.toUtf8();
    passwd entry = {};
    passwd* found = nullptr;
    char buffer[4096];
    return ::getpwnam_r(encoded.constData(), &entry, buffer, sizeof buffer, &found) == 0 && found != nullptr;
}

// Only /etc/passwd holds accounts of this computer: directory services may answer for others.
std::optional<QString> SambaSharing::localAccountComment(const QString& name) const
{
    QFile passwdFile(kPasswdFile);
    if (name.isEmpty() || !passwdFile.open(QIODevice::ReadOnly))
        return std::nullopt;
    while (!passwdFile.atEnd()) {
        // name:password:uid:gid:GECOS:home:shell; the comment is the first field of GECOS.
        const QList<QByteArray> fields = passwdFile.readLine().split(':');
        if (fields.size() >= 5 && QString::fromUtf8(fields.at(0)) == name)
            return QString::fromUtf8(fields.at(4)).section(QLatin1Char(','), 0, 0);
    }
    return std::nullopt;
}

// Samba logs accounts of its password database on by name whatever "map to guest" says (that
// only concerns unknown names and wrong passwords); what rules named logons out is no server.
bool SambaSharing::acceptsAccountLogons() const
{
    return !QStandardPaths::findExecutable(
                QStringLiteral("smbd"),
                {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/local/sbin"), QStringLiteral("/sbin")})
                .isEmpty();
}

int SambaSharing::runPrivilegedHelper(const QStringList& arguments, const QByteArray& input)
{
    return runHelperProcess(m_settings.privilegedCommand, withConfig(QStringLiteral("--config"), arguments),
                            input);
}

bool SambaSharing::isAccountEnabled(const QString& name)
{
    const auto known = m_knownEnabled.constFind(name);
    if (known != m_knownEnabled.cend())
        return *known;
    const int answer = runPrivilegedHelper({QStringLiteral("is-enabled"), name});
    // Only a real answer is kept: a refused consent is asked again next time.
    if (answer == kExitDone || answer == kExitNotEnabled)
        m_knownEnabled.insert(name, answer == kExitDone);
    return answer == kExitDone;
}

bool SambaSharing::setAccountEnabled(const QString& name, bool enable)
{
    const auto known = m_knownEnabled.constFind(name);
    if (known != m_knownEnabled.cend() && *known == enable)
        return true;
    if (runPrivilegedHelper(
            {QStringLiteral("set-enabled"), name, enable ? QStringLiteral("on") : QStringLiteral("off")})
        != kExitDone)
        return false;
    m_knownEnabled.insert(name, enable);
    return true;
}

bool SambaSharing::createAccount(const QString& name, const QString& password, const QString& /*comment*/)
{
    if (runPrivilegedHelper({QStringLiteral("create-account"), name}, password.toUtf8() + '\n') != kExitDone)
        return false;
    m_knownEnabled.insert(name, true);
    return true;
}

bool SambaSharing::shareFolder(const ShareRequest& request)
{
    m_sharesRead.invalidate();
    if (m_settings.helper.isEmpty())
        return false;
    // Every step of it runs with the user's own rights, so it asks for no consent.
    const QStringList arguments = {QStringLiteral("share-folder"), request.folder, request.shareName,
                                   request.accountName};
    return runHelperProcess({m_settings.helper}, withConfig(QStringLiteral("--config"), arguments), {})
           == kExitDone;
}

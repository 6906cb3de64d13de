/*
 * Carries out the scan-folder work on this computer through an ISharingPlatform. It recognises
 * this computer by name or address, parses network paths, finds and creates shares, and makes,
 * checks and enables the scanner account. The account calls refuse an empty name before the
 * platform is asked. Share and account names are drawn at random and checked against those already
 * present, up to a fixed number of tries. The account comment and share remark stored on the
 * computer are the English strings.
 */
#include "scanfolder/SharingOperations.h"

#include "resources/StringIds.h"
#include "resources/StringTable.h"
#include "scanfolder/SharingPlatform.h"

#include <QDir>
#include <QRandomGenerator>

#include <algorithm>

namespace
{
constexpr int kRandomPartLength = 8;
constexpr int kPasswordLength = 14;
// Bound on draws of a name not yet in use, so a crowded or failing listing cannot loop forever.
constexpr int kMaxTries = 100;
const QString kLetters = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
const QString kUpperLetters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
const QString kDigits = QStringLiteral("0123456789");

// Each character is a letter or a digit with equal chance, then uniform within its alphabet; the
// names and passwords guard a share, so they come from the system's secure generator.
QString randomText(int length, const QString& letters)
{
    QRandomGenerator* random = QRandomGenerator::system();
    QString text;
    text.reserve(length);
    for (int i = 0; i < length; ++i) {
        // Choosing the alphabet first skews the odds: each digit has a chance of 1 in 20, each of
        // the 52 letters 1 in 104, and each of the 26 upper-case letters 1 in 52.
        const QString& alphabet = random->bounded(2) == 0 ? letters : kDigits;
        // bounded returns a value from 0 up to but not including the alphabet's size, so every
        // index is valid.
        text.append(alphabet.at(static_cast<int>(random->bounded(static_cast<quint32>(alphabet.size())))));
    }
    return text;
}

QChar backslashed(QChar c)
{
    // Lets the network-path checks treat a forward slash as a backslash without copying the path.
    return c == QLatin1Char('/') ? QLatin1Char('\\') : c;
}

// Folder paths of this system are case-sensitive: two spellings that differ in case are two
// folders, and only the same folder may be taken for a share's.
bool isSameFolder(const QString& a, const QString& b)
{
    // cleanPath drops doubled and trailing slashes and . or .. parts, so /home/u/Scans/ and
    // /home/u//Scans match. An empty path never matches, not even another empty one.
    return !a.isEmpty() && !b.isEmpty() && QDir::cleanPath(a) == QDir::cleanPath(b);
}
} // namespace

SharingOperations::SharingOperations(ISharingPlatform& platform) : m_platform(platform)
{}

QString SharingOperations::GetLocalComputerName() const
{
    return m_platform.computerName();
}

QString SharingOperations::GetLocalIpAddress() const
{
    return m_platform.localIpAddress();
}

bool SharingOperations::IsThisComputer(const QString& name) const
{
    // Without this check, an empty name could match an empty computer name.
    if (name.isEmpty())
        return false;
    const QString address = GetLocalIpAddress();
    return name.compare(GetLocalComputerName(), Qt::CaseInsensitive) == 0
           || (!address.isEmpty() && name.compare(address, Qt::CaseInsensitive) == 0);
}

bool SharingOperations::IsUncPath(const QString& path)
{
    if (path.size() < 4 || backslashed(path.at(0)) != QLatin1Char('\\')
        || backslashed(path.at(1)) != QLatin1Char('\\'))
        return false;
    // The server runs from index 2 to the next separator, searched from index 3 so the server has
    // at least one character. A third leading separator means an empty server. Example:
    // //srv/share finds its separator at index 5, and index 2 is 's', so the path counts.
    for (int i = 3; i < path.size(); ++i) {
        if (backslashed(path.at(i)) == QLatin1Char('\\'))
            return backslashed(path.at(2)) != QLatin1Char('\\');
    }
    return false;
}

UncParts SharingOperations::SplitUncPath(const QString& path)
{
    UncParts parts;
    if (!IsUncPath(path))
        return parts;
    QString text = path.mid(2);
    text.replace(QLatin1Char('/'), QLatin1Char('\\'));
    const int shareStart = text.indexOf(QLatin1Char('\\')) + 1;
    parts.server = text.left(shareStart - 1);
    const int restStart = text.indexOf(QLatin1Char('\\'), shareStart);
    // No separator after the share: the share runs to the end and rest stays empty.
    if (restStart < 0) {
        parts.share = text.mid(shareStart);
    } else {
        parts.share = text.mid(shareStart, restStart - shareStart);
        // rest is cut from the unaltered path, two characters further on than in text, so its
        // slashes stay as given. For \\srv\share\a/b, restStart is 9 and rest is a/b.
        parts.rest = path.mid(2 + restStart + 1);
    }
    return parts;
}

QString SharingOperations::FindShareOfFolder(const QString& folder) const
{
    const auto shares = m_platform.listShares();
    if (!shares)
        return {};
    for (const ShareInfo& share : *shares) {
        // IPC$ is passed over, whatever path the platform lists for it.
        if (share.name.compare(QLatin1String("IPC$"), Qt::CaseInsensitive) != 0
            && isSameFolder(share.path, folder))
            return share.name;
    }
    return {};
}

QString SharingOperations::FindFolderOfShare(const QString& server, const QString& share) const
{
    // Only this computer's shares can be listed here, so the folder of another server's share
    // stays unknown.
    if (!IsThisComputer(server))
        return {};
    const auto shares = m_platform.listShares();
    if (!shares)
        return {};
    for (const ShareInfo& info : *shares) {
        // Share names match ignoring case; folder paths (isSameFolder) must match exactly.
        if (info.name.compare(share, Qt::CaseInsensitive) == 0)
            return info.path;
    }
    return {};
}

QString SharingOperations::GenerateShareName() const
{
    const auto shares = m_platform.listShares();
    if (!shares)
        return {};
    for (int tries = 0; tries < kMaxTries; ++tries) {
        // 5 + 8 + 1 gives 14 characters in all; the trailing $ keeps the share out of browse
        // lists.
        const QString candidate =
            QStringLiteral("SCAN_") + randomText(kRandomPartLength, kUpperLetters) + QLatin1Char('$');
        const bool taken = std::any_of(shares->cbegin(), shares->cend(),
                                       [&](const ShareInfo& share) { return share.name == candidate; });
        if (!taken)
            return candidate;
    }
    return {};
}

ScanLogin SharingOperations::GenerateScanAccount() const
{
    // The prefix comes from the string table in the program's language, unlike the English comment
    // and remark.
    const QString prefix = loadString(IDS_MAKER_ABBREVIATION) + QLatin1Char('_');
    ScanLogin login;
    // After the last try the name is taken as it is: creating it will then fail with a message.
    for (int tries = 0; tries < kMaxTries; ++tries) {
        // Each try draws a whole new name.
        login.name = prefix + randomText(kRandomPartLength, kLetters);
        if (!AccountExists(login.name))
            break;
    }
    // The password is drawn once, after the name is settled.
    login.password = randomText(kPasswordLength, kLetters);
    return login;
}

bool SharingOperations::AccountExists(const QString& name) const
{
    return !name.isEmpty() && m_platform.accountExists(name);
}

// The comment marks the account on this computer whatever language the program was in when it
// made the account, so it is always the English text.
bool SharingOperations::IsScanServiceAccount(const QString& name) const
{
    if (name.isEmpty())
        return false;
    const auto comment = m_platform.localAccountComment(name);
    // nullopt means there is no local account of that name. A local account with another comment
    // is not the scanner's.
    return comment && *comment == loadEnglishString(IDS_SCAN_ACCOUNT_COMMENT);
}

bool SharingOperations::IsAccountEnabled(const QString& name)
{
    return !name.isEmpty() && m_platform.isAccountEnabled(name);
}

bool SharingOperations::SetAccountEnabled(const QString& name, bool enable)
{
    return !name.isEmpty() && m_platform.setAccountEnabled(name, enable);
}

bool SharingOperations::CreateScanAccount(const QString& name, const QString& password)
{
    // The English comment is what IsScanServiceAccount later looks for to recognise the account.
    return !name.isEmpty()
           && m_platform.createAccount(name, password, loadEnglishString(IDS_SCAN_ACCOUNT_COMMENT));
}

bool SharingOperations::ShareFolder(const QString& folder, const QString& shareName,
                                    const QString& accountName, const QString& password)
{
    const auto shares = m_platform.listShares();
    if (!shares)
        return false;
    for (const ShareInfo& share : *shares) {
        // An existing share of that name counts as done whatever its folder or account; the
        // platform is not asked to change it.
        if (share.name.compare(shareName, Qt::CaseInsensitive) == 0)
            return true;
    }
    return m_platform.shareFolder(
        {folder, shareName, accountName, password, loadEnglishString(IDS_SCAN_SHARE_REMARK)});
}

bool SharingOperations::IsQuickSettingAvailable() const
{
    // Draws a name only to learn that one can be made; the name itself is dropped.
    return !GenerateShareName().isEmpty() && m_platform.acceptsAccountLogons();
}

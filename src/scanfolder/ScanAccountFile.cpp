#include "scanfolder/ScanAccountFile.h"

#include "abxchg/FileIo.h"
#include "abxchg/abxchgif.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QtEndian>

#include <utility>

namespace
{
constexpr int kBlock = 8;
// The file holds one short version text and two names of at most 32 characters; anything larger
// is not a file of ours, and must not make us read or allocate what it claims.
constexpr quint32 kMaxPlainLength = 4096;

// The version of a file whose password field holds the key of the password in the secret store.
// Programs that know only the first version set such a file aside rather than take the key for the
// password.
const QByteArray kSecretKeyVersion = QByteArrayLiteral("Ver1.1.0");

QByteArray passwordVersion()
{
    return loadEnglishString(IDS_SCAN_ACCOUNT_FILE_VERSION).toUtf8();
}

int roundedUp(quint32 length)
{
    return static_cast<int>((length + kBlock - 1) / kBlock * kBlock);
}

bool runCipher(bool encode, const QByteArray& key, QByteArray& data)
{
    auto* bytes = reinterpret_cast<uint8_t*>(data.data());
    const auto* keyBytes = reinterpret_cast<const uint8_t*>(key.constData());
    const int32_t result = encode ? Abif_Encode(keyBytes, key.size(), bytes, bytes, data.size())
                                  : Abif_Decode(keyBytes, key.size(), bytes, bytes, data.size());
    return result == ABIF_OK;
}

void appendLength(QByteArray& out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

// A text with its terminating zero, after its length.
void appendText(QByteArray& out, const QByteArray& text)
{
    appendLength(out, static_cast<quint32>(text.size() + 1));
    out.append(text);
    out.append('\0');
}

// Reads the plain data front to back; any field that runs past the end makes it a defect.
class PlainReader
{
public:
    explicit PlainReader(const QByteArray& data) : m_data(data) {}

    std::optional<quint32> length()
    {
        if (m_data.size() - m_at < 4)
            return std::nullopt;
        const quint32 value = qFromLittleEndian<quint32>(m_data.constData() + m_at);
        m_at += 4;
        return value;
    }

    std::optional<QByteArray> text()
    {
        const auto size = length();
        if (!size || *size == 0 || *size > static_cast<quint32>(m_data.size() - m_at)
            || m_data.at(m_at + static_cast<int>(*size) - 1) != '\0')
            return std::nullopt;
        QByteArray value = m_data.mid(m_at, static_cast<int>(*size) - 1);
        m_at += static_cast<int>(*size);
        // A zero inside the text would cut it short where the writer did not.
        if (value.contains('\0'))
            return std::nullopt;
        return value;
    }

    std::optional<quint8> byte()
    {
        if (m_at >= m_data.size())
            return std::nullopt;
        return static_cast<quint8>(m_data.at(m_at++));
    }

    bool has(int count) const { return m_data.size() - m_at >= count; }

private:
    const QByteArray& m_data;
    int m_at = 0;
};
} // namespace

ScanAccountFile::ScanAccountFile(QString path, QByteArray key)
    : m_path(std::move(path)), m_key(std::move(key))
{}

QString ScanAccountFile::defaultPath()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    QString folder = loadEnglishString(IDS_REGISTRY_KEY);
    folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return data + QLatin1Char('/') + folder + QLatin1Char('/') + loadEnglishString(IDS_PROFILE_NAME)
           + QLatin1Char('/') + loadEnglishString(IDS_SCAN_ACCOUNT_FILE);
}

QByteArray ScanAccountFile::encode(const ScanAccount& account, const QString& secretKey) const
{
    QByteArray plain;
    appendText(plain, secretKey.isEmpty() ? passwordVersion() : kSecretKeyVersion);
    plain.append(static_cast<char>(account.exists ? 1 : 0));
    appendText(plain, account.loginName.toUtf8());
    appendText(plain, (secretKey.isEmpty() ? account.loginPassword : secretKey).toUtf8());
    plain.append(2, '\0'); // no sharing records follow
    const auto plainLength = static_cast<quint32>(plain.size());

    QByteArray header;
    appendLength(header, plainLength);
    header.append(kBlock - 4, '\0');
    plain.append(roundedUp(plainLength) - plain.size(), '\0');
    if (!runCipher(true, m_key, header) || !runCipher(true, m_key, plain))
        return {};
    return header + plain;
}

std::optional<ScanAccount> ScanAccountFile::decode(const QByteArray& bytes, QByteArray& version) const
{
    if (bytes.size() < kBlock)
        return std::nullopt;
    QByteArray header = bytes.left(kBlock);
    if (!runCipher(false, m_key, header))
        return std::nullopt;
    const quint32 plainLength = qFromLittleEndian<quint32>(header.constData());
    if (plainLength > kMaxPlainLength || bytes.size() - kBlock < roundedUp(plainLength))
        return std::nullopt;
    QByteArray plain = bytes.mid(kBlock, roundedUp(plainLength));
    if (!runCipher(false, m_key, plain))
        return std::nullopt;
    plain.truncate(static_cast<int>(plainLength));

    PlainReader reader(plain);
    const auto fileVersion = reader.text();
    if (!fileVersion)
        return std::nullopt;
    version = *fileVersion;
    if (version != passwordVersion() && version != kSecretKeyVersion)
        return ScanAccount{};
    const auto exists = reader.byte();
    const auto name = reader.text();
    const auto password = reader.text();
    if (!exists || *exists > 1 || !name || !password || !reader.has(2))
        return std::nullopt;
    return ScanAccount{*exists == 1, QString::fromUtf8(*name), QString::fromUtf8(*password)};
}

ScanAccountFile::ReadResult ScanAccountFile::read() const
{
    ReadResult result;
    QFile file(m_path);
    if (!file.exists())
        return result;
    std::optional<ScanAccount> account;
    QByteArray version;
    if (file.open(QIODevice::ReadOnly)) {
        // Only a file of the size ours can have is read whole.
        const QByteArray bytes = file.read(kBlock + roundedUp(kMaxPlainLength) + 1);
        file.close();
        account = decode(bytes, version);
    }
    if (!account) {
        result.outcome = Outcome::Defect;
    } else if (version != passwordVersion() && version != kSecretKeyVersion) {
        result.outcome = Outcome::OtherVersion;
    } else {
        result.outcome = Outcome::Read;
        result.account = *account;
        if (version == kSecretKeyVersion)
            result.secretKey = std::exchange(result.account.loginPassword, QString());
        return result;
    }
    result.setAsidePath = setAside();
    return result;
}

QString ScanAccountFile::setAside() const
{
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString target = m_path + QStringLiteral(".unread-") + stamp;
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = m_path + QStringLiteral(".unread-") + stamp + QLatin1Char('-') + QString::number(n);
    return QFile::rename(m_path, target) ? target : QString();
}

bool ScanAccountFile::write(const ScanAccount& account, const QString& secretKey) const
{
    const QByteArray bytes = encode(account, secretKey);
    // Owner-only before the first byte, and only in a folder of the user's own: the file holds the
    // scanner account's password or the key it is kept under.
    return !bytes.isEmpty() && makeOwnFolder(QFileInfo(m_path).absolutePath())
           && saveWholeFile(m_path, bytes, true) == ABIF_OK;
}

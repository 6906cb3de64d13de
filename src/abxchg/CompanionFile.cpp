#include "abxchg/CompanionFile.h"

#include <QCryptographicHash>
#include <QFile>

#include <climits>

namespace
{
// 16 hexadecimal digits: a file's companion never meets another's in one folder in practice.
constexpr int kDigestBytes = 8;
} // namespace

QString companionFileOf(const QString& file, const QString& suffix)
{
    const qsizetype slash = file.lastIndexOf(QLatin1Char('/'));
    const QString folder = file.left(slash + 1);
    const QString name = file.mid(slash + 1);
    if (QFile::encodeName(name + suffix).size() <= NAME_MAX)
        return file + suffix;
    const QByteArray digest = QCryptographicHash::hash(QFile::encodeName(name), QCryptographicHash::Sha256);
    return folder + QString::fromLatin1(digest.left(kDigestBytes).toHex()) + suffix;
}

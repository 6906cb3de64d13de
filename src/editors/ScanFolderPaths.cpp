/*
 * Compares, checks and converts scan-folder paths through QDir::cleanPath, so doubled separators
 * and dot segments do not change a result.
 */
#include "editors/ScanFolderPaths.h"

#include <QDir>
#include <QFileInfo>

namespace
{
// The longest folder path the device's share record holds.
constexpr int kMaxFolderPath = 259;
} // namespace

bool isSameFolder(const QString& a, const QString& b)
{
    return !a.isEmpty() && !b.isEmpty() && QDir::cleanPath(a) == QDir::cleanPath(b);
}

bool isSameOrBelow(const QString& folder, const QString& base)
{
    if (folder.isEmpty() || base.isEmpty())
        return false;
    const QString cleanFolder = QDir::cleanPath(folder);
    QString cleanBase = QDir::cleanPath(base);
    if (cleanFolder == cleanBase)
        return true;
    // The added '/' keeps /home/scans2 from matching /home/scans; a base of / already ends with
    // one and gets no second.
    if (!cleanBase.endsWith(QLatin1Char('/')))
        cleanBase += QLatin1Char('/');
    return cleanFolder.startsWith(cleanBase);
}

bool isUsableFolder(const QString& folder)
{
    // The length limit counts the path as given, before any cleaning.
    return folder.size() <= kMaxFolderPath && QDir::isAbsolutePath(folder) && QFileInfo(folder).isDir();
}

QString smbPathBelow(const QString& folder, const QString& base)
{
    if (!isSameOrBelow(folder, base))
        return {};
    // Example: /home/scans/a/b below /home/scans leaves /a/b, which becomes a\b; the base itself
    // leaves an empty path.
    return toSmbPath(QDir::cleanPath(folder).mid(QDir::cleanPath(base).size()));
}

QString toSmbPath(QString path)
{
    path.replace(QLatin1Char('/'), QLatin1Char('\\'));
    qsizetype start = 0;
    while (start < path.size() && path.at(start) == QLatin1Char('\\'))
        ++start;
    qsizetype end = path.size();
    while (end > start && path.at(end - 1) == QLatin1Char('\\'))
        --end;
    return path.mid(start, end - start);
}

QString folderToShare(const QString& folder)
{
    return folder.isEmpty() ? folder : QDir::cleanPath(folder);
}

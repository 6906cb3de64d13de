/*
 * Applies the helper's folder rule to a path as Qt sees it, resolving links first so that the real
 * folder is judged.
 */
#include "scanfolder/ScanFolderRule.h"

#include <QDir>
#include <QFileInfo>

FolderRefusal scanFolderRefusal(const QString& folder)
{
    const QString resolved = QFileInfo(folder).canonicalFilePath();
    // canonicalFilePath gives an empty string for a path that does not exist.
    if (resolved.isEmpty())
        return FolderRefusal::None;
    const QString home = QFileInfo(QDir::homePath()).canonicalFilePath();
    return folderRefusal(QFile::encodeName(resolved).toStdString(),
                         accountHomes(QFile::encodeName(home).toStdString()));
}

QString dedicatedScanFolder()
{
    return QDir::homePath() + QStringLiteral("/Scans");
}

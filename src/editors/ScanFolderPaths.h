#pragma once

#include <QString>

// The folder rules of the scan-folder wizard on this system: folders are absolute paths with '/',
// told apart case-sensitively, while the device names a folder below a share by an SMB path with
// backslashes.

// The two texts name the same folder (neither empty).
bool isSameFolder(const QString& a, const QString& b);
// folder is base itself or lies below it; a folder merely starting with the same letters
// (/home/scans2 for /home/scans) is not below it.
bool isSameOrBelow(const QString& folder, const QString& base);
// A folder the wizard may offer for scans: an absolute path to an existing folder, short enough
// for the device's record.
bool isUsableFolder(const QString& folder);
// The path of folder below base as the device writes it (a\b, no leading or trailing
// backslash); empty when folder is base itself or not below it.
QString smbPathBelow(const QString& folder, const QString& base);
// A path of either separator as the device writes it below a share.
QString toSmbPath(QString path);
// The folder as it is shared: without a trailing '/'.
QString folderToShare(const QString& folder);

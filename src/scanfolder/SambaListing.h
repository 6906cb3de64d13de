#pragma once

#include "scanfolder/SharingPlatform.h"

#include <QByteArray>
#include <QStringList>

#include <optional>

// The standard output of a Samba tool run as the user, found in the system's program folders;
// nullopt when the tool is missing, fails or hangs.
std::optional<QByteArray> runSambaTool(const QString& tool, const QStringList& arguments);

// The shares with a path in a listing of sections, "[name]" followed by "key = value" lines, as
// both `testparm -s` and `net usershare info` print them; the global section is no share.
QList<ShareInfo> sharesWithPath(const QByteArray& listing);

#pragma once

#include <QString>

// The name of a file kept beside another (its lock, its temporary copy): "<file><suffix>" where
// that name fits the file-name limit of the file system (255 bytes), otherwise a name made of a
// short digest of the file's name and the suffix, so that the longest name a file may have still
// gets its companion. The same file always gets the same companion.
QString companionFileOf(const QString& file, const QString& suffix);

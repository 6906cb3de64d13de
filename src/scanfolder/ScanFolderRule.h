#pragma once

#include "scanfolder/helper/FolderRules.h"

#include <QString>

// The helper's rule on which folders may be shared for the scanner (FolderRules.h), for the wizard:
// it tells the user before the save, in words, what the helper would refuse then.

// Why the folder may not be shared; FolderRefusal::None also for a folder that does not exist,
// which the wizard's other checks speak for.
FolderRefusal scanFolderRefusal(const QString& folder);

// The folder the wizard offers instead of a refused one: "Scans" in the user's home.
QString dedicatedScanFolder();

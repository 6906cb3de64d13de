#pragma once

#include <QString>

// The program's state folder, which holds the audit log and the snapshots of device books:
// $XDG_STATE_HOME (or ~/.local/state)/address-book-editor.
QString stateFolder();

// Makes the folder (and its parents) when it is missing; a folder this makes is its owner's
// alone. False when it cannot be made.
bool makeOwnerOnlyFolder(const QString& path);

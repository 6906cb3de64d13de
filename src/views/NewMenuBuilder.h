#pragma once

#include "document/TreeNodeKind.h"

class QMenu;

// Fills menu with the "New" part of the context menu of a tree node, as the tree and the list
// offer it: the creation commands the node allows in the device's state. omitServerPaste leaves
// only "New..." on the server node, for the list, which adds its own items. Returns false when
// the node has no "New" part (the printer's nodes while the device is offline); menu is then
// left empty.
bool BuildNewMenu(QMenu& menu, TreeNodeKind kind, bool deviceOnline, bool omitServerPaste);

// Inserts copies of source's items into target before the item of command beforeCommand,
// searched through target's submenus; submenus are copied with their items. Returns false when
// target has no such item or an item could not be inserted.
bool CopyMenuItems(int beforeCommand, QMenu& target, const QMenu& source);

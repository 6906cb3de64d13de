#pragma once

#include "document/TreeNodeKind.h"
#include "model/ListItemKey.h"

#include <QList>

#include <optional>

// Which list rows may be dragged together, and which tree nodes and group rows take them. The
// rows are summed up in one kind mask: the OR of their kinds' bits (a kind set of KindCodes.h).

// The kind mask of rows dragged together, in list order; nothing when they may not be: several
// rows must hold entries and groups of one book section only.
std::optional<quint16> dragKindMask(const QList<ListItemKey>& keys);

// Whether a node takes a drop of the mask. Offline, the device's own categories take none.
bool nodeAcceptsDrop(TreeNodeKind node, quint16 mask, bool deviceOnline);

// Whether the row of target takes a drop of the mask: group rows take the entries that can
// become their members, never groups; other rows take nothing.
bool groupAcceptsDrop(ListItemKey target, quint16 mask);

// The ids, ascending, of the dragged entries of the group's own book section: those a drop on
// the group adds.
QList<quint16> groupDropIds(const QList<ListItemKey>& keys, ListItemKey group);

#pragma once

#include "resources/StringId.h"

#include <QtGlobal>

// The room rule of group membership, the one every path that adds members keeps (the membership
// picker, Add to group, an entry's editor): members join only when all of them fit at once.
constexpr bool hasRoomFor(qsizetype joining, qsizetype members, int capacity)
{
    return joining <= capacity - members;
}

// What the user is told when a join does not fit: the group is full for one member, the data
// limit is exceeded for several.
StringId noRoomMessage(qsizetype joining);

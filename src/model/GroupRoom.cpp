/*
 * Picks the warning for a rejected join: one member or several.
 */
#include "model/GroupRoom.h"

#include "resources/StringIds.h"

StringId noRoomMessage(qsizetype joining)
{
    return joining == 1 ? IDS_GROUP_MEMBERS_FULL : IDS_MAXIMUM_DATA_EXCEEDED;
}

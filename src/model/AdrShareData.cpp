/*
 * Compares two sharing records field by field. It can leave out their list position and server
 * tie.
 */
#include "model/AdrShareData.h"

bool CAdrShareData::IsEqual(const CAdrShareData* other, int mode) const
{
    if (!other)
        return false;
    const bool sameContent = shareActive == other->shareActive && autoShared == other->autoShared
                             && userCreated == other->userCreated && text0 == other->text0
                             && shareName == other->shareName && folder == other->folder
                             && path == other->path && loginName == other->loginName
                             && loginPassword == other->loginPassword;
    // When the content differs, or the mode is kCompareWithoutNumbers, the content result stands.
    // Any other mode, 0 included, also requires an equal number and serverId.
    if (!sameContent || mode == kCompareWithoutNumbers)
        return sameContent;
    return number == other->number && serverId == other->serverId;
}

/*
 * Two subject-and-body records match only when both texts match exactly.
 */
#include "model/AdrSubComm.h"

#include "model/ModelError.h"

bool CAdrSubComm::IsEqual(const CAdrSubComm* other) const
{
    if (!other)
        throwModelError();
    return subject == other->subject && body == other->body;
}

#include "model/AdrSubComm.h"

#include "model/ModelError.h"

bool CAdrSubComm::IsEqual(const CAdrSubComm* other) const
{
    if (!other)
        ThrowModelError();
    return subject == other->subject && body == other->body;
}

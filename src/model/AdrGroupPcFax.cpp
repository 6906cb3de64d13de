/*
 * Adds the PC Fax kind and an update time; CopyFrom takes the time after copyGroupFrom, which
 * raises on a null source before that time is read.
 */
#include "model/AdrGroupPcFax.h"

#include "model/AdrMemberPcFax.h"
#include "model/KindCodes.h"
#include "model/ModelError.h"

CAdrGroupPcFax::CAdrGroupPcFax(const CAdrGroupPcFax& source) : CAdrGroup()
{
    copyOrKeepDefaults(*this, source);
}

BookKind CAdrGroupPcFax::kind() const
{
    return BookKind::PcFaxGroup;
}

void CAdrGroupPcFax::CopyFrom(const CAdrGroupPcFax* source)
{
    copyGroupFrom(source);
    updatedOn = source->updatedOn;
}

QString CAdrGroupPcFax::GetUpdatedOnText() const
{
    return formatUpdatedOn(updatedOn);
}

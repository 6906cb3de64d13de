#include "model/AdrGroupPcFax.h"

#include "model/AdrMemberPcFax.h"
#include "model/KindCodes.h"
#include "model/ModelError.h"

CAdrGroupPcFax::CAdrGroupPcFax(const CAdrGroupPcFax& source) : CAdrGroup()
{
    CopyOrKeepDefaults(*this, source);
}

BookKind CAdrGroupPcFax::Kind() const
{
    return BookKind::PcFaxGroup;
}

void CAdrGroupPcFax::CopyFrom(const CAdrGroupPcFax* source)
{
    CopyGroupFrom(source);
    updatedOn = source->updatedOn;
}

QString CAdrGroupPcFax::GetUpdatedOnText() const
{
    return FormatUpdatedOn(updatedOn);
}

#include "model/KindCodes.h"

#include "model/ModelError.h"

void ThrowModelError()
{
    throw kModelErrorInvalidArgument;
}

quint16 MaxIdOfKind(quint16 kind)
{
    switch (kind) {
    case kKindFax:
        return 200;
    case kKindMail:
        return 100;
    case kKindServer:
        return 32;
    case kKindPcFax:
        return 500;
    case kKindFaxGroup:
        return 6;
    case kKindMailGroup:
        return 10;
    case kKindPcFaxGroup:
        return 500;
    default:
        return 0;
    }
}

quint16 KindsOfSections(quint16 sections)
{
    if (sections == kSectionAll)
        return kKindAll;
    quint16 kinds = 0;
    if (sections & kSectionPcFax)
        kinds |= kKindPcFax | kKindPcFaxGroup;
    if (sections & kSectionFax)
        kinds |= kKindFax | kKindFaxGroup | kKindSubComm;
    if (sections & kSectionMail)
        kinds |= kKindMail | kKindMailGroup | kKindSubComm;
    if (sections & kSectionServers)
        kinds |= kKindServer | kKindSubComm;
    return kinds;
}

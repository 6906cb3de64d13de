/*
 * Raises the model error and maps kinds and sections to id limits and kind sets.
 */
#include "model/KindCodes.h"

#include "model/ModelError.h"

void throwModelError()
{
    throw kModelErrorInvalidArgument;
}

quint16 maxIdOfKind(BookKind kind)
{
    switch (kind) {
    case BookKind::Fax:
        return 200;
    case BookKind::Mail:
        return 100;
    case BookKind::Server:
        return 32;
    case BookKind::PcFax:
        return 500;
    case BookKind::FaxGroup:
        return 6;
    case BookKind::MailGroup:
        return 10;
    case BookKind::PcFaxGroup:
        return 500;
    case BookKind::SubComm:
        // Subject and body have no ids, so they fall through to 0.
        break;
    }
    return 0;
}

quint16 kindsOfSections(quint16 sections)
{
    // kKindAll sets all sixteen bits, more than the union the branches below would build.
    if (sections == kSectionAll)
        return kKindAll;
    quint16 kinds = 0;
    if (sections & kSectionPcFax)
        kinds |= kKindPcFax | kKindPcFaxGroup;
    // Subject and body join each printer section. For example, kSectionMail alone gives 0x0212:
    // the entry, group and subject bits.
    if (sections & kSectionFax)
        kinds |= kKindFax | kKindFaxGroup | kKindSubComm;
    if (sections & kSectionMail)
        kinds |= kKindMail | kKindMailGroup | kKindSubComm;
    if (sections & kSectionServers)
        kinds |= kKindServer | kKindSubComm;
    return kinds;
}

#pragma once

#include "model/KindCodes.h"

// The key of an entry list row: the record's id in the low 16 bits and its kind code above
// them. Entry kinds have their code in bits 16 to 23, group kinds in bits 24 to 31.
using ListItemKey = quint32;

constexpr ListItemKey makeListItemKey(BookKind kind, quint16 id)
{
    return (static_cast<ListItemKey>(kindBit(kind)) << 16) | id;
}

constexpr BookKind listItemKind(ListItemKey key)
{
    return static_cast<BookKind>(key >> 16);
}

constexpr quint16 listItemId(ListItemKey key)
{
    return static_cast<quint16>(key & 0xFFFF);
}

constexpr bool isGroupKey(ListItemKey key)
{
    return (key & 0xFF000000) != 0;
}

constexpr bool isEntryKey(ListItemKey key)
{
    return (key & 0x00FF0000) != 0;
}

// The class of a row's kind: 0 fax (entries and groups), 1 e-mail, 2 server, 3 PC Fax.
constexpr int listKindClass(ListItemKey key)
{
    switch (listItemKind(key)) {
    case BookKind::Fax:
    case BookKind::FaxGroup:
        return 0;
    case BookKind::Mail:
    case BookKind::MailGroup:
        return 1;
    case BookKind::Server:
        return 2;
    default:
        return 3;
    }
}

#include "views/ListDragRules.h"

#include <algorithm>

namespace
{
constexpr quint32 kKindBits = 0xFFFF0000;
constexpr quint32 kGroupByte = 0xFF000000;
constexpr quint32 kEntryByte = 0x00FF0000;

constexpr quint32 maskOf(quint16 kinds)
{
    return static_cast<quint32>(kinds) << 16;
}

bool hasSeveralBits(quint32 bits)
{
    return (bits & (bits - 1)) != 0;
}

// The kinds a node takes; the device's nodes take their own kinds, the two books' nodes also the
// kinds they convert (printer fax and PC Fax entries).
quint32 nodeMask(TreeNodeKind node)
{
    switch (node) {
    case TreeNodeKind::NODE_ROOT:
        return maskOf(kKindFaxGroup | kKindMailGroup | kKindPcFaxGroup | kKindFax | kKindMail | kKindServer
                      | kKindPcFax);
    case TreeNodeKind::NODE_PRINTER_BOOK:
        return maskOf(kKindFaxGroup | kKindMailGroup | kKindFax | kKindMail | kKindServer);
    case TreeNodeKind::NODE_FAX:
        return maskOf(kKindFaxGroup | kKindFax | kKindPcFax);
    case TreeNodeKind::NODE_EMAIL:
        return maskOf(kKindMailGroup | kKindMail);
    case TreeNodeKind::NODE_SERVER:
        return maskOf(kKindServer);
    case TreeNodeKind::NODE_PCFAX_BOOK:
        return maskOf(kKindPcFaxGroup | kKindFax | kKindPcFax);
    case TreeNodeKind::NODE_NONE:
        break;
    }
    return 0;
}

// The entry kind whose ids a group holds.
BookKind memberKind(ListItemKey group)
{
    switch (listItemKind(group)) {
    case BookKind::MailGroup:
        return BookKind::Mail;
    case BookKind::PcFaxGroup:
        return BookKind::PcFax;
    default:
        return BookKind::Fax;
    }
}
} // namespace

std::optional<quint32> dragKindMask(const QList<ListItemKey>& keys)
{
    if (keys.isEmpty())
        return std::nullopt;
    quint32 mask = 0;
    for (const ListItemKey key : keys) {
        mask |= key & kKindBits;
        const quint32 groups = (mask & kGroupByte) >> 24;
        const quint32 entries = (mask & kEntryByte) >> 16;
        if (keys.size() > 1
            && (hasSeveralBits(groups) || hasSeveralBits(entries)
                || (groups && entries && groups != entries)))
            return std::nullopt;
    }
    return mask;
}

bool nodeAcceptsDrop(TreeNodeKind node, quint32 mask, bool deviceOnline)
{
    const bool deviceNode = node == TreeNodeKind::NODE_FAX || node == TreeNodeKind::NODE_EMAIL
                            || node == TreeNodeKind::NODE_SERVER;
    if (mask == 0 || (deviceNode && !deviceOnline))
        return false;
    return (mask & ~nodeMask(node)) == 0;
}

bool groupAcceptsDrop(ListItemKey target, quint32 mask)
{
    quint32 accepted = 0;
    switch (listItemKind(target)) {
    case BookKind::FaxGroup:
    case BookKind::PcFaxGroup:
        accepted = maskOf(kKindFax | kKindPcFax);
        break;
    case BookKind::MailGroup:
        accepted = maskOf(kKindMail);
        break;
    default:
        return false;
    }
    return mask != 0 && (mask & ~accepted) == 0;
}

QList<quint16> groupDropIds(const QList<ListItemKey>& keys, ListItemKey group)
{
    const BookKind kind = memberKind(group);
    QList<quint16> ids;
    for (const ListItemKey key : keys) {
        if (listItemKind(key) == kind)
            ids.append(listItemId(key));
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

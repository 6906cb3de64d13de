/*
 * Sums dragged rows up as one kind mask and tests it against drop targets. dragKindMask decides
 * whether a drag may start, nodeAcceptsDrop and groupAcceptsDrop test a mask against a tree node
 * or a group row, and groupDropIds picks the ids a group drop adds. Group bits are compared with
 * entry bits by shifting them down onto their entry kinds.
 */
#include "views/ListDragRules.h"

#include <algorithm>

namespace
{
constexpr quint16 kGroupKinds = kKindFaxGroup | kKindMailGroup | kKindPcFaxGroup;
// A group kind's bit is its entry kind's bit moved up by this much.
constexpr int kGroupKindShift = 8;

bool hasSeveralBits(quint16 bits)
{
    // Clearing the lowest set bit leaves something only when two or more bits were set: 0b0110 &
    // 0b0101 is 0b0100.
    return (bits & (bits - 1)) != 0;
}

// The kinds a node takes; the device's nodes take their own kinds, the two books' nodes also the
// kinds they convert (printer fax and PC Fax entries).
quint16 nodeMask(TreeNodeKind node)
{
    switch (node) {
    case TreeNodeKind::NODE_ROOT:
        return kKindFaxGroup | kKindMailGroup | kKindPcFaxGroup | kKindFax | kKindMail | kKindServer
               | kKindPcFax;
    case TreeNodeKind::NODE_PRINTER_BOOK:
        return kKindFaxGroup | kKindMailGroup | kKindFax | kKindMail | kKindServer;
    case TreeNodeKind::NODE_FAX:
        return kKindFaxGroup | kKindFax | kKindPcFax;
    case TreeNodeKind::NODE_EMAIL:
        return kKindMailGroup | kKindMail;
    case TreeNodeKind::NODE_SERVER:
        return kKindServer;
    case TreeNodeKind::NODE_PCFAX_BOOK:
        return kKindPcFaxGroup | kKindFax | kKindPcFax;
    case TreeNodeKind::NODE_NONE:
        // NODE_NONE takes no kinds, so every non-empty mask is refused there.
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
        // Fax groups, and any key that is not a group, land here.
        return BookKind::Fax;
    }
}
} // namespace

std::optional<quint16> dragKindMask(const QList<ListItemKey>& keys)
{
    if (keys.isEmpty())
        return std::nullopt;
    quint16 mask = 0;
    for (const ListItemKey key : keys) {
        mask |= kindBit(listItemKind(key));
        // Mapping groups onto their entry kinds lets a fax group go with fax entries, but refuses
        // a fax group with mail entries or two entry kinds together; a single row passes whatever
        // its kind.
        const quint16 groups = (mask & kGroupKinds) >> kGroupKindShift;
        const quint16 entries = mask & ~kGroupKinds;
        if (keys.size() > 1
            && (hasSeveralBits(groups) || hasSeveralBits(entries)
                || (groups && entries && groups != entries)))
            return std::nullopt;
    }
    return mask;
}

bool nodeAcceptsDrop(TreeNodeKind node, quint16 mask, bool deviceOnline)
{
    const bool deviceNode = node == TreeNodeKind::NODE_FAX || node == TreeNodeKind::NODE_EMAIL
                            || node == TreeNodeKind::NODE_SERVER;
    if (mask == 0 || (deviceNode && !deviceOnline))
        return false;
    // Every kind in the mask must be one the node takes.
    return (mask & ~nodeMask(node)) == 0;
}

bool groupAcceptsDrop(ListItemKey target, quint16 mask)
{
    quint16 accepted = 0;
    switch (listItemKind(target)) {
    case BookKind::FaxGroup:
    case BookKind::PcFaxGroup:
        accepted = kKindFax | kKindPcFax;
        break;
    case BookKind::MailGroup:
        accepted = kKindMail;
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
        // Rows of any other kind, groups included, are left out.
        if (listItemKind(key) == kind)
            ids.append(listItemId(key));
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

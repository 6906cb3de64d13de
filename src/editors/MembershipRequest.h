#pragma once

#include <QIcon>
#include <QList>
#include <QString>

// One item the membership picker offers: a group (from an entry's dialog) or an entry (from a
// group's dialog).
struct IdMember
{
    quint16 id = 0;
    QString name;

    bool operator==(const IdMember& other) const { return id == other.id && name == other.name; }
};

// What an editor asks the membership picker for.
struct MembershipRequest
{
    static constexpr quint16 kEntryMode = 1; // the items are groups
    static constexpr quint16 kGroupMode = 0; // the items are entries
    static constexpr quint16 kPrinterFax = 0;
    static constexpr quint16 kPrinterMail = 1;
    static constexpr quint16 kPcFax = 3;

    QList<IdMember> selectable; // everything that may be chosen, what is chosen now included
    QList<IdMember> current;    // what is chosen now
    quint16 mode = kGroupMode;
    QIcon captionIcon;
    QString caption; // empty: the dialog's own caption
    QIcon rowIcon;
    bool noIdColumn = false; // the PC Fax book shows names only
    quint16 kind = kPrinterFax;
    int capacity = 0; // the most members one group of the kind holds
    // Entry mode: the id of the entry whose groups are chosen, which a full group already
    // holding it takes back.
    quint16 entryId = 0;
};

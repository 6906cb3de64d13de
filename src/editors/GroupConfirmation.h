#pragma once

#include "editors/MembershipRequest.h"

#include <QIcon>

#include <functional>

class QWidget;

// What a group editor shows the user before it saves a changed group: the members it is about to
// be saved with.
struct GroupConfirmation
{
    QString groupName;
    QList<IdMember> members;
    bool showIds = false; // printer groups show their members' ids, PC Fax groups names only
    QIcon icon;
};

// Shows "Confirm" for a group: true when the user chose OK.
using GroupConfirmationDialog = std::function<bool(const GroupConfirmation& confirmation, QWidget* parent)>;

// Makes dialog the one confirmGroupMembers shows instead of "Confirm" (tests script the answer);
// returns the one it replaces.
GroupConfirmationDialog setGroupConfirmationDialog(GroupConfirmationDialog dialog);

// Asks whether the group may be saved with its members: "Confirm" when it has members, otherwise
// the question whether to save it without any. True to save.
bool confirmGroupMembers(const GroupConfirmation& confirmation, QWidget* parent);

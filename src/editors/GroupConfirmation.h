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

// The "Confirm" dialog: true when the user chose OK. The views layer, where that dialog lives,
// installs it; editors cannot reach up to it.
using GroupConfirmationDialog = std::function<bool(const GroupConfirmation& confirmation, QWidget* parent)>;

// Makes dialog the one confirmGroupMembers shows; returns the one it replaces.
GroupConfirmationDialog setGroupConfirmationDialog(GroupConfirmationDialog dialog);

// Asks whether the group may be saved with its members: the installed "Confirm" dialog when it has
// members (without one installed the answer is yes), otherwise the question whether to save it
// without any. True to save.
bool confirmGroupMembers(const GroupConfirmation& confirmation, QWidget* parent);

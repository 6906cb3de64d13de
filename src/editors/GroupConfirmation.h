#pragma once

#include "editors/MembershipRequest.h"

#include <QList>
#include <QString>

// Asks the user to confirm the members a changed group is saved with, in the editor's order: true
// to save, false to go back to the editor.
bool confirmGroupMembers(const QString& groupName, const QList<IdMember>& members);

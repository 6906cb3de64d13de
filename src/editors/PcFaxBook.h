#pragma once

#include "editors/MembershipRequest.h"

#include <QIcon>

class CAdrData;
class QBoxLayout;
class QLineEdit;
class QPushButton;
class QWidget;

// What the PC Fax entry and group dialogs share.
namespace PcFaxBook
{
// The PC Fax icon of the dialogs' captions and list rows.
QIcon entryIcon();
QIcon groupIcon();

// The parts of a Group Membership request that both dialogs fill in alike: the dialog's caption
// and icon, names only, the PC Fax kind and its group capacity.
MembershipRequest membershipRequest(const QWidget& dialog);

// The "Group Membership..." button, right-aligned under the dialog's list; Enter stays with OK.
QPushButton* addMembershipButton(QBoxLayout* layout);

// Every stored group, as (id, name), in id order.
QList<IdMember> storedGroups(const CAdrData& books);
// Every stored entry, as (id, name), in id order.
QList<IdMember> storedEntries(const CAdrData& books);

// Checks a name field the way both dialogs do after the required fields: printable characters
// only; otherwise the message names the field and the field gets the focus. True when it passes.
bool nameFieldPasses(QLineEdit* field, const QString& label);
} // namespace PcFaxBook

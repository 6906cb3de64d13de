/*
 * Edits a PC Fax group on copies. m_initial keeps the group as passed in, and m_working collects
 * the name and member changes. m_group receives m_working only in accept. The member list shows
 * only ids that are stored entries. Group Membership hands the choice to CDlgAioPcEditMember; on
 * its first use it replaces the working members with those of the stored group. accept checks that
 * the name is present and passes the name rule. When the group changed, it also asks for
 * confirmation with the member list.
 */
#include "editors/DlgPcFaxGroup.h"

#include "app/DialogButtons.h"
#include "app/HelpWindow.h"
#include "editors/DlgAioPcEditMember.h"
#include "editors/EditorLayout.h"
#include "editors/FieldRules.h"
#include "editors/GroupConfirmation.h"
#include "editors/MemberList.h"
#include "editors/PcFaxBook.h"
#include "model/FieldLengths.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CDlgPcFaxGroup::CDlgPcFaxGroup(const CAdrData& books, CAdrGroupPcFax& group, QWidget* parent)
    : QDialog(parent), m_books(books), m_group(group), m_initial(group), m_working(group)
{
    setObjectName(QStringLiteral("pcFaxGroupDialog"));
    setWindowIcon(PcFaxBook::groupIcon());
    auto* layout = new QVBoxLayout(this);
    EditorLayout fields(layout);
    m_name = fields.addLineEdit(IDS_GROUP_NAME_LABEL, "groupNameEdit", FieldLengths::kName);
    m_members = new CMemberList(false, loadString(IDS_COLUMN_NAME_TITLE), PcFaxBook::entryIcon());
    fields.addField(IDS_MEMBERS_IN_GROUP_LABEL, "membersList", m_members);
    m_membership = PcFaxBook::addMembershipButton(layout);
    addDialogButtons(this, layout, kHelpPcFaxGroup);

    m_name->setText(group.GetName());
    m_members->setItems(storedMembers());
    // With no PC Fax entries stored, there is nothing to choose, so the list and the button are
    // disabled.
    const bool entriesStored = !books.pcFaxEntryMap().isEmpty();
    m_members->setEnabled(entriesStored);
    m_membership->setEnabled(entriesStored);
    refreshCaption();

    connect(m_name, &QLineEdit::textChanged, this, &CDlgPcFaxGroup::refreshCaption);
    connect(m_membership, &QPushButton::clicked, this, &CDlgPcFaxGroup::chooseMembers);
}

void CDlgPcFaxGroup::refreshCaption()
{
    setWindowTitle(formatResource(loadString(IDS_PCFAX_GROUP_CAPTION), {m_name->text()}));
}

QList<IdMember> CDlgPcFaxGroup::storedMembers() const
{
    QList<IdMember> members;
    // Ids with no stored entry are skipped, so the list can be shorter than the group's member
    // ids. The order follows getMemberIds.
    for (const quint16 id : m_working.getMemberIds()) {
        if (const CAdrMemberPcFax* entry = m_books.pcFaxEntryMap().Lookup(id))
            members.append({id, entry->GetName()});
    }
    return members;
}

void CDlgPcFaxGroup::chooseMembers()
{
    // The members are chosen against the group as stored, whatever the caller handed in.
    if (!m_membershipLoaded) {
        m_membershipLoaded = true;
        if (const CAdrGroupPcFax* stored = m_books.pcFaxGroupMap().Lookup(m_working.GetId()))
            replaceMembers(stored->getMemberIds());
    }
    MembershipRequest request = PcFaxBook::membershipRequest(*this);
    request.mode = MembershipRequest::kGroupMode;
    request.selectable = PcFaxBook::storedEntries(m_books);
    request.current = storedMembers();
    QList<IdMember> chosen;
    if (CDlgAioPcEditMember(request, chosen, m_books, this).exec() != QDialog::Accepted)
        return;
    // The picker keeps within the capacity; a group record has no room beyond it in any case.
    chosen = chosen.mid(0, CAdrGroupPcFax::kCapacity);
    QList<quint16> ids;
    for (const IdMember& member : std::as_const(chosen))
        ids.append(member.id);
    replaceMembers(ids);
    m_members->setItems(chosen);
}

void CDlgPcFaxGroup::replaceMembers(const QList<quint16>& ids)
{
    // Empties the working group first, then adds the given ids in order, so the result holds
    // exactly the new choice.
    for (const quint16 id : m_working.getMemberIds())
        m_working.RemoveMember(id);
    for (const quint16 id : ids)
        m_working.AddMember(id);
}

void CDlgPcFaxGroup::accept()
{
    const QString label = loadString(IDS_GROUP_NAME);
    if (!CheckRequiredFields({{label, m_name->text()}}) || !PcFaxBook::nameFieldPasses(m_name, label))
        return;
    m_working.SetName(m_name->text());
    // The confirmation is asked only when the working group differs from the initial one; a
    // renamed group counts as changed. The list is shown without ids.
    if (!m_working.IsEqual(&m_initial)
        && !confirmGroupMembers({m_working.GetName(), storedMembers(), false, PcFaxBook::groupIcon()}, this))
        return;
    // Nothing reaches the caller's group when a check fails or the confirmation is declined.
    m_group.CopyFrom(&m_working);
    QDialog::accept();
}

/*
 * Holds the dialog logic shared by the printer book's fax and e-mail groups. The constructor keeps
 * the group's opening name and members and copies the book's stored entries and groups. m_members
 * is the working member list: editMembership replaces it and accept writes it back. On OK the
 * opening members are all removed and the working ones added, so members dropped in the picker
 * leave the group, and nothing reaches the group before OK.
 */
#include "editors/AioGroupDialog.h"

#include "app/MessageBox.h"
#include "editors/FieldRules.h"
#include "editors/GroupConfirmation.h"
#include "editors/MemberList.h"
#include "model/AdrGroup.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"

#include <QPushButton>

#include <algorithm>

CAioGroupDialog::CAioGroupDialog(const PrinterEditorKind& kind, const CAdrData& books, CAdrGroup& group,
                                 QWidget* parent)
    : CPrinterItemDialog(kind, books,
                         {kind.groupCaption, IDS_GROUP_ID_LABEL, IDS_SPECIFY_ADDRESS_NUMBER_GROUP,
                          IDS_GROUP_NAME_LABEL, kind.groupNameMaxLength, false, true,
                          IDS_MEMBERS_IN_GROUP_LABEL, IDS_COLUMN_NAME_TITLE, kind.groupHelp},
                         group.GetId(), group.GetName(), parent),
      m_group(group), m_initialName(group.GetName()), m_initialMembers(group.getMemberIds()),
      m_members(m_initialMembers), m_entries(kind.storedEntries(books)), m_groups(kind.storedGroups(books))
{
    setObjectName(QStringLiteral("groupDialog"));
    // Only members that are stored entries are shown; ids with no stored entry stay in m_members
    // and are written back on OK.
    m_list->setItems(storedMembers());
    // With no stored entries there is nothing to add, so membership editing is off.
    if (m_entries.isEmpty())
        disableMembership();
    connect(m_membership, &QPushButton::clicked, this, &CAioGroupDialog::editMembership);
}

void CAioGroupDialog::accept()
{
    const bool passed =
        CheckRequiredFields({{loadString(IDS_GROUP_ID), idText()}, {loadString(IDS_GROUP_NAME), nameText()}})
        && checkIdRange(m_kind.maxGroupId) && checkPrintableName(IDS_GROUP_NAME) && confirmIdChange(m_groups)
        && (!isChanged() || confirmMembers());
    if (!passed)
        return;
    m_group.SetId(typedId());
    m_group.SetName(nameText());
    for (const quint16 member : m_initialMembers)
        m_group.RemoveMember(member);
    for (const quint16 member : m_members)
        m_group.AddMember(member);
    CPrinterItemDialog::accept();
}

void CAioGroupDialog::editMembership()
{
    // The group given may be a copy from before the last change of the book: the picker starts
    // from the members the stored group has now.
    if (!m_membershipLoaded) {
        // Set first, so the stored members are loaded only on the first open; a later open starts
        // from the previous pick.
        m_membershipLoaded = true;
        const auto stored =
            std::find_if(m_groups.cbegin(), m_groups.cend(),
                         [this](const StoredGroup& group) { return group.id == m_initialId; });
        if (stored != m_groups.cend())
            m_members = stored->memberIds;
    }
    MembershipRequest request;
    request.mode = MembershipRequest::kGroupMode;
    for (const StoredEntry& entry : m_entries)
        request.selectable.append({entry.id, entry.name});
    request.current = storedMembers();
    std::optional<QList<IdMember>> chosen = pickMembers(request);
    if (!chosen)
        return;
    // The picker holds a group to its capacity only while members are added: a group that was
    // already fuller keeps no more than it.
    if (chosen->size() > m_kind.groupCapacity)
        chosen->resize(m_kind.groupCapacity);
    // m_members takes the picker's order, top to bottom, and accept adds them in that order.
    m_members.clear();
    for (const IdMember& member : *chosen)
        m_members.append(member.id);
    m_list->setItems(*chosen);
}

QList<IdMember> CAioGroupDialog::storedMembers() const
{
    QList<IdMember> members;
    for (const StoredEntry& entry : m_entries) {
        if (m_members.contains(entry.id))
            members.append({entry.id, entry.name});
    }
    return members;
}

bool CAioGroupDialog::isChanged() const
{
    // A sorted copy of the working members is compared with the opening list; a changed id or name
    // also counts as a change.
    QList<quint16> members = m_members;
    std::sort(members.begin(), members.end());
    return typedId() != m_initialId || nameText() != m_initialName || members != m_initialMembers;
}

bool CAioGroupDialog::confirmMembers()
{
    // Passes the typed name, the stored members with their names and the kind's icon to the shared
    // confirmation.
    return confirmGroupMembers({nameText(), storedMembers(), true, QIcon(QLatin1String(m_kind.iconPath))},
                               this);
}

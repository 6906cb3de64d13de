/*
 * Holds the dialog logic shared by the printer book's fax and e-mail entries. The constructor
 * fills the base item dialog from the kind's captions and limits, copies the book's stored entries
 * and groups, and lists the groups the entry belongs to. accept runs its checks in a fixed order.
 * Only when all of them pass does it write the id, the name and, through the subclass's writeKey,
 * the key into the entry. editMembership opens the picker on the stored groups, and the list it
 * leaves is what GetGroupIds returns.
 */
#include "editors/AioEntryDialog.h"

#include "app/MessageBox.h"
#include "editors/FieldRules.h"
#include "editors/MemberList.h"
#include "model/AdrMember.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"

#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

CAioEntryDialog::CAioEntryDialog(const PrinterEditorKind& kind, const CAdrData& books, CAdrMember& entry,
                                 const QString& key, QWidget* parent)
    : CPrinterItemDialog(kind, books,
                         {kind.entryCaption, kind.idLabel, IDS_SPECIFY_ADDRESS_NUMBER_ENTRY, IDS_NAME_LABEL,
                          kind.nameMaxLength, true, true, IDS_MEMBER_OF_LABEL, IDS_GROUP_NAME,
                          kind.entryHelp},
                         entry.GetId(), entry.GetName(), parent),
      m_entry(entry), m_entries(kind.storedEntries(books)), m_groups(kind.storedGroups(books))
{
    setObjectName(QStringLiteral("entryDialog"));
    m_key->setText(key);

    // A group lists the entry only when its member id still names this very entry: the stored
    // entry under that id must carry the name the entry opened with.
    const auto stored = std::find_if(m_entries.cbegin(), m_entries.cend(),
                                     [&](const StoredEntry& stored) { return stored.id == m_initialId; });
    // If the id now names an entry with another name, that entry's groups would be listed, so the
    // list starts empty instead.
    const bool isStored = stored != m_entries.cend() && stored->name == entry.GetName();
    QList<IdMember> memberOf;
    for (const StoredGroup& group : m_groups) {
        if (isStored && group.memberIds.contains(m_initialId))
            memberOf.append({group.id, group.name});
    }
    m_list->setItems(memberOf);
    // With no stored groups there is nothing to join, so the membership control is turned off.
    if (m_groups.isEmpty())
        disableMembership();
    connect(m_membership, &QPushButton::clicked, this, &CAioEntryDialog::editMembership);
}

QList<quint16> CAioEntryDialog::GetGroupIds() const
{
    return m_list->ids();
}

void CAioEntryDialog::accept()
{
    // The checks stop at the first failure, so only one message shows. The duplicate and id-change
    // confirmations come last, once the fields themselves are known to be valid.
    const bool passed =
        CheckRequiredFields({{loadString(m_kind.idFieldName), idText()},
                             {loadString(IDS_COLUMN_NAME), nameText()},
                             {loadString(m_kind.keyFieldName), keyText()}})
        && checkIdRange(m_kind.maxEntryId) && checkPrintableName(IDS_COLUMN_NAME)
        && checkChars(m_key, m_kind.keyFieldName, m_kind.isValidKey(keyText()), m_kind.keyRuleText())
        && confirmDuplicate(m_entries) && confirmIdChange(m_entries);
    if (!passed)
        return;
    m_entry.SetId(typedId());
    m_entry.SetName(nameText());
    writeKey(keyText());
    CPrinterItemDialog::accept();
}

void CAioEntryDialog::editMembership()
{
    MembershipRequest request;
    request.mode = MembershipRequest::kEntryMode;
    // The id the entry was opened with, not the typed one: the picker uses it to tell which groups
    // already hold the entry.
    request.entryId = m_entry.GetId();
    for (const StoredGroup& group : m_groups)
        request.selectable.append({group.id, group.name});
    request.current = m_list->items();
    if (const std::optional<QList<IdMember>> chosen = pickMembers(request))
        m_list->setItems(*chosen);
}

/*
 * Edits a PC Fax address book entry. The fields start from the entry, and the member-of list
 * starts from the stored groups that hold it. Group Membership runs CDlgAioPcEditMember in entry
 * mode. The chosen groups stay in the list, and the caller reads them through GetGroupIds; accept
 * writes only the entry's own fields. accept first runs fieldsPass, which checks the required name
 * and phone, the name rule and the phone characters. It then runs duplicateAccepted, and only
 * after both pass does it write to m_entry.
 */
#include "editors/DlgPcFaxMember.h"

#include "app/DialogButtons.h"
#include "app/HelpWindow.h"
#include "app/MessageBox.h"
#include "editors/DlgAioPcEditMember.h"
#include "editors/DlgCtrlEdit.h"
#include "editors/EditorLayout.h"
#include "editors/FieldRules.h"
#include "editors/MemberList.h"
#include "editors/PcFaxBook.h"
#include "editors/PrinterEditorKind.h"
#include "model/FieldLengths.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{
// The entry's groups as the snapshot stores them: only when the snapshot holds this very entry,
// by id and name, do its groups' member ids stand for it.
QList<IdMember> groupsOfEntry(const CAdrData& books, const CAdrMemberPcFax& entry)
{
    // Stays empty when the id is not stored or is stored under another name. An id that now
    // belongs to a different entry therefore does not pull in that entry's groups.
    QList<IdMember> groups;
    const CAdrMemberPcFax* stored = books.pcFaxEntryMap().Lookup(entry.GetId());
    if (!stored || stored->GetName() != entry.GetName())
        return groups;
    for (const IdMember& group : PcFaxBook::storedGroups(books)) {
        if (books.pcFaxGroupMap().Lookup(group.id)->isMember(entry.GetId()))
            groups.append(group);
    }
    return groups;
}
} // namespace

CDlgPcFaxMember::CDlgPcFaxMember(const CAdrData& books, CAdrMemberPcFax& entry, QWidget* parent)
    : QDialog(parent), m_books(books), m_entry(entry), m_initialId(entry.GetId())
{
    setObjectName(QStringLiteral("pcFaxEntryDialog"));
    setWindowIcon(PcFaxBook::entryIcon());
    auto* layout = new QVBoxLayout(this);
    EditorLayout fields(layout);
    m_name = fields.addLineEdit(IDS_NAME_LABEL, "nameEdit", FieldLengths::kName);
    m_phone = fields.addLineEdit(IDS_PHONE_NUMBER_LABEL, "phoneEdit", FieldLengths::kFaxNumber);
    m_company = fields.addLineEdit(IDS_COMPANY_LABEL, "companyEdit", FieldLengths::kCompany);
    m_note = new CDlgCtrlEdit(FieldLengths::kNote, CDlgCtrlEdit::StoredLineBreak::CrLf);
    fields.addField(IDS_NOTE_FIELD_LABEL, "noteEdit", m_note);
    m_memberOf = new CMemberList(false, loadString(IDS_GROUP_NAME), PcFaxBook::groupIcon());
    fields.addField(IDS_MEMBER_OF_LABEL, "memberOfList", m_memberOf);
    m_membership = PcFaxBook::addMembershipButton(layout);
    addDialogButtons(this, layout, kHelpPcFaxEntry);

    m_name->setText(entry.GetName());
    m_phone->setText(entry.getPhoneNumber());
    m_company->setText(entry.getCompany());
    m_note->setText(entry.getNote());
    m_memberOf->setItems(groupsOfEntry(books, entry));
    // With no groups stored, the list and the button are disabled.
    const bool groupsStored = !books.pcFaxGroupMap().isEmpty();
    m_memberOf->setEnabled(groupsStored);
    m_membership->setEnabled(groupsStored);
    refreshCaption();

    connect(m_name, &QLineEdit::textChanged, this, &CDlgPcFaxMember::refreshCaption);
    connect(m_membership, &QPushButton::clicked, this, &CDlgPcFaxMember::chooseGroups);
}

QList<quint16> CDlgPcFaxMember::GetGroupIds() const
{
    return m_memberOf->ids();
}

void CDlgPcFaxMember::refreshCaption()
{
    setWindowTitle(formatResource(loadString(IDS_PCFAX_ENTRY_CAPTION), {m_name->text()}));
}

void CDlgPcFaxMember::chooseGroups()
{
    MembershipRequest request = PcFaxBook::membershipRequest(*this);
    request.mode = MembershipRequest::kEntryMode;
    // The id is the one the entry was opened with, not one derived from the edited fields.
    request.entryId = m_initialId;
    request.selectable = PcFaxBook::storedGroups(m_books);
    // The picker starts from the list as last chosen, not from the stored groups, so repeated
    // choices build on each other.
    request.current = m_memberOf->items();
    QList<IdMember> chosen;
    if (CDlgAioPcEditMember(request, chosen, m_books, this).exec() == QDialog::Accepted)
        m_memberOf->setItems(chosen);
}

void CDlgPcFaxMember::accept()
{
    if (!fieldsPass() || !duplicateAccepted())
        return;
    m_entry.SetName(m_name->text());
    m_entry.setPhoneNumber(m_phone->text());
    m_entry.setCompany(m_company->text());
    m_entry.setNote(m_note->text());
    // The communication mode is always set to 0, whatever the entry held before.
    m_entry.setCommMode(0);
    QDialog::accept();
}

bool CDlgPcFaxMember::fieldsPass()
{
    const QString phoneLabel = loadString(IDS_COLUMN_PHONE_NUMBER);
    const QString nameLabel = loadString(IDS_COLUMN_NAME_TITLE);
    // Both the name and the phone number must be present before either is checked further. The
    // name is checked before the phone.
    if (!CheckRequiredFields({{nameLabel, m_name->text()}, {phoneLabel, m_phone->text()}}))
        return false;
    if (!PcFaxBook::nameFieldPasses(m_name, nameLabel))
        return false;
    // On invalid phone characters, the error names the phone field and the rule text, and focus
    // moves to that field.
    if (!IsValidPhoneNumber(m_phone->text())) {
        ShowInvalidCharsError(phoneLabel, phoneNumberRuleText());
        focusField(m_phone);
        return false;
    }
    return true;
}

bool CDlgPcFaxMember::duplicateAccepted() const
{
    QList<StoredEntry> entries;
    const CAdrMap<CAdrMemberPcFax>& stored = m_books.pcFaxEntryMap();
    // Visits every id from 1 to kMaxId and collects each stored entry's id, name and phone number.
    for (quint16 id = 1; id <= CAdrMemberPcFax::kMaxId; ++id) {
        if (const CAdrMemberPcFax* entry = stored.Lookup(id))
            entries.append({id, entry->GetName(), entry->getPhoneNumber()});
    }
    // The candidate carries id 0 and the dialog's current name and phone. accept stops when this
    // yields false.
    return confirmUniqueEntry(entries, m_initialId, {0, m_name->text(), m_phone->text()},
                              IDS_DUPLICATE_PHONE);
}

/*
 * Fax entry dialog: the phone number is the key shown, and writeKey stores the typed key back on
 * OK.
 */
#include "editors/DlgAioFaxMember.h"

CDlgAioFaxMember::CDlgAioFaxMember(const CAdrData& books, CAdrMemberAioFax& entry, QWidget* parent)
    : CAioEntryDialog(kFaxEditorKind, books, entry, entry.getPhoneNumber(), parent), m_faxEntry(entry)
{}

void CDlgAioFaxMember::writeKey(const QString& key)
{
    m_faxEntry.setPhoneNumber(key);
}

/*
 * E-mail entry dialog: the mail address is the key shown, and writeKey stores the typed key back
 * on OK.
 */
#include "editors/DlgAioEmailMember.h"

CDlgAioEmailMember::CDlgAioEmailMember(const CAdrData& books, CAdrMemberAioEmail& entry, QWidget* parent)
    : CAioEntryDialog(kMailEditorKind, books, entry, entry.getMailAddress(), parent), m_mailEntry(entry)
{}

void CDlgAioEmailMember::writeKey(const QString& key)
{
    m_mailEntry.setMailAddress(key);
}

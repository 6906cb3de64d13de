/*
 * Maps each record kind to the string resource that titles its line in the change counts.
 * Sub-communications use the e-mail message settings title, and a value outside the enum falls
 * back to the fax title.
 */
#include "editors/ChangeKindTitle.h"

StringId changeKindTitle(BookKind kind)
{
    switch (kind) {
    case BookKind::Fax:
        return IDS_CHANGE_KIND_FAX;
    case BookKind::FaxGroup:
        return IDS_CHANGE_KIND_FAX_GROUP;
    case BookKind::Mail:
        return IDS_CHANGE_KIND_EMAIL;
    case BookKind::MailGroup:
        return IDS_CHANGE_KIND_EMAIL_GROUP;
    case BookKind::Server:
        return IDS_CHANGE_KIND_SERVER;
    case BookKind::SubComm:
        return IDS_EMAIL_MESSAGE_SETTINGS_TITLE;
    case BookKind::PcFax:
        return IDS_CHANGE_KIND_PCFAX;
    case BookKind::PcFaxGroup:
        return IDS_CHANGE_KIND_PCFAX_GROUP;
    }
    return IDS_CHANGE_KIND_FAX;
}

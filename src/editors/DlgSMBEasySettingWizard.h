#pragma once

#include "editors/SmbWizardState.h"

#include <QWizard>

class CAdrShareData;

// "Address Settings Wizard": plans a folder of this computer (or a network folder) for the scans of
// a server entry, the share that makes it reachable and the account the device logs on with. It
// creates nothing on the computer: the next save of the printer address book does, from the share
// record written on Finish. The document's scanner account may be made up on the way, even when
// the wizard is cancelled, so that every run proposes the same one.
class CDlgSMBEasySettingWizard : public QWizard
{
    Q_OBJECT

public:
    CDlgSMBEasySettingWizard(CAdrShareData& share, ScanAccount& scanAccount, SharingOperations& operations,
                             QWidget* parent = nullptr);

    // After Finish: the server name, share name, path, login name and password for the entry.
    const CAdrMemberAioServer& resultEntry() const { return m_state.result; }

    void accept() override;

private:
    void showPageHelp() const;
    void writeShareRecord();

    CAdrShareData& m_share;
    SmbWizardState m_state;
};

/*
 * Runs a four-page wizard that sets up a shared scan folder: the folder, a new or an existing
 * account, and a confirmation. All pages work on m_state, which binds the sharing operations and
 * the scan account and carries the result and flags the pages fill in. On finish, accept writes
 * the share record from that state. When an account was created, it also copies the login into the
 * scan account. Help for the current page comes from the help button or the help shortcut.
 */
#include "editors/DlgSMBEasySettingWizard.h"

#include "app/HelpWindow.h"
#include "document/ScanFolderUpkeep.h"
#include "editors/SmbWizardAccountPage.h"
#include "editors/SmbWizardConfirmPage.h"
#include "editors/SmbWizardFolderPage.h"
#include "model/AdrShareData.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"

#include <QShortcut>

namespace
{
constexpr int kMinimumWidth = 640;
constexpr int kMinimumHeight = 440;
} // namespace

CDlgSMBEasySettingWizard::CDlgSMBEasySettingWizard(CAdrShareData& share, ScanAccount& scanAccount,
                                                   SharingOperations& operations, QWidget* parent)
    : QWizard(parent), m_share(share), m_state{operations, scanAccount, {}, false, true, {}}
{
    setObjectName(QStringLiteral("scanFolderWizard"));
    setWindowTitle(loadString(IDS_WIZARD_TITLE));
    // The page headers carry each step's title and subtitle.
    setWizardStyle(QWizard::ModernStyle);
    setOptions(QWizard::NoBackButtonOnStartPage | QWizard::HaveHelpButton);
    // Room for the confirmation list's three columns side by side.
    setMinimumSize(kMinimumWidth, kMinimumHeight);
    // Both account pages share one page class; the flag tells the new-account page apart from the
    // existing-account page.
    setPage(kFolderPageId, new SmbWizardFolderPage(m_state));
    setPage(kNewAccountPageId, new SmbWizardAccountPage(m_state, true));
    setPage(kAccountPageId, new SmbWizardAccountPage(m_state, false));
    setPage(kConfirmPageId, new SmbWizardConfirmPage(m_state));
    setStartId(kFolderPageId);
    connect(this, &QWizard::helpRequested, this, &CDlgSMBEasySettingWizard::showPageHelp);
    // The help shortcut calls the same handler as the wizard's help button.
    connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this,
            &CDlgSMBEasySettingWizard::showPageHelp);
}

void CDlgSMBEasySettingWizard::showPageHelp() const
{
    // The array is indexed directly by currentId(), so each help context must sit at the numeric
    // value of its page's id.
    static constexpr HelpContext kPageHelp[] = {kHelpScanFolder, kHelpNewScannerAccount, kHelpScannerAccount,
                                                kHelpScanFolderConfirmation};
    HelpWindow::showHelp(kPageHelp[currentId()]);
}

void CDlgSMBEasySettingWizard::accept()
{
    // The record is written on every finish, before the account's login is updated.
    writeShareRecord();
    if (m_state.createAccount) {
        m_state.scanAccount.loginName = m_state.result.getLoginName();
        m_state.scanAccount.loginPassword = m_state.result.getLoginPassword();
    }
    QWizard::accept();
}

// The record always describes the new entry: one left from an earlier run would otherwise have
// the next save share a folder the user no longer chose.
void CDlgSMBEasySettingWizard::writeShareRecord()
{
    // Every field is overwritten from this run's state, and the flags are stored as 1 or 0.
    m_share.text0 = m_state.result.getServerAddress();
    m_share.shareName = m_state.result.getShareName();
    m_share.path = m_state.result.getPath();
    m_share.loginName = m_state.result.getLoginName();
    m_share.loginPassword = m_state.result.getLoginPassword();
    m_share.folder = m_state.folderToShare;
    m_share.autoShared = m_state.autoShare ? 1 : 0;
    m_share.userCreated = m_state.createAccount ? 1 : 0;
    // The share is recorded as not yet active each time.
    m_share.shareActive = 0;
}

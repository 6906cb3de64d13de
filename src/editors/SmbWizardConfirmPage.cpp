/*
 * Shows, as the wizard's last page, a read-only list of what the other pages wrote into the shared
 * SmbWizardState, one row per item with its setting and a remark. The rows are rebuilt from that
 * state each time the page is entered, so a change made after going Back shows up here. The
 * remarks ask SharingOperations whether the folder is shared and whether the login account exists,
 * so they reflect this computer at the moment the page is shown.
 */
#include "editors/SmbWizardConfirmPage.h"

#include "document/ScanFolderUpkeep.h"
#include "editors/SmbWizardState.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"
#include "scanfolder/SharingOperations.h"

#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace
{
constexpr int kItemWidth = 150;
constexpr int kSettingWidth = 160;
constexpr int kRemarksWidth = 200;
// The password is confirmed by its presence only.
const QString kHiddenPassword = QStringLiteral("********");
} // namespace

SmbWizardConfirmPage::SmbWizardConfirmPage(SmbWizardState& state, QWidget* parent)
    : QWizardPage(parent), m_state(state), m_settings(new QTreeWidget)
{
    setObjectName(QStringLiteral("confirmPage"));
    setTitle(loadString(IDS_WIZARD_CONFIRM_TITLE));
    setSubTitle(loadString(IDS_WIZARD_CONFIRM_SUBTITLE));

    m_settings->setObjectName(QStringLiteral("settingsList"));
    m_settings->setRootIsDecorated(false);
    m_settings->setHeaderLabels(
        {loadString(IDS_COLUMN_ITEM), loadString(IDS_COLUMN_SETTING), loadString(IDS_COLUMN_REMARKS)});
    m_settings->setColumnWidth(0, kItemWidth);
    m_settings->setColumnWidth(1, kSettingWidth);
    m_settings->setColumnWidth(2, kRemarksWidth);
    auto* label = new QLabel(loadString(IDS_SETTINGS_LABEL));
    label->setBuddy(m_settings);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_settings);
}

void SmbWizardConfirmPage::initializePage()
{
    // Eight fixed rows; an empty third cell leaves the Remarks column blank for that row.
    const CAdrMemberAioServer& entry = m_state.result;
    const QString rows[][3] = {
        {loadString(IDS_SAVE_IN_SERVER), entry.getServerAddress(), QString()},
        {loadString(IDS_COLUMN_SHARE_NAME), entry.getShareName(), shareNameRemark()},
        {loadString(IDS_COLUMN_PATH), entry.getPath(), QString()},
        {loadString(IDS_COLUMN_LOGIN_NAME), entry.getLoginName(), loginNameRemark()},
        {loadString(IDS_LOGIN_PASSWORD), kHiddenPassword, QString()},
        {loadString(IDS_AUTO_SHARE), loadString(m_state.autoShare ? IDS_ON : IDS_OFF), QString()},
        {loadString(IDS_FOLDER_TO_SHARE), m_state.folderToShare, QString()},
        {loadString(IDS_SCAN_SERVICE_USER), scanServiceUserSetting(), QString()},
    };
    // initializePage runs again each time the page is reached with Next, so the old rows go first
    // or they would pile up.
    m_settings->clear();
    for (const auto& row : rows)
        m_settings->addTopLevelItem(new QTreeWidgetItem({row[0], row[1], row[2]}));
    // Every setting is read in full before Finish: a column widens to its longest text.
    const int widths[] = {kItemWidth, kSettingWidth};
    // Only Item and Setting are widened; Remarks keeps its width. A column whose text needs 90
    // pixels stays at 150, and one needing 300 grows to 300.
    for (int column = 0; column < 2; ++column) {
        m_settings->resizeColumnToContents(column);
        m_settings->setColumnWidth(column, std::max(widths[column], m_settings->columnWidth(column)));
    }
}

QString SmbWizardConfirmPage::shareNameRemark() const
{
    // With Auto Share on, the remark names automatic sharing without looking at the folder.
    if (m_state.autoShare)
        return loadString(IDS_SHARING_AUTOMATICALLY);
    const bool shared = !m_state.operations.FindShareOfFolder(m_state.folderToShare).isEmpty();
    return loadString(shared ? IDS_USING_SPECIFIED_SHARED_FOLDER : IDS_USING_SPECIFIED_SHARE_NAME);
}

QString SmbWizardConfirmPage::loginNameRemark() const
{
    const QString loginName = m_state.result.getLoginName();
    // The order matters: without Auto Share the account is the user's; with it, a missing account
    // is to be created, an existing scanner account is reused, and any other existing account
    // counts as one the user named.
    if (!m_state.autoShare)
        return loadString(IDS_USING_SPECIFIED_ACCOUNT);
    if (!m_state.operations.AccountExists(loginName))
        return loadString(IDS_CREATING_NEW_ACCOUNT);
    if (m_state.operations.IsScanServiceAccount(loginName))
        return loadString(IDS_USING_SCANNER_ACCOUNT);
    return loadString(IDS_USING_SPECIFIED_ACCOUNT);
}

QString SmbWizardConfirmPage::scanServiceUserSetting() const
{
    // Off when no account is to be created; otherwise On when the scanner account exists already,
    // and Create and use when it does not yet.
    if (!m_state.createAccount)
        return loadString(IDS_OFF);
    return loadString(m_state.scanAccount.exists ? IDS_ON : IDS_CREATE_AND_USE);
}

int SmbWizardConfirmPage::nextId() const
{
    // No following page, so the wizard offers Finish here.
    return -1;
}

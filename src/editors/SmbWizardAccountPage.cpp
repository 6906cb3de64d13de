/*
 * Serves as either the account page or the new-account page of the share wizard, chosen by
 * newAccount. The new-account variant shows the document's generated scan account read-only until
 * Enable Edit is ticked, and then takes the user's own account. QWizard calls initializePage on
 * entry and cleanupPage on Back; remember and initializePage both go through m_memory, so the
 * values survive moving back and forth. validatePage checks the fields and, on the new-account
 * page, an existing account, then writes the login and password into the shared state's result.
 */
#include "editors/SmbWizardAccountPage.h"

#include "app/MessageBox.h"
#include "document/ScanFolderUpkeep.h"
#include "editors/FieldRules.h"
#include "editors/SmbWizardState.h"
#include "model/FieldLengths.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"
#include "scanfolder/SharingOperations.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>

namespace
{
// Account names of this computer are shorter than the entry's login name field.
constexpr int kMaxAccountNameLength = 20;
} // namespace

SmbWizardAccountPage::SmbWizardAccountPage(SmbWizardState& state, bool newAccount, QWidget* parent)
    : QWizardPage(parent), m_state(state), m_newAccount(newAccount)
{
    setObjectName(QLatin1String(newAccount ? "newAccountPage" : "accountPage"));
    setTitle(loadString(newAccount ? IDS_WIZARD_NEW_ACCOUNT_TITLE : IDS_WIZARD_ACCOUNT_TITLE));
    setSubTitle(loadString(newAccount ? IDS_WIZARD_NEW_ACCOUNT_SUBTITLE : IDS_WIZARD_ACCOUNT_SUBTITLE));

    auto* form = new QFormLayout(this);
    m_loginName = new QLineEdit;
    m_loginName->setObjectName(QStringLiteral("loginNameEdit"));
    m_loginName->setMaxLength(kMaxAccountNameLength);
    form->addRow(loadString(IDS_LOGIN_NAME_LABEL), m_loginName);
    m_password = new QLineEdit;
    m_password->setObjectName(QStringLiteral("loginPasswordEdit"));
    form->addRow(loadString(IDS_WIZARD_LOGIN_PASSWORD_LABEL), m_password);
    m_confirmPassword = new QLineEdit;
    m_confirmPassword->setObjectName(QStringLiteral("confirmPasswordEdit"));
    form->addRow(loadString(IDS_WIZARD_CONFIRM_PASSWORD_LABEL), m_confirmPassword);
    for (QLineEdit* password : {m_password, m_confirmPassword}) {
        password->setMaxLength(FieldLengths::kLoginPassword);
        password->setEchoMode(QLineEdit::Password);
    }
    if (newAccount) {
        m_enableEdit = new QCheckBox(loadString(IDS_ENABLE_EDIT));
        m_enableEdit->setObjectName(QStringLiteral("enableEditBox"));
        form->addRow(m_enableEdit);
        // clicked fires only on user action, so setChecked in initializePage restores the box
        // without clearing or regenerating the fields.
        connect(m_enableEdit, &QCheckBox::clicked, this, &SmbWizardAccountPage::onEnableEditClicked);
    }
    // Each edit re-evaluates isComplete, which gates the wizard's Next button.
    for (QLineEdit* field : {m_loginName, m_password, m_confirmPassword})
        connect(field, &QLineEdit::textChanged, this, &QWizardPage::completeChanged);
}

void SmbWizardAccountPage::initializePage()
{
    // The plain account page has no Enable Edit box, so it returns before m_enableEdit, which is
    // null there, is touched.
    if (!m_newAccount) {
        setFields(m_memory.loginName, m_memory.password);
        return;
    }
    // A remembered own account is shown as it was left; otherwise the scan account is shown,
    // read-only.
    if (m_memory.enableEdit)
        setFields(m_memory.loginName, m_memory.password);
    else
        showScanAccount();
    m_enableEdit->setChecked(m_memory.enableEdit);
    setFieldsReadOnly(!m_memory.enableEdit);
}

void SmbWizardAccountPage::cleanupPage()
{
    remember();
}

void SmbWizardAccountPage::showScanAccount()
{
    ScanAccount& account = m_state.scanAccount;
    // The document keeps the account at once, so that every later run and entry shares it.
    if (account.loginName.isEmpty()) {
        // Generation happens only when no login name is stored yet.
        const ScanLogin login = m_state.operations.GenerateScanAccount();
        account.loginName = login.name;
        account.loginPassword = login.password;
    }
    setFields(account.loginName, account.loginPassword);
}

void SmbWizardAccountPage::onEnableEditClicked(bool checked)
{
    // Ticking clears the fields for the user's own account; unticking puts the scan account back.
    if (checked)
        setFields(QString(), QString());
    else
        showScanAccount();
    setFieldsReadOnly(!checked);
}

void SmbWizardAccountPage::setFields(const QString& loginName, const QString& password)
{
    m_loginName->setText(loginName);
    m_password->setText(password);
    m_confirmPassword->setText(password);
}

void SmbWizardAccountPage::setFieldsReadOnly(bool readOnly)
{
    for (QLineEdit* field : {m_loginName, m_password, m_confirmPassword})
        field->setReadOnly(readOnly);
}

bool SmbWizardAccountPage::isComplete() const
{
    const QString loginName = m_loginName->text();
    // Besides the lengths, the login name must pass the share-name rule; the character checks and
    // the password match wait for checkFields on Next.
    return loginName.size() <= kMaxAccountNameLength && IsValidShareName(loginName)
           && m_password->text().size() <= FieldLengths::kLoginPassword
           && m_confirmPassword->text().size() <= FieldLengths::kLoginPassword;
}

bool SmbWizardAccountPage::checkFields() const
{
    const struct
    {
        const QLineEdit* field;
        StringId label;
    } printableFields[] = {
        {m_loginName, IDS_COLUMN_LOGIN_NAME},
        {m_password, IDS_LOGIN_PASSWORD},
        {m_confirmPassword, IDS_LOGIN_PASSWORD},
    };
    // The fields are checked in order and only the first failure is reported; the confirmation
    // field is named as the password.
    for (const auto& printable : printableFields) {
        if (!IsValidChars(printable.field->text(), QString(), Printable)) {
            ShowInvalidCharsError(loadString(printable.label), printableRuleText());
            return false;
        }
    }
    if (m_password->text() != m_confirmPassword->text()) {
        ShowMessageBox(loadString(IDS_INCORRECT_LOGIN_PASSWORD) + QLatin1Char('\n')
                           + loadString(IDS_PLEASE_REENTER),
                       MessageButtons::Ok, MessageIcon::Warning);
        return false;
    }
    return true;
}

bool SmbWizardAccountPage::confirmExistingAccount()
{
    const QString loginName = m_loginName->text();
    // No question is needed when the name is free or is already the scan service's own account.
    if (!m_state.operations.AccountExists(loginName) || m_state.operations.IsScanServiceAccount(loginName))
        return true;
    if (ShowMessageBox(loadString(IDS_ACCOUNT_EXISTS_QUESTION), MessageButtons::YesNo, MessageIcon::Question)
        != MessageAnswer::Yes)
        return false;
    // The user's own account is used as it is: nothing is created or enabled for it.
    m_state.createAccount = false;
    return true;
}

bool SmbWizardAccountPage::validatePage()
{
    // checkFields runs first, so the existing-account question comes only for well-formed input; a
    // No keeps the wizard on this page.
    if (!checkFields() || (m_newAccount && !confirmExistingAccount()))
        return false;
    m_state.result.setLoginName(m_loginName->text());
    m_state.result.setLoginPassword(m_password->text());
    // Remembering here as well as in cleanupPage brings back the accepted values when the user
    // returns to this page.
    remember();
    return true;
}

void SmbWizardAccountPage::remember()
{
    // On the plain account page there is no box, so enableEdit is stored as false.
    m_memory.enableEdit = m_enableEdit && m_enableEdit->isChecked();
    m_memory.loginName = m_loginName->text();
    m_memory.password = m_password->text();
}

int SmbWizardAccountPage::nextId() const
{
    // Both variants continue to the confirmation page.
    return kConfirmPageId;
}

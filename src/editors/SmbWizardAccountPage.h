#pragma once

#include "resources/StringId.h"

#include <QWizardPage>

struct SmbWizardState;
class QCheckBox;
class QLineEdit;

// The wizard's account page: the account the device logs on with. With a new account it shows the
// scanner account the wizard proposes, read-only unless the user ticks Enable edit; otherwise the
// user names an account that can reach the folder shared already.
class SmbWizardAccountPage : public QWizardPage
{
    Q_OBJECT

public:
    SmbWizardAccountPage(SmbWizardState& state, bool newAccount, QWidget* parent = nullptr);

    void initializePage() override;
    // Going back keeps what was typed for when the page shows again.
    void cleanupPage() override;
    bool isComplete() const override;
    bool validatePage() override;
    int nextId() const override;

private:
    QLineEdit* addField(StringId label, const char* objectName, int maxLength);
    void onEnableEditClicked(bool checked);
    // The document's scanner account, made up now when it has none yet.
    void showScanAccount();
    void setFields(const QString& loginName, const QString& password);
    void setFieldsReadOnly(bool readOnly);
    bool checkFields() const;
    // An ordinary account of this computer is used only when the user agrees.
    bool confirmExistingAccount();
    void remember();

    // What the page showed when the user last left it.
    struct Memory
    {
        bool enableEdit = false;
        QString loginName;
        QString password;
    };

    SmbWizardState& m_state;
    const bool m_newAccount;
    Memory m_memory;
    QLineEdit* m_loginName;
    QLineEdit* m_password;
    QLineEdit* m_confirmPassword;
    QCheckBox* m_enableEdit = nullptr;
};

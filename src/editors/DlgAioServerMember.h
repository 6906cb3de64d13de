#pragma once

#include "editors/PrinterItemDialog.h"
#include "editors/QuickSetting.h"
#include "model/AdrMemberAioServer.h"

#include <QStringList>

#include <optional>

class CAdrShareData;
class QLabel;
class QRadioButton;

// Edits one scan destination of the printer book, a computer folder reached by SMB or an FTP
// server, and notes in the entry's share record whether the wizard's settings still belong to it.
// Both are written on OK only.
class CDlgAioServerMember : public CPrinterItemDialog
{
    Q_OBJECT

public:
    // With quickSetting's operations the Computer Settings wizard is offered for SMB entries.
    CDlgAioServerMember(const CAdrData& books, CAdrMemberAioServer& entry, CAdrShareData& share,
                        QuickSettingAccess quickSetting = {}, QWidget* parent = nullptr);

    void accept() override;

private:
    // A masked field for a login password.
    static QLineEdit* newPasswordEdit(const char* objectName);
    void addConnectionFields();
    bool isSmb() const;
    void applyServerType();
    void applyDefaultPort();
    QString defaultPortText() const;
    // Server name, share name, path, login name and password as typed: what the wizard set up.
    QStringList connectionTexts() const;
    // Server name, share name, path, login name and the password in both password fields.
    void showConnection(const CAdrMemberAioServer& server);
    // The six fields the wizard fills, in the order of the dialog.
    QList<QLineEdit*> connectionFields() const;
    // Keeps the connection texts as the wizard's and stops them from being typed over.
    void lockWizardSettings();
    void runQuickSettingWizard();
    bool checkPort() const;
    bool checkPasswordConfirmation() const;
    void writeEntry();

    CAdrMemberAioServer& m_entry;
    CAdrShareData& m_share;
    const QuickSettingAccess m_quickSetting;
    // Asked once: it lists the computer's shares.
    const bool m_quickSettingAvailable;
    QList<StoredEntry> m_entries;
    // The connection texts the wizard left, while they still stand for its settings.
    std::optional<QStringList> m_wizardSnapshot;

    QLabel* m_serverTypeLabel;
    QRadioButton* m_smb;
    QRadioButton* m_ftp;
    QPushButton* m_wizard;
    QLineEdit* m_shareName;
    QLineEdit* m_path;
    QLineEdit* m_loginName;
    QLineEdit* m_password;
    QLineEdit* m_confirmPassword;
    QLineEdit* m_port;
    QCheckBox* m_useDefaultPort;
};

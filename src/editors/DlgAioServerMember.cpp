/*
 * The printer book's server entry dialog. It adds server type, address, share name, path, login,
 * password and port fields to the base item dialog, fills them from the entry, and writes them
 * back only on OK. The quick-setting wizard is offered only for SMB, and only when operations and
 * a scan account are supplied and quick setting is available. After the wizard runs, the
 * connection fields are locked. A snapshot of those fields, taken when they lock, decides on OK
 * whether the sharing record keeps this entry's id.
 */
#include "editors/DlgAioServerMember.h"

#include "app/DialogButtons.h"
#include "app/MessageBox.h"
#include "editors/DlgSMBEasySettingWizard.h"
#include "editors/FieldRules.h"
#include "model/AdrShareData.h"
#include "model/FieldLengths.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"
#include "scanfolder/SharingOperations.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace
{
// Ports run to 65535.
constexpr int kPortDigits = 5;
// The default ports the "use default port" box fills in; an opened entry whose port equals either
// one has the box ticked.
constexpr quint16 kDefaultSmbPort = 139;
constexpr quint16 kDefaultFtpPort = 21;
// The port rule tells the server types apart by the model's value.
static_assert(CAdrMemberAioServer::kServerTypeSmb == kSmbServerType);
} // namespace

CDlgAioServerMember::CDlgAioServerMember(const CAdrData& books, CAdrMemberAioServer& entry,
                                         CAdrShareData& share, QuickSettingAccess quickSetting,
                                         QWidget* parent)
    : CPrinterItemDialog(kServerEditorKind, books,
                         {kServerEditorKind.entryCaption, kServerEditorKind.idLabel,
                          IDS_SPECIFY_ADDRESS_NUMBER_ENTRY, IDS_NAME_LABEL, kServerEditorKind.nameMaxLength,
                          false, false, StringId{}, StringId{}, kServerEditorKind.entryHelp},
                         entry.GetId(), entry.GetName(), parent),
      m_entry(entry), m_share(share), m_quickSetting(quickSetting),
      m_quickSettingAvailable(quickSetting.operations && quickSetting.scanAccount
                              && quickSetting.operations->IsQuickSettingAvailable()),
      m_entries(kServerEditorKind.storedEntries(books))
{
    setObjectName(QStringLiteral("serverEntryDialog"));
    addConnectionFields();

    // The connection texts are shown before the type is applied, so an FTP entry's share name
    // field is then cleared by applyServerType.
    showConnection(entry);
    // A new entry has no name yet and takes the default port of its type.
    if (!entry.GetName().isEmpty()) {
        const quint16 port = entry.getPortNumber();
        m_port->setText(QString::number(port));
        // For example, an FTP entry stored with port 139 ticks the box and then shows 21 after
        // applyDefaultPort, while a stored 8021 leaves the box off and keeps the port.
        m_useDefaultPort->setChecked(port == kDefaultFtpPort || port == kDefaultSmbPort);
    }
    (entry.getServerType() == CAdrMemberAioServer::kServerTypeSmb ? m_smb : m_ftp)->setChecked(true);
    // applyServerType runs before applyDefaultPort, so the default port text matches the type just
    // chosen.
    applyServerType();
    applyDefaultPort();

    // The wizard's settings on this computer belong to the entry: its connection fields stay as
    // the wizard left them.
    if (share.serverId != 0)
        lockWizardSettings();

    connect(m_smb, &QRadioButton::toggled, this, &CDlgAioServerMember::applyServerType);
    connect(m_wizard, &QPushButton::clicked, this, &CDlgAioServerMember::runQuickSettingWizard);
    connect(m_useDefaultPort, &QCheckBox::toggled, this, &CDlgAioServerMember::applyDefaultPort);
}

QLineEdit* CDlgAioServerMember::newPasswordEdit(const char* objectName)
{
    QLineEdit* edit = newLineEdit(FieldLengths::kLoginPassword, objectName);
    // Both password fields hide their text; the confirmation must match it on OK.
    edit->setEchoMode(QLineEdit::Password);
    return edit;
}

void CDlgAioServerMember::addConnectionFields()
{
    // Added in the order Tab visits them.
    m_smb = new QRadioButton(loadString(IDS_SERVER_TYPE_SMB_RADIO));
    m_smb->setObjectName(QStringLiteral("smbRadio"));
    m_ftp = new QRadioButton(loadString(IDS_SERVER_TYPE_FTP_RADIO));
    m_ftp->setObjectName(QStringLiteral("ftpRadio"));
    auto* typeBox = new QWidget;
    auto* typeRow = new QHBoxLayout(typeBox);
    typeRow->setContentsMargins(0, 0, 0, 0);
    typeRow->addWidget(m_smb);
    typeRow->addWidget(m_ftp);
    typeRow->addStretch();
    m_serverTypeLabel = addFieldRow(IDS_SERVER_TYPE_LABEL, typeBox);

    m_wizard = newButton(IDS_COMPUTER_SETTINGS_WIZARD, "wizardButton");
    m_wizard->setAutoDefault(false);
    // The wizard button sits alone in the field column on a row of its own.
    m_fields->addWidget(m_wizard, m_fields->rowCount(), 1, Qt::AlignLeft);

    m_key = newLineEdit(kServerEditorKind.keyMaxLength, kServerEditorKind.keyObjectName);
    addFieldRow(kServerEditorKind.keyLabel, m_key);
    m_shareName = newLineEdit(FieldLengths::kName, "shareNameEdit");
    addFieldRow(IDS_SHARE_NAME_LABEL, m_shareName);
    m_path = newLineEdit(FieldLengths::kServerPath, "pathEdit");
    addFieldRow(IDS_PATH_LABEL, m_path);
    m_loginName = newLineEdit(FieldLengths::kLoginName, "loginNameEdit");
    addFieldRow(IDS_LOGIN_NAME_LABEL, m_loginName);
    m_password = newPasswordEdit("loginPasswordEdit");
    addFieldRow(IDS_LOGIN_PASSWORD_LABEL, m_password);
    m_confirmPassword = newPasswordEdit("confirmPasswordEdit");
    addFieldRow(IDS_CONFIRM_LOGIN_PASSWORD_LABEL, m_confirmPassword);
    m_port = newDigitsEdit(kPortDigits, "portEdit");
    m_useDefaultPort = new QCheckBox(loadString(IDS_USE_DEFAULT_PORT));
    m_useDefaultPort->setObjectName(QStringLiteral("useDefaultPort"));
    // Ticked from the start, so a new entry gets its type's default port.
    m_useDefaultPort->setChecked(true);
    addFieldRow(IDS_PORT_NUMBER_LABEL, m_port, m_useDefaultPort);
    placeButtonsAfter(m_useDefaultPort);
}

bool CDlgAioServerMember::isSmb() const
{
    return m_smb->isChecked();
}

void CDlgAioServerMember::applyServerType()
{
    const bool smb = isSmb();
    // The label's mnemonic reaches the type chosen; pressing it there changes nothing.
    m_serverTypeLabel->setBuddy(smb ? m_smb : m_ftp);
    // The wizard button is enabled only for SMB, and only when quick setting is available.
    m_wizard->setEnabled(smb && m_quickSettingAvailable);
    // An FTP server has no share: what was typed there is dropped, not kept out of sight.
    if (!smb)
        m_shareName->clear();
    m_shareName->setEnabled(smb);
    // While the box is ticked, changing the type also swaps the port: SMB to FTP turns 139 into
    // 21.
    if (m_useDefaultPort->isChecked())
        m_port->setText(defaultPortText());
}

void CDlgAioServerMember::applyDefaultPort()
{
    const bool useDefault = m_useDefaultPort->isChecked();
    if (useDefault)
        m_port->setText(defaultPortText());
    // The port can be typed only while the box is off; ticking the box overwrites the text.
    m_port->setEnabled(!useDefault);
}

QString CDlgAioServerMember::defaultPortText() const
{
    return QString::number(isSmb() ? kDefaultSmbPort : kDefaultFtpPort);
}

QStringList CDlgAioServerMember::connectionTexts() const
{
    // The confirmation field is left out: these are the texts written to the entry and compared
    // with the wizard snapshot.
    return {m_key->text(), m_shareName->text(), m_path->text(), m_loginName->text(), m_password->text()};
}

void CDlgAioServerMember::showConnection(const CAdrMemberAioServer& server)
{
    m_key->setText(server.getServerAddress());
    m_shareName->setText(server.getShareName());
    m_path->setText(server.getPath());
    m_loginName->setText(server.getLoginName());
    m_password->setText(server.getLoginPassword());
    m_confirmPassword->setText(server.getLoginPassword());
}

QList<QLineEdit*> CDlgAioServerMember::connectionFields() const
{
    return {m_key, m_shareName, m_path, m_loginName, m_password, m_confirmPassword};
}

void CDlgAioServerMember::lockWizardSettings()
{
    // The snapshot holds what the fields show when they lock, either at opening or just after the
    // wizard.
    m_wizardSnapshot = connectionTexts();
    for (QLineEdit* field : connectionFields())
        field->setReadOnly(true);
}

void CDlgAioServerMember::runQuickSettingWizard()
{
    const QList<QLineEdit*> fields = connectionFields();
    // The confirmation field counts too, so any leftover text brings up the question before the
    // wizard replaces it.
    const bool anyText = std::any_of(fields.cbegin(), fields.cend(),
                                     [](const QLineEdit* field) { return !field->text().isEmpty(); });
    if (anyText
        && ShowMessageBox(loadString(IDS_CONFIRM_CLEAR_SETTINGS), MessageButtons::YesNo,
                          MessageIcon::Question)
               != MessageAnswer::Yes)
        return;
    // m_share and the scan account go to the wizard by reference. On cancel, the fields keep their
    // text and stay unlocked.
    CDlgSMBEasySettingWizard wizard(m_share, *m_quickSetting.scanAccount, *m_quickSetting.operations, this);
    if (wizard.exec() != QDialog::Accepted)
        return;
    // The wizard's entry fills every connection field, and the fields are then snapshotted and
    // locked.
    showConnection(wizard.resultEntry());
    lockWizardSettings();
}

void CDlgAioServerMember::accept()
{
    QList<QPair<QString, QString>> required{{loadString(IDS_ADDRESS_ID), idText()},
                                            {loadString(IDS_COLUMN_NAME), nameText()},
                                            {loadString(IDS_COLUMN_SERVER_NAME), keyText()}};
    // The share name is required only for SMB; the port is always required and is checked after
    // the other required fields.
    if (isSmb())
        required.append({loadString(IDS_COLUMN_SHARE_NAME), m_shareName->text()});
    required.append({loadString(IDS_COLUMN_PORT_NUMBER), m_port->text()});
    // Share name, path, login name and password are checked even when empty (the empty text
    // passes), so that the order of the messages never depends on what was left out.
    const bool passed =
        CheckRequiredFields(required) && checkIdRange(m_kind.maxEntryId)
        && checkPrintableName(IDS_COLUMN_NAME)
        && checkChars(m_key, IDS_COLUMN_SERVER_NAME, m_kind.isValidKey(keyText()), m_kind.keyRuleText())
        && checkPrintable(m_shareName, IDS_COLUMN_SHARE_NAME) && checkPrintable(m_path, IDS_COLUMN_PATH)
        && checkPrintable(m_loginName, IDS_COLUMN_LOGIN_NAME)
        && checkPrintable(m_password, IDS_LOGIN_PASSWORD) && checkPort() && checkPasswordConfirmation()
        && confirmDuplicate(m_entries) && confirmIdChange(m_entries);
    if (!passed)
        return;
    // For example, an entry set up by the wizard and saved unchanged keeps its sharing record
    // under the typed id. An edited path, or no wizard snapshot at all, sets serverId to 0.
    writeEntry();
    // Changed connection fields no longer describe what the wizard set up on this computer.
    m_share.serverId = m_wizardSnapshot && *m_wizardSnapshot == connectionTexts() ? typedId() : 0;
    CPrinterItemDialog::accept();
}

bool CDlgAioServerMember::checkPort() const
{
    // The type is passed as the model's value, which is how the port rule tells SMB from FTP.
    const int serverType =
        isSmb() ? CAdrMemberAioServer::kServerTypeSmb : CAdrMemberAioServer::kServerTypeFtp;
    if (IsValidPortNumber(readDecimal(m_port->text()), serverType))
        return true;
    ShowMessageBox(loadString(isSmb() ? IDS_PORT_RANGE_SMB : IDS_PORT_RANGE_FTP), MessageButtons::Ok,
                   MessageIcon::Warning);
    // A bad port brings a message naming its type's range, and focus returns to the port field.
    focusField(m_port);
    return false;
}

bool CDlgAioServerMember::checkPasswordConfirmation() const
{
    // An empty password and an empty confirmation match, so a blank password passes.
    if (m_password->text() == m_confirmPassword->text())
        return true;
    ShowMessageBox(loadString(IDS_INVALID_LOGIN_PASSWORD) + QLatin1Char('\n')
                       + loadString(IDS_PLEASE_REENTER),
                   MessageButtons::Ok, MessageIcon::Warning);
    focusField(m_password);
    return false;
}

void CDlgAioServerMember::writeEntry()
{
    m_entry.SetId(typedId());
    m_entry.SetName(nameText());
    m_entry.setServerAddress(keyText());
    // An entry switched to FTP keeps the share name it had: the field was emptied only because
    // an FTP server has none.
    if (isSmb()) {
        m_entry.setServerType(CAdrMemberAioServer::kServerTypeSmb);
        m_entry.setShareName(m_shareName->text());
    } else {
        m_entry.setServerType(CAdrMemberAioServer::kServerTypeFtp);
    }
    m_entry.setPath(m_path->text());
    m_entry.setLoginName(m_loginName->text());
    m_entry.setLoginPassword(m_password->text());
    // readDecimal's value is cast to 16 bits, after checkPort has already passed this text.
    m_entry.setPortNumber(static_cast<quint16>(readDecimal(m_port->text())));
}

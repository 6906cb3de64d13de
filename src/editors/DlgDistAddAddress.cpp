/*
 * A dialog with a single IP address field. accept() keeps the dialog open, with a message, while
 * the text is not a valid address or matches an address the caller listed. Otherwise it closes,
 * and address() gives the text as typed. Empty text passes the address check, and the caller
 * decides what an empty answer means.
 */
#include "editors/DlgDistAddAddress.h"

#include "app/DialogButtons.h"
#include "app/HelpWindow.h"
#include "app/IpAddrEdit.h"
#include "app/MessageBox.h"
#include "distribution/IpAddress.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CDlgDistAddAddress::CDlgDistAddAddress(const QStringList& listed, QWidget* parent)
    : QDialog(parent), m_listed(listed), m_edit(new CIpAddrEdit)
{
    setObjectName(QStringLiteral("manualAddAddress"));
    setWindowTitle(loadString(IDS_MANUAL_ADD_TITLE));
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(loadString(IDS_MANUAL_IP_ADDRESS_LABEL));
    // The buddy lets the label's mnemonic move focus to the edit.
    label->setBuddy(m_edit);
    m_edit->setObjectName(QStringLiteral("addressEdit"));
    row->addWidget(label);
    row->addWidget(m_edit, 1);
    layout->addLayout(row);

    auto* buttons = new QDialogButtonBox;
    QPushButton* ok = buttons->addButton(loadString(IDS_OK), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("okButton"));
    // OK is the default button, so Enter goes through accept() and its checks.
    ok->setDefault(true);
    QPushButton* cancel = buttons->addButton(loadString(IDS_CANCEL), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    connect(buttons, &QDialogButtonBox::accepted, this, &CDlgDistAddAddress::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CDlgDistAddAddress::reject);
    layout->addWidget(buttons);
    m_edit->setFocus();
    HelpWindow::bindHelpKey(this, kHelpAddAddressManually);
}

QString CDlgDistAddAddress::address() const
{
    return m_edit->text();
}

void CDlgDistAddAddress::accept()
{
    const QString text = m_edit->text();
    bool isIpv6 = false;
    // The IPv6 flag is only filled by the check and is not used here.
    if (!text.isEmpty() && !IsValidIpAddress(text, &isIpv6)) {
        ShowMessageBox(loadString(IDS_INVALID_IP_ADDRESS), MessageButtons::Ok, MessageIcon::Information);
        m_edit->setFocus();
        // Selecting the whole text lets the next typing replace the invalid address.
        m_edit->selectAll();
        return;
    }
    // The same device under the same text only: the list compares addresses as typed.
    if (m_listed.contains(text, Qt::CaseSensitive)) {
        // The edit keeps its text, so the user can change it and press OK again.
        ShowMessageBox(loadString(IDS_DEVICE_ALREADY_LISTED), MessageButtons::Ok, MessageIcon::Information);
        return;
    }
    QDialog::accept();
}

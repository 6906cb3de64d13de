/*
 * Builds the "Starting Address Book Editor" dialog and, on OK, asks for the network address before
 * accepting. The radios go into a button group whose ids are the connection numbers. accept()
 * reads the checked id and runs CIPAddrDlg modally when the network is chosen. Choice, address and
 * save flag are committed only when that step succeeds. Search criteria confirmed in the address
 * dialog are kept even if the address is then cancelled.
 */
#include "app/DlgConnectionType.h"

#include "app/DialogButtons.h"
#include "app/HelpWindow.h"
#include "app/IPAddrDlg.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QVBoxLayout>

namespace
{
// These values are the choice numbers that callers pass in and read back, and the radios below are
// created in the same order.
enum ConnectionChoice : int {
    kUsb = 0,
    kNetwork = 1,
    kOffline = 2,
};
} // namespace

// Any choice other than 1 or 2 is turned into USB in the initializer, so m_choice always names a
// radio; for example, -1 becomes 0.
CDlgConnectionType::CDlgConnectionType(int choice, const QString& address, bool saveChoice,
                                       const DiscoverySettings& searchCriteria, QWidget* parent)
    : QDialog(parent), m_connection(new QButtonGroup(this)),
      m_save(new QCheckBox(loadString(IDS_SAVE_CONNECTION))),
      m_choice(choice == kNetwork || choice == kOffline ? choice : kUsb), m_address(address),
      m_saveChoice(saveChoice), m_searchCriteria(searchCriteria)
{
    setObjectName(QStringLiteral("connectionType"));
    setWindowTitle(loadString(IDS_CONNECTION_TYPE_TITLE));
    auto* layout = new QVBoxLayout(this);

    auto* text = new QLabel(loadString(IDS_CONNECTION_TYPE_TEXT));
    text->setObjectName(QStringLiteral("connectionText"));
    text->setWordWrap(true);
    layout->addWidget(text);

    const struct
    {
        StringId text;
        const char* objectName;
    } radios[] = {
        {IDS_CONNECT_USB, "connectUsb"},
        {IDS_CONNECT_NETWORK, "connectNetwork"},
        {IDS_CONNECT_OFFLINE, "connectOffline"},
    };
    // Ids are handed out in array order starting at kUsb, so reordering the array would change
    // which radio maps to which number.
    int id = kUsb;
    for (const auto& radio : radios) {
        auto* button = new QRadioButton(loadString(radio.text));
        button->setObjectName(QLatin1String(radio.objectName));
        m_connection->addButton(button, id++);
        layout->addWidget(button);
    }
    // m_choice was limited to 0–2 above, so button() finds a radio here.
    m_connection->button(m_choice)->setChecked(true);

    m_save->setObjectName(QStringLiteral("saveChoice"));
    m_save->setChecked(saveChoice);
    layout->addWidget(m_save);

    // OK goes to the accept() override below, which may ask for an address before closing.
    addDialogButtons(this, layout, kHelpConnectionType);
}

void CDlgConnectionType::accept()
{
    // One radio is always checked, because one was set above and the group is exclusive.
    const int choice = m_connection->checkedId();
    if (choice == kNetwork) {
        // The dialog may be closed from outside while the address is asked; the address dialog
        // goes with it then.
        const QPointer<CDlgConnectionType> self(this);
        const QPointer<CIPAddrDlg> addressDialog = new CIPAddrDlg(m_address, m_searchCriteria, this);
        // exec() runs a nested event loop, during which this dialog can be closed and destroyed.
        const int result = addressDialog->exec();
        // If this dialog was destroyed during exec(), the address dialog, as its child, went with
        // it, so no member may be touched.
        if (!self) {
            return;
        }
        // The criteria are taken before the result is checked, so they survive a Cancel in the
        // address dialog.
        if (addressDialog->searchCriteriaChanged()) {
            m_searchCriteria = addressDialog->searchCriteria();
            m_searchCriteriaChanged = true;
        }
        // The address is read before the delete; the explicit delete keeps repeated OK presses
        // from piling up child dialogs.
        const QString chosen = addressDialog->address();
        delete addressDialog;
        // On Cancel, this dialog stays open and its choice, address and save flag keep their old
        // values.
        if (result != QDialog::Accepted) {
            return;
        }
        m_address = chosen;
    }
    m_choice = choice;
    m_saveChoice = m_save->isChecked();
    QDialog::accept();
}

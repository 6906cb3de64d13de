/*
 * Builds the "Unable to connect" notice: a warning icon beside the message, a "do not show again"
 * check box and one centred OK button. Only the check box's state is read back, through
 * doNotShowAgain().
 */
#include "app/DlgConnectCaution.h"

#include "app/DialogButtons.h"
#include "app/HelpWindow.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

CDlgConnectCaution::CDlgConnectCaution(QWidget* parent)
    : QDialog(parent), m_doNotShowAgain(new QCheckBox(loadString(IDS_DO_NOT_SHOW_AGAIN)))
{
    setObjectName(QStringLiteral("connectCaution"));
    setWindowTitle(loadString(IDS_CONNECT_CAUTION_TITLE));
    auto* layout = new QVBoxLayout(this);

    auto* message = new QHBoxLayout;
    auto* icon = new QLabel;
    icon->setObjectName(QStringLiteral("cautionIcon"));
    // The icon is sized by the style's message-box metric, so it matches the standard message
    // boxes.
    const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, this).pixmap(iconSize));
    icon->setAlignment(Qt::AlignTop);
    message->addWidget(icon);
    auto* text = new QLabel(loadString(IDS_CONNECT_CAUTION_TEXT));
    text->setObjectName(QStringLiteral("cautionText"));
    // Stretch 1 gives the text all the leftover width, and the icon keeps its own size.
    message->addWidget(text, 1);
    layout->addLayout(message);

    m_doNotShowAgain->setObjectName(QStringLiteral("doNotShowAgain"));
    layout->addWidget(m_doNotShowAgain);

    auto* buttons = new QHBoxLayout;
    QPushButton* ok = newButton(IDS_OK, "okButton");
    ok->setDefault(true);
    // Stretches on both sides keep the single OK button centred.
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addStretch();
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    // The focus starts on OK rather than on the check box, so a Space pressed at once closes the
    // notice instead of ticking the box.
    ok->setFocus();
    HelpWindow::bindHelpKey(this, kHelpConnectCaution);
}

bool CDlgConnectCaution::doNotShowAgain() const
{
    return m_doNotShowAgain->isChecked();
}

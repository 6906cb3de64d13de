/*
 * Builds the "Environmental Settings" dialog from a ConfigurationChoice and reads the choice back
 * from its controls. The constructor lays out the speed-dial and search groups, the reset button
 * and the import group, and only then sets the controls from the choice. choice() reads the
 * widgets again each time it is called, so it reports what the user changed. The reset request is
 * kept in m_resetPressed, which both the button's handler and choice() use.
 */
#include "app/DlgConfiguration.h"

#include "app/DialogButtons.h"
#include "app/HelpWindow.h"
#include "app/UserInfo.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

CDlgConfiguration::CDlgConfiguration(const ConfigurationChoice& choice, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("environmentalSettings"));
    setWindowTitle(loadString(IDS_ENVIRONMENTAL_SETTINGS_TITLE));
    auto* layout = new QVBoxLayout(this);

    QVBoxLayout* speedDial = addGroup(layout, IDS_NEW_SPEED_DIAL_ASSIGNMENT, "speedDialGroup");
    m_smallest = addRadio(speedDial, IDS_SPEED_DIAL_FROM_SMALLEST, "speedDialSmallest");
    m_largest = addRadio(speedDial, IDS_SPEED_DIAL_FROM_LARGEST, "speedDialLargest");
    QVBoxLayout* search = addGroup(layout, IDS_SEARCH_SETUP, "searchGroup");
    m_realTime = addRadio(search, IDS_SEARCH_REAL_TIME, "searchRealTime");
    m_onEnter = addRadio(search, IDS_SEARCH_ON_ENTER, "searchOnEnter");

    m_reset = newButton(IDS_RESET_DO_NOT_SHOW, "resetDoNotShow");
    // Without this, giving Reset the focus would make it the default button, and Enter would press
    // Reset instead of OK.
    m_reset->setAutoDefault(false);
    layout->addWidget(m_reset);

    QVBoxLayout* importGroup = addGroup(layout, IDS_IMPORT_SETUP, "importGroup");
    auto* prefixRow = new QHBoxLayout;
    auto* prefixLabel = new QLabel(loadString(IDS_INTERNATIONAL_PREFIX_LABEL));
    m_internationalPrefix = new QLineEdit(choice.internationalPrefix);
    m_internationalPrefix->setObjectName(QStringLiteral("internationalPrefix"));
    // Typing is kept to digits; an empty field is allowed while typing, but not on OK.
    m_internationalPrefix->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{1,4}")), m_internationalPrefix));
    prefixLabel->setBuddy(m_internationalPrefix);
    prefixRow->addWidget(prefixLabel);
    prefixRow->addWidget(m_internationalPrefix);
    importGroup->addLayout(prefixRow);

    const DialogButtons buttons = addDialogButtons(this, layout, kHelpEnvironmentalSettings);

    (choice.fromLargest ? m_largest : m_smallest)->setChecked(true);
    (choice.realTimeSearch ? m_realTime : m_onEnter)->setChecked(true);
    // A reset that was already asked for is carried through, so choice() still reports it even if
    // the user does nothing.
    m_resetPressed = choice.reset;
    // The button is enabled only when a reset is offered and not yet asked for: resetAvailable
    // true with reset false enables it, and reset true disables it.
    m_reset->setEnabled(choice.resetAvailable && !choice.reset);

    // A press only records the request and greys the button out, so it counts once per opening;
    // choice() then gives reset true and resetAvailable false.
    connect(m_reset, &QPushButton::clicked, this, [this] {
        m_resetPressed = true;
        m_reset->setEnabled(false);
    });
    // The OK pointer is captured by value because the buttons struct is local to the constructor.
    const auto allowOk = [this, ok = buttons.ok] {
        ok->setEnabled(isInternationalPrefix(m_internationalPrefix->text()));
    };
    connect(m_internationalPrefix, &QLineEdit::textChanged, this, allowOk);
    // The first run sets OK's state for the text the field starts with, before any edit fires
    // textChanged.
    allowOk();
}

ConfigurationChoice CDlgConfiguration::choice() const
{
    ConfigurationChoice choice;
    choice.fromLargest = m_largest->isChecked();
    choice.realTimeSearch = m_realTime->isChecked();
    // This comes from the button's state, so a press in this dialog is reported as no longer
    // available.
    choice.resetAvailable = m_reset->isEnabled();
    choice.reset = m_resetPressed;
    choice.internationalPrefix = m_internationalPrefix->text();
    return choice;
}

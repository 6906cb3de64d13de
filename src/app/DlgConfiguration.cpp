#include "app/DlgConfiguration.h"

#include "app/DialogButtons.h"
#include "app/HelpWindow.h"
#include "resources/StringTable.h"

#include <QPushButton>
#include <QRadioButton>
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
    m_reset->setAutoDefault(false);
    layout->addWidget(m_reset);

    addDialogButtons(this, layout, kHelpEnvironmentalSettings);

    (choice.fromLargest ? m_largest : m_smallest)->setChecked(true);
    (choice.realTimeSearch ? m_realTime : m_onEnter)->setChecked(true);
    m_resetPressed = choice.reset;
    m_reset->setEnabled(choice.resetAvailable && !choice.reset);

    connect(m_reset, &QPushButton::clicked, this, [this] {
        m_resetPressed = true;
        m_reset->setEnabled(false);
    });
}

ConfigurationChoice CDlgConfiguration::choice() const
{
    ConfigurationChoice choice;
    choice.fromLargest = m_largest->isChecked();
    choice.realTimeSearch = m_realTime->isChecked();
    choice.resetAvailable = m_reset->isEnabled();
    choice.reset = m_resetPressed;
    return choice;
}

/*
 * Edits the network search's criteria (subnet, search time, community name) in label-and-field
 * rows of a grid. The fields open filled from the given criteria. accept checks the subnet and
 * then the search time, and only when both pass copies all three fields into m_criteria and
 * closes. A refused or cancelled dialog therefore leaves the criteria as they were given.
 */
#include "app/PreferenceDlg.h"

#include "app/DialogButtons.h"
#include "app/HelpWindow.h"
#include "app/IpAddrEdit.h"
#include "app/MessageBox.h"
#include "distribution/IpAddress.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

namespace
{
constexpr int kMinSearchSeconds = 1;
constexpr int kMaxSearchSeconds = 60;
constexpr int kMaxCommunityNameLength = 255;

// The search time: any two digits can be typed, so that a value outside 1 to 60 is answered with
// the range message on OK instead of being changed silently, while the arrows stay within 1 to 60.
class SearchTimeSpinBox : public QSpinBox
{
public:
    SearchTimeSpinBox()
    {
        // A range of 0 to 99 with a two-character edit lets any two digits be typed. A typed 0 or
        // 75 stays in the field until accept refuses it.
        setRange(0, 99);
        lineEdit()->setMaxLength(2);
    }

    void stepBy(int steps) override
    {
        // The arrows clamp to the allowed range. Example: one step up from 75 gives 60, and one
        // step down from 0 gives 1.
        setValue(qBound(kMinSearchSeconds, value() + steps, kMaxSearchSeconds));
        selectAll();
    }

protected:
    StepEnabled stepEnabled() const override
    {
        StepEnabled enabled = StepNone;
        // At 0 only the up arrow works, at 75 only the down arrow, at 60 only down and at 1 only
        // up.
        if (value() < kMaxSearchSeconds) {
            enabled |= StepUpEnabled;
        }
        if (value() > kMinSearchSeconds) {
            enabled |= StepDownEnabled;
        }
        return enabled;
    }
};

QLabel* addRow(QGridLayout* grid, StringId text, const char* objectName, QWidget* field)
{
    auto* label = new QLabel(loadString(text));
    label->setObjectName(QLatin1String(objectName));
    label->setBuddy(field);
    const int row = grid->rowCount();
    grid->addWidget(label, row, 0);
    grid->addWidget(field, row, 1);
    return label;
}
} // namespace

CPreferenceDlg::CPreferenceDlg(const DiscoverySettings& criteria, QWidget* parent)
    : QDialog(parent), m_criteria(criteria), m_subnet(new QLineEdit), m_searchTime(new SearchTimeSpinBox),
      m_communityName(new QLineEdit)
{
    setObjectName(QStringLiteral("searchCriteria"));
    setWindowTitle(loadString(IDS_SEARCH_CRITERIA_TITLE));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    layout->addLayout(grid);

    m_subnet->setObjectName(QStringLiteral("subnetEdit"));
    addRow(grid, IDS_SUBNET_ADDRESS_LABEL, "subnetLabel", m_subnet);

    m_searchTime->setObjectName(QStringLiteral("searchTimeSpin"));
    addRow(grid, IDS_SEARCH_TIME_LABEL, "searchTimeLabel", m_searchTime);
    auto* seconds = new QLabel(loadString(IDS_SECONDS));
    seconds->setObjectName(QStringLiteral("secondsLabel"));
    // rowCount() - 1 is the search time's row, the last one added, so "seconds" sits beside that
    // field.
    grid->addWidget(seconds, grid->rowCount() - 1, 2);

    m_communityName->setObjectName(QStringLiteral("communityNameEdit"));
    // The community name is capped at 255 characters and is typed without an input method, as
    // addresses are.
    m_communityName->setMaxLength(kMaxCommunityNameLength);
    switchOffInputMethod(m_communityName);
    addRow(grid, IDS_COMMUNITY_NAME_LABEL, "communityNameLabel", m_communityName);
    // The field column takes any extra width.
    grid->setColumnStretch(1, 1);

    addDialogButtons(this, layout, kHelpSearchCriteria);

    m_subnet->setText(criteria.subnet);
    // A stored time outside 0 to 99 is clamped by the spin box's range.
    m_searchTime->setValue(criteria.discoveryTimeOut);
    m_communityName->setText(criteria.communityName);
    m_subnet->setFocus();
}

void CPreferenceDlg::accept()
{
    const QString subnet = m_subnet->text();
    bool isIpv6 = false;
    // An empty subnet passes without the address check.
    if (!subnet.isEmpty() && !IsValidIpAddress(subnet, &isIpv6)) {
        ShowMessageBox(loadString(IDS_INVALID_IP_ADDRESS), MessageButtons::Ok, MessageIcon::Information);
        m_subnet->setFocus();
        m_subnet->selectAll();
        return;
    }
    bool isNumber = false;
    // The text is read rather than value(). Example: an empty field fails the number test, "75"
    // fails the range test and "30" passes.
    const int seconds = m_searchTime->cleanText().toInt(&isNumber);
    if (!isNumber || seconds < kMinSearchSeconds || seconds > kMaxSearchSeconds) {
        ShowMessageBox(loadString(IDS_SEARCH_TIME_RANGE), MessageButtons::Ok, MessageIcon::Information);
        // The criteria are still those the dialog opened with, so the field goes back to the
        // original time.
        m_searchTime->setValue(m_criteria.discoveryTimeOut);
        m_searchTime->setFocus();
        m_searchTime->selectAll();
        return;
    }
    // Any field of the criteria not edited here keeps the value it was given.
    m_criteria.subnet = subnet;
    m_criteria.discoveryTimeOut = seconds;
    m_criteria.communityName = m_communityName->text();
    QDialog::accept();
}

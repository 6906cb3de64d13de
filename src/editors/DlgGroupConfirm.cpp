/*
 * Builds a confirmation dialog listing the members a group is about to be saved with. The top row
 * holds the message box information icon, the question naming the group and the member count.
 * Below it is a member list the user cannot select in, then the standard buttons. The list is
 * created in the constructor's initializer so that memberList() can hand it out, and it has an id
 * column only when showIds is set.
 */
#include "editors/DlgGroupConfirm.h"

#include "app/DialogButtons.h"
#include "app/HelpWindow.h"
#include "editors/GroupConfirmation.h"
#include "editors/MemberList.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

namespace
{
constexpr int kIdColumnWidth = 100;
constexpr int kNameColumnWidth = 400;
} // namespace

CDlgGroupConfirm::CDlgGroupConfirm(const GroupConfirmation& confirmation, QWidget* parent)
    : QDialog(parent), m_members(new CMemberList(confirmation.showIds, loadString(IDS_COLUMN_NAME_TITLE),
                                                 confirmation.icon, this))
{
    setWindowTitle(loadString(IDS_CONFIRM_TITLE));
    auto* layout = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    auto* icon = new QLabel(this);
    const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(iconSize, iconSize));
    head->addWidget(icon, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    auto* question =
        new QLabel(formatResource(loadString(IDS_CONFIRM_MEMBERS), {confirmation.groupName}), this);
    question->setObjectName(QStringLiteral("question"));
    question->setWordWrap(true);
    auto* count = new QLabel(
        formatResource(loadString(IDS_THERE_ARE_ENTRIES), {QString::number(confirmation.members.size())}),
        this);
    count->setObjectName(QStringLiteral("count"));
    texts->addWidget(question);
    texts->addWidget(count);
    head->addLayout(texts, 1);
    layout->addLayout(head);

    m_members->setObjectName(QStringLiteral("members"));
    m_members->setSelectionMode(QAbstractItemView::NoSelection);
    // With ids, column 0 is the id and column 1 is the name; without them, the name is column 0.
    if (confirmation.showIds) {
        m_members->setColumnWidth(0, kIdColumnWidth);
        m_members->setColumnWidth(1, kNameColumnWidth);
    } else {
        m_members->setColumnWidth(0, kNameColumnWidth);
    }
    // The minimum width is the column widths plus 30 pixels: 100 + 400 + 30 = 530 with ids, 0 +
    // 400 + 30 = 430 without.
    m_members->setMinimumWidth((confirmation.showIds ? kIdColumnWidth : 0) + kNameColumnWidth + 30);
    m_members->setItems(confirmation.members);
    layout->addWidget(m_members, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    addDialogButtons(this, buttons, kHelpGroupConfirm);
    layout->addLayout(buttons);
}

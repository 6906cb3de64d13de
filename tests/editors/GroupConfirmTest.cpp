/*
 * Tests the group confirmation. CDlgGroupConfirm shows a question naming the group, a count of its
 * entries and a member list that sorts when a header is clicked. When a group has no members,
 * confirmGroupMembers asks through an OK/Cancel information box instead. shownIds reads the ids in
 * display order, and clickHeader clicks the middle of a header section.
 */
#include "editors/DlgGroupConfirm.h"

#include "editors/GroupConfirmation.h"
#include "editors/MemberList.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"
#include "support/ScriptedMessageBox.h"
#include "support/WidgetDriver.h"

#include <QHeaderView>
#include <QLabel>

#include <gtest/gtest.h>

namespace
{
QList<quint16> shownIds(const CMemberList& list)
{
    QList<quint16> ids;
    for (const IdMember& member : list.items())
        ids.append(member.id);
    return ids;
}

void clickHeader(CMemberList& list, int column)
{
    QHeaderView* header = list.header();
    // The x position is the middle of the section in viewport coordinates, so the click lands
    // inside the chosen column whatever width the header gave it.
    const int x = header->sectionViewportPosition(column) + header->sectionSize(column) / 2;
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
}

TEST(GroupConfirm, ShowsTheMembersSortedByTheClickedColumn)
{
    GroupConfirmation confirmation;
    confirmation.groupName = QStringLiteral("Branches");
    confirmation.members = {
        {7, QStringLiteral("Bravo")}, {2, QStringLiteral("Charlie")}, {9, QStringLiteral("Alpha")}};
    confirmation.showIds = true;
    CDlgGroupConfirm dialog(confirmation);
    showActive(dialog);
    EXPECT_EQ(formatResource(loadString(IDS_CONFIRM_MEMBERS), {QStringLiteral("Branches")}),
              child<QLabel>(dialog, "question")->text());
    EXPECT_EQ(formatResource(loadString(IDS_THERE_ARE_ENTRIES), {QStringLiteral("3")}),
              child<QLabel>(dialog, "count")->text());
    CMemberList& list = *dialog.memberList();
    // Members arrive as 7, 2, 9 and show in id order. Sorting by name gives Alpha, Bravo, Charlie,
    // which is 9, 7, 2, and a second click on Name reverses that.
    EXPECT_EQ((QList<quint16>{2, 7, 9}), shownIds(list)) << "by id at first";
    clickHeader(list, 1);
    EXPECT_EQ((QList<quint16>{9, 7, 2}), shownIds(list)) << "Name ascending";
    clickHeader(list, 1);
    EXPECT_EQ((QList<quint16>{2, 7, 9}), shownIds(list)) << "Name descending";
    clickHeader(list, 0);
    // A click on another column starts ascending again rather than keeping the descending order.
    EXPECT_EQ((QList<quint16>{2, 7, 9}), shownIds(list)) << "ID ascending again";
}

TEST(GroupConfirm, AGroupWithoutMembersAsksInstead)
{
    ScriptedMessageBox messages;
    messages.queueAnswer(MessageAnswer::Cancel);
    GroupConfirmation empty;
    empty.groupName = QStringLiteral("Nobody");
    // The queued Cancel answers the box, so the call returns false, and the test expects exactly
    // one box.
    EXPECT_FALSE(confirmGroupMembers(empty, nullptr));
    ASSERT_EQ(1, messages.shownBoxes().size());
    EXPECT_EQ(MessageButtons::OkCancel, messages.shownBoxes().first().buttons);
    EXPECT_EQ(MessageIcon::Information, messages.shownBoxes().first().icon);
}
} // namespace

/*
 * Checks the three address group kinds through one typed suite: each kind's id range matches
 * maxIdOfKind, a full group quietly ignores more members, a repeated add counts once, equality
 * ignores member order and the change mark, and a copy carries id, name, members and mark.
 * Separate tests cover member ids above the fax entry range on copy and equality, the PC Fax
 * group's update time, and how DiffMembers fills its output list. ModelError is the expected
 * exception for null arguments and ids outside a kind's range.
 */
#include "model/AdrGroupAioEmail.h"
#include "model/AdrGroupAioFax.h"
#include "model/AdrGroupPcFax.h"
#include "model/KindCodes.h"
#include "model/ModelError.h"

#include <gtest/gtest.h>

namespace
{
// Empty fixture that only carries the group type; each TYPED_TEST below runs once for every kind
// in GroupKinds.
template <class Group> class AdrGroupKindTest : public ::testing::Test
{};

using GroupKinds = ::testing::Types<CAdrGroupAioFax, CAdrGroupAioEmail, CAdrGroupPcFax>;
TYPED_TEST_SUITE(AdrGroupKindTest, GroupKinds);

TYPED_TEST(AdrGroupKindTest, IdRangeIsOneToTheKindsMaximum)
{
    TypeParam group;
    EXPECT_EQ(TypeParam::kMaxId, maxIdOfKind(group.kind()));
    group.SetId(TypeParam::kMaxId);
    EXPECT_EQ(TypeParam::kMaxId, group.GetId());
    // Both bounds are refused with an exception, and the next check shows a refused SetId leaves
    // the earlier id in place.
    EXPECT_THROW(group.SetId(0), ModelError);
    EXPECT_THROW(group.SetId(TypeParam::kMaxId + 1), ModelError);
    EXPECT_EQ(TypeParam::kMaxId, group.GetId());
}

TYPED_TEST(AdrGroupKindTest, AFullGroupSilentlyRefusesAnotherMember)
{
    TypeParam group;
    EXPECT_EQ(QStringLiteral("(0)"), group.GetMemberCountText());
    // Adds ids 1 through kCapacity, exactly filling the group, so no free slot remains.
    for (int member = 1; member <= TypeParam::kCapacity; ++member)
        group.AddMember(static_cast<quint16>(member));
    EXPECT_EQ(0, group.GetFreeMemberCount());
    // One member past capacity is dropped without an exception; the count and membership checks
    // after it prove nothing was stored.
    EXPECT_NO_THROW(group.AddMember(TypeParam::kCapacity + 1));
    EXPECT_EQ(TypeParam::kCapacity, group.GetMemberCount());
    EXPECT_FALSE(group.isMember(TypeParam::kCapacity + 1));

    group.RemoveMember(1);
    // After the two removals one slot is free, so the count text shows kCapacity minus one inside
    // the parentheses.
    group.RemoveMember(1); // an absent id is no error
    EXPECT_EQ(1, group.GetFreeMemberCount());
    EXPECT_EQ(QStringLiteral("(%1)").arg(TypeParam::kCapacity - 1), group.GetMemberCountText());
}

TYPED_TEST(AdrGroupKindTest, AddingAMemberTwiceCountsOnce)
{
    TypeParam group;
    group.AddMember(3);
    // A repeated id is stored once, so both the count and its text stay at one.
    group.AddMember(3);
    EXPECT_EQ(1, group.GetMemberCount());
    EXPECT_EQ(QStringLiteral("(1)"), group.GetMemberCountText());
}

TYPED_TEST(AdrGroupKindTest, MembersInAnotherOrderAreEqual)
{
    TypeParam first;
    first.SetId(2);
    first.SetName(QStringLiteral("Team"));
    TypeParam second;
    second.SetId(2);
    second.SetName(QStringLiteral("Team"));
    for (const quint16 member : {quint16(1), quint16(5), quint16(9)})
        first.AddMember(member);
    for (const quint16 member : {quint16(9), quint16(1), quint16(5)})
        second.AddMember(member);
    // Only the second group carries the change mark, yet the two compare equal, so IsEqual ignores
    // the mark as well as the member order.
    second.setChanged(1);
    EXPECT_TRUE(first.IsEqual(&second));
    second.RemoveMember(5);
    EXPECT_FALSE(first.IsEqual(&second));
    // Groups throw on a null comparand, whereas entries return false for one in AdrMemberTest.
    EXPECT_THROW(first.IsEqual(nullptr), ModelError);
}

TYPED_TEST(AdrGroupKindTest, CopyCarriesEverythingAndNullIsRefused)
{
    TypeParam source;
    source.SetId(1);
    source.SetName(QStringLiteral("Grüße"));
    // kMaxMemberId is the highest member id a copy keeps, so it checks the copy at its upper
    // bound.
    source.AddMember(TypeParam::kMaxMemberId);
    source.setChanged(1);
    TypeParam copy(source);
    EXPECT_TRUE(copy.IsEqual(&source));
    EXPECT_TRUE(copy.isMember(TypeParam::kMaxMemberId));
    EXPECT_EQ(1, copy.getChanged());
    EXPECT_THROW(copy.CopyFrom(nullptr), ModelError);
}

TEST(AdrGroupTest, MemberIdsBeyondTheEntryRangeAreDroppedByCopyAndIgnoredByEquality)
{
    CAdrGroupAioFax group;
    group.SetId(1);
    group.AddMember(200);
    // 200 is the highest fax entry id here, so 201 is kept by AddMember but dropped by the copy
    // constructor, while equality still holds between the two groups.
    group.AddMember(201); // only possible through AddMember itself
    const CAdrGroupAioFax copy(group);
    EXPECT_TRUE(copy.isMember(200));
    EXPECT_FALSE(copy.isMember(201));
    EXPECT_TRUE(copy.IsEqual(&group));
}

TEST(AdrGroupTest, PcFaxGroupCopiesUpdateTimeButDoesNotCompareIt)
{
    CAdrGroupPcFax group;
    group.SetId(500);
    group.AddMember(500);
    group.setUpdatedOn(1234);
    CAdrGroupPcFax copy(group);
    EXPECT_EQ(1234, copy.getUpdatedOn());
    EXPECT_TRUE(copy.isMember(500));
    copy.setUpdatedOn(99);
    EXPECT_TRUE(copy.IsEqual(&group));
    // A default group has no update time, so its text is empty; once set, the text is not.
    EXPECT_TRUE(CAdrGroupPcFax().GetUpdatedOnText().isEmpty());
    EXPECT_FALSE(copy.GetUpdatedOnText().isEmpty());
}

TEST(AdrGroupTest, DiffMembersListsOwnExtrasFirst)
{
    CAdrGroupAioFax first;
    first.AddMember(1);
    first.AddMember(2);
    CAdrGroupAioFax second;
    second.AddMember(2);
    second.AddMember(3);

    // The list is seeded with 42 to show DiffMembers replaces its content: first's own extra id 1
    // comes before second's extra 3, and the shared 2 is left out.
    QList<quint16> ids = {42};
    first.DiffMembers(&second, ids);
    EXPECT_EQ((QList<quint16>{1, 3}), ids);

    ids = {42};
    first.DiffMembers(nullptr, ids);
    EXPECT_EQ((QList<quint16>{42}), ids) << "a null group leaves the array untouched";
}
} // namespace

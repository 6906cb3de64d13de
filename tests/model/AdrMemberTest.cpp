/*
 * Checks the four entry kinds (printer fax, e-mail and server entries and PC Fax entries) first
 * through a typed suite for what they share: id bounds tied to maxIdOfKind, three-digit id text,
 * copying with the change mark, and case-sensitive equality that ignores the mark. Kind-specific
 * tests then cover the fax and e-mail address field, server type and port text, refusal to copy an
 * unknown server type, each server field in equality, and the PC Fax fields, including an update
 * time that is copied but not compared. ModelError is expected for ids out of range, null copy
 * sources and unknown server types.
 */
#include "model/AdrMemberAioEmail.h"
#include "model/AdrMemberAioFax.h"
#include "model/AdrMemberAioServer.h"
#include "model/AdrMemberPcFax.h"
#include "model/KindCodes.h"
#include "model/ModelError.h"

#include <QDateTime>

#include <functional>
#include <vector>

#include <gtest/gtest.h>

namespace
{
// What every entry kind has in common: the id range, the id text, copies and the change mark.
template <class Entry> class AdrMemberKindTest : public ::testing::Test
{};

using EntryKinds =
    ::testing::Types<CAdrMemberAioFax, CAdrMemberAioEmail, CAdrMemberAioServer, CAdrMemberPcFax>;
// Each TYPED_TEST below runs once for every kind in EntryKinds.
TYPED_TEST_SUITE(AdrMemberKindTest, EntryKinds);

TYPED_TEST(AdrMemberKindTest, IdRangeIsOneToTheKindsMaximum)
{
    TypeParam entry;
    const quint16 maxId = TypeParam::kMaxId;
    EXPECT_EQ(maxId, maxIdOfKind(entry.kind()));
    entry.SetId(maxId);
    EXPECT_EQ(maxId, entry.GetId());
    // Zero, one past the maximum and the largest quint16 are all refused, and each refusal keeps
    // the earlier id.
    for (const quint16 refused : {quint16(0), quint16(maxId + 1), quint16(0xFFFF)}) {
        EXPECT_THROW(entry.SetId(refused), ModelError) << refused;
        EXPECT_EQ(maxId, entry.GetId()) << "a refused id leaves the entry unchanged";
    }
    entry.SetId(1);
    EXPECT_EQ(1, entry.GetId());
}

TYPED_TEST(AdrMemberKindTest, IdTextIsThreeZeroPaddedDigits)
{
    TypeParam entry;
    // A new entry has id 0, shown as "000".
    EXPECT_EQ(QStringLiteral("000"), entry.GetIdText());
    entry.SetId(7);
    EXPECT_EQ(QStringLiteral("007"), entry.GetIdText());
    // Only kinds whose maximum reaches 123 can check a three-digit id.
    if (TypeParam::kMaxId >= 123) {
        entry.SetId(123);
        EXPECT_EQ(QStringLiteral("123"), entry.GetIdText());
    }
}

TYPED_TEST(AdrMemberKindTest, CopyCarriesIdNameAndChangeMark)
{
    TypeParam source;
    source.SetId(3);
    source.SetName(QStringLiteral("Ünïcode 名前"));
    source.setChanged(1);

    TypeParam copy(source);
    EXPECT_EQ(3, copy.GetId());
    EXPECT_EQ(source.GetName(), copy.GetName());
    EXPECT_EQ(1, copy.getChanged());
    EXPECT_TRUE(copy.IsEqual(&source));

    EXPECT_THROW(copy.CopyFrom(nullptr), ModelError);
    // Copying an entry onto itself keeps its id.
    copy.CopyFrom(&copy);
    EXPECT_EQ(3, copy.GetId());
}

TYPED_TEST(AdrMemberKindTest, CopyOfAnEntryWithoutIdKeepsTheDefaults)
{
    TypeParam source;
    source.SetName(QStringLiteral("not numbered yet"));
    // A source with id 0 passes neither its name nor anything else checked here; the copy keeps id
    // 0 and an empty name.
    const TypeParam copy(source);
    EXPECT_EQ(0, copy.GetId());
    EXPECT_TRUE(copy.GetName().isEmpty());
}

TYPED_TEST(AdrMemberKindTest, EqualityIgnoresTheChangeMarkButNotLetterCase)
{
    TypeParam first;
    first.SetId(5);
    first.SetName(QStringLiteral("Office"));
    TypeParam second(first);
    second.setChanged(1);
    EXPECT_TRUE(first.IsEqual(&second));
    EXPECT_TRUE(first.IsEqual(&first));
    // A null comparand gives false here, whereas groups throw ModelError.
    EXPECT_FALSE(first.IsEqual(nullptr));

    second.SetName(QStringLiteral("office"));
    // Names differing only in letter case are unequal.
    EXPECT_FALSE(first.IsEqual(&second));
    second.SetName(first.GetName());
    second.SetId(6);
    EXPECT_FALSE(first.IsEqual(&second));
}

// The printer's fax and e-mail entries: the one address text is copied and compared exactly.
template <class Entry>
void checkAddressTakesPart(QString (Entry::*get)() const, void (Entry::*set)(const QString&),
                           const QString& address, const QString& other)
{
    Entry entry;
    // kMaxId makes the copy happen at the kind's upper id bound.
    entry.SetId(Entry::kMaxId);
    (entry.*set)(address);
    Entry copy(entry);
    EXPECT_EQ(address, (copy.*get)());
    (copy.*set)(other);
    EXPECT_FALSE(copy.IsEqual(&entry));
}

TEST(AdrMemberAioAddressTest, TheAddressTakesPartInCopyAndEquality)
{
    checkAddressTakesPart(&CAdrMemberAioFax::getPhoneNumber, &CAdrMemberAioFax::setPhoneNumber,
                          QStringLiteral("0123-456"), QStringLiteral("0123-457"));
    checkAddressTakesPart(&CAdrMemberAioEmail::getMailAddress, &CAdrMemberAioEmail::setMailAddress,
                          QStringLiteral("a@example.com"), QStringLiteral("A@example.com"));
}

TEST(AdrMemberAioServerTest, NewEntryIsAnSmbServerOnPortZero)
{
    const CAdrMemberAioServer server;
    EXPECT_EQ(CAdrMemberAioServer::kServerTypeSmb, server.getServerType());
    EXPECT_EQ(0, server.getPortNumber());
    EXPECT_EQ(QStringLiteral("Computer (SMB)"), server.GetServerTypeText());
    EXPECT_EQ(QStringLiteral("0"), server.GetPortText());
}

TEST(AdrMemberAioServerTest, EveryTypeButSmbShowsAsFtp)
{
    CAdrMemberAioServer server;
    // 0, 2 and 0xFFFF all show the FTP text; only kServerTypeSmb shows as SMB.
    for (const quint16 type : {quint16(0), quint16(2), quint16(0xFFFF)}) {
        server.setServerType(type);
        EXPECT_EQ(QStringLiteral("Server (FTP)"), server.GetServerTypeText()) << type;
    }
    server.setPortNumber(65535);
    EXPECT_EQ(QStringLiteral("65535"), server.GetPortText());
}

TEST(AdrMemberAioServerTest, CopyRefusesAnUnknownServerType)
{
    CAdrMemberAioServer source;
    source.SetId(4);
    source.setServerType(2);
    CAdrMemberAioServer target;
    target.SetId(9);
    // setServerType takes 2, but CopyFrom refuses it with an exception, and the target keeps its
    // id 9.
    EXPECT_THROW(target.CopyFrom(&source), ModelError);
    EXPECT_EQ(9, target.GetId());
}

TEST(AdrMemberAioServerTest, EveryServerFieldTakesPartInEquality)
{
    CAdrMemberAioServer base;
    base.SetId(1);
    base.setServerAddress(QStringLiteral("host"));
    base.setLoginName(QStringLiteral("user"));
    base.setLoginPassword(QStringLiteral("secret"));
    base.setPath(QStringLiteral("scans"));
    base.setShareName(QStringLiteral("SCAN"));
    base.setPortNumber(445);

    const std::vector<std::function<void(CAdrMemberAioServer&)>> changes = {
        [](CAdrMemberAioServer& s) { s.setServerType(0); },
        [](CAdrMemberAioServer& s) { s.setServerAddress(QStringLiteral("other")); },
        [](CAdrMemberAioServer& s) { s.setLoginName(QStringLiteral("other")); },
        [](CAdrMemberAioServer& s) { s.setLoginPassword(QStringLiteral("other")); },
        [](CAdrMemberAioServer& s) { s.setPath(QStringLiteral("other")); },
        [](CAdrMemberAioServer& s) { s.setShareName(QStringLiteral("other")); },
        [](CAdrMemberAioServer& s) { s.setPortNumber(139); },
    };
    for (size_t i = 0; i < changes.size(); ++i) {
        // Each change goes to a fresh copy of base, so exactly one field differs in each
        // comparison.
        CAdrMemberAioServer changed(base);
        ASSERT_TRUE(changed.IsEqual(&base));
        changes[i](changed);
        EXPECT_FALSE(changed.IsEqual(&base)) << "change " << i;
    }
}

TEST(AdrMemberPcFaxTest, UpdateTimeIsCopiedButNotCompared)
{
    CAdrMemberPcFax source;
    source.SetId(500);
    source.setPhoneNumber(QStringLiteral("123"));
    source.setCompany(QStringLiteral("Company"));
    source.setNote(QStringLiteral("line one\r\nline two"));
    source.setCommMode(255);
    source.setUpdatedOn(1700000000);

    CAdrMemberPcFax copy(source);
    EXPECT_EQ(1700000000, copy.getUpdatedOn());
    EXPECT_EQ(255, copy.getCommMode());
    EXPECT_EQ(source.getNote(), copy.getNote());
    copy.setUpdatedOn(0);
    // Only the update time differs, so the entries still compare equal.
    EXPECT_TRUE(copy.IsEqual(&source));

    const std::vector<std::function<void(CAdrMemberPcFax&)>> changes = {
        [](CAdrMemberPcFax& e) { e.setPhoneNumber(QStringLiteral("124")); },
        [](CAdrMemberPcFax& e) { e.setCompany(QStringLiteral("company")); },
        [](CAdrMemberPcFax& e) { e.setNote(QStringLiteral("line one\nline two")); },
        [](CAdrMemberPcFax& e) { e.setCommMode(0); },
    };
    for (size_t i = 0; i < changes.size(); ++i) {
        CAdrMemberPcFax changed(source);
        changes[i](changed);
        EXPECT_FALSE(changed.IsEqual(&source)) << "change " << i;
    }
}

TEST(AdrMemberPcFaxTest, UpdatedOnTextIsEmptyWhenNeverSetAndHasNoSeconds)
{
    CAdrMemberPcFax entry;
    EXPECT_TRUE(entry.GetUpdatedOnText().isEmpty());

    // 12:34:56 local time: the text shows the minutes but not the seconds.
    const QDateTime local(QDate(2026, 3, 9), QTime(12, 34, 56));
    entry.setUpdatedOn(local.toSecsSinceEpoch());
    const QString text = entry.GetUpdatedOnText();
    EXPECT_TRUE(text.contains(QStringLiteral("34"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("56"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QLatin1Char(' ')));
}
} // namespace

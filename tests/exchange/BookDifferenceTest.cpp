// The difference of two books: per kind, what was added, removed and changed, field by field,
// with passwords hidden and change marks and sharing records left out.
#include "exchange/BookDifference.h"
#include "model/AdrData.h"
#include "support/QtPrinters.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <functional>

namespace
{
// A book with one record of every kind: fax 1, fax group 1 {1}, e-mail 1, e-mail group 1 {1},
// server 1 with a login and password, subject and body, PC Fax 1 and PC Fax group 1 {1}.
void fillBase(CAdrData& book)
{
    // Each record that has an id gets id 1 in its own kind, so each group's member 1 is the entry
    // of the same kind, and the cases below edit or remove these id-1 records.
    CAdrMemberAioFax fax;
    fax.SetId(1);
    fax.SetName(QStringLiteral("Sales"));
    fax.setPhoneNumber(QStringLiteral("0301"));
    book.Put(&fax);
    CAdrGroupAioFax faxGroup;
    faxGroup.SetId(1);
    faxGroup.SetName(QStringLiteral("Offices"));
    faxGroup.AddMember(1);
    book.Put(&faxGroup);
    CAdrMemberAioEmail mail;
    mail.SetId(1);
    mail.SetName(QStringLiteral("Ann"));
    mail.setMailAddress(QStringLiteral("ann@example.org"));
    book.Put(&mail);
    CAdrGroupAioEmail mailGroup;
    mailGroup.SetId(1);
    mailGroup.SetName(QStringLiteral("Team"));
    mailGroup.AddMember(1);
    book.Put(&mailGroup);
    CAdrMemberAioServer server;
    server.SetId(1);
    server.SetName(QStringLiteral("Scans"));
    server.setServerAddress(QStringLiteral("pc1"));
    server.setShareName(QStringLiteral("scans"));
    server.setLoginName(QStringLiteral("scanner"));
    server.setLoginPassword(QStringLiteral("old-secret"));
    server.setPortNumber(445);
    // The null second argument puts the server without a sharing record; SharingRecordIsNoChange
    // later puts the same server with one.
    book.PutServer(&server, nullptr);
    CAdrSubComm subjectAndBody;
    subjectAndBody.subject = QStringLiteral("Scan");
    subjectAndBody.body = QStringLiteral("Attached");
    // Subject and body are a single record per book with no id; the difference reports it as
    // "subjectBody 0" with an empty name.
    book.SetSubComm(&subjectAndBody);
    CAdrMemberPcFax pcFax;
    pcFax.SetId(1);
    pcFax.SetName(QStringLiteral("Head office"));
    pcFax.setPhoneNumber(QStringLiteral("0401"));
    book.Put(&pcFax);
    CAdrGroupPcFax pcFaxGroup;
    pcFaxGroup.SetId(1);
    pcFaxGroup.SetName(QStringLiteral("Branches"));
    pcFaxGroup.AddMember(1);
    book.Put(&pcFaxGroup);
}

// Gets server 1 into a fresh object so that a case can edit one field and put the whole record
// back with PutServer, leaving the other fields as fillBase set them.
CAdrMemberAioServer serverOf(const CAdrData& book)
{
    CAdrMemberAioServer server;
    book.GetServer(1, &server, nullptr);
    return server;
}

// A record change as one line, its fields as "field: before -> after".
QStringList described(const BookDifference& difference)
{
    // Indexed by the change type cast to int, so this order has to match that enum's values: a
    // removed record prints "removed" only if its type converts to 1.
    static const char* const kTypes[] = {"added", "removed", "changed"};
    QStringList lines;
    for (const RecordChange& change : difference.records) {
        // One line per record, "kind id name type", for example "fax 7 Plant added". The subject
        // and body record has id 0 and an empty name, which gives the double space in "subjectBody
        // 0  changed". The two-argument arg fills %3 and %4 in one pass, so a name that contains
        // "%4" is not expanded again.
        lines.append(QStringLiteral("%1 %2 %3 %4")
                         .arg(kindKey(change.kind))
                         .arg(change.id)
                         .arg(change.name, QLatin1String(kTypes[static_cast<int>(change.type)])));
        // The field lines follow their record's line, indented by two spaces. An added record has
        // an empty before side and a removed one an empty after side, as in "  name:  -> Plant".
        for (const FieldChange& field : change.fields)
            lines.append(QStringLiteral("  %1: %2 -> %3").arg(field.field, field.before, field.after));
    }
    return lines;
}

// One parameterised case: name gives the test name, kinds is the set of kinds passed to diffBooks,
// change edits only the after book, and expected holds the lines described should produce.
struct DifferenceCase
{
    const char* name;
    quint16 kinds;
    std::function<void(CAdrData& after)> change;
    QStringList expected;
};

// Lets gtest print a failing case by its name rather than by the raw bytes of the struct, which
// holds a std::function.
void PrintTo(const DifferenceCase& differenceCase, std::ostream* out)
{
    *out << differenceCase.name;
}

class BookDifferenceTest : public ::testing::TestWithParam<DifferenceCase>
{};

// Both books start from fillBase, so only the case's change lambda makes them differ. The expected
// lines are compared as an ordered list, so the order of the difference is checked as well as its
// content.
TEST_P(BookDifferenceTest, ListsWhatTurnsTheFirstBookIntoTheSecond)
{
    CAdrData before;
    CAdrData after;
    fillBase(before);
    fillBase(after);
    GetParam().change(after);
    EXPECT_EQ(GetParam().expected, described(diffBooks(before, after, GetParam().kinds)));
}

const DifferenceCase kDifferenceCases[] = {
    {"Unchanged", kKindAll, [](CAdrData&) {}, {}},
    {"FaxAddedWithEveryFieldAfter",
     kKindAll,
     [](CAdrData& book) {
         // A new fax with id 7: each field it sets is listed with an empty before side, and the
         // number field is reported under the key "number".
         CAdrMemberAioFax fax;
         fax.SetId(7);
         fax.SetName(QStringLiteral("Plant"));
         fax.setPhoneNumber(QStringLiteral("0307"));
         book.Put(&fax);
     },
     {QStringLiteral("fax 7 Plant added"), QStringLiteral("  name:  -> Plant"),
      QStringLiteral("  number:  -> 0307")}},
    {"FaxRemovedWithEveryFieldBefore",
     kKindFax,
     [](CAdrData& book) { book.Remove(BookKind::Fax, 1); },
     {QStringLiteral("fax 1 Sales removed"), QStringLiteral("  name: Sales -> "),
      QStringLiteral("  number: 0301 -> ")}},
    {"FaxNumberChangedAlone",
     kKindAll,
     [](CAdrData& book) {
         // Only the number changes, so only that field is listed; the unchanged name still appears
         // in the record's line but not as a field.
         CAdrMemberAioFax fax;
         book.Get(1, &fax);
         fax.setPhoneNumber(QStringLiteral("0399"));
         book.Put(&fax);
     },
     {QStringLiteral("fax 1 Sales changed"), QStringLiteral("  number: 0301 -> 0399")}},
    {"ChangeMarkIsNoChange",
     kKindAll,
     [](CAdrData& book) {
         // Sets the change mark on fax 1 and on e-mail group 1. The expected empty list shows that
         // the mark takes no part in the comparison.
         CAdrMemberAioFax fax;
         book.Get(1, &fax);
         fax.setChanged(1);
         book.Put(&fax);
         CAdrGroupAioEmail group;
         book.Get(1, &group);
         group.setChanged(1);
         book.Put(&group);
     },
     {}},
    {"FaxGroupMembers",
     kKindAll,
     [](CAdrData& book) {
         // Adding 3 and 12 to {1} gives "1,3,12": the members are joined with commas in numeric
         // order, since a text sort would put 12 before 3.
         CAdrGroupAioFax group;
         book.Get(1, &group);
         group.AddMember(3);
         group.AddMember(12);
         book.Put(&group);
     },
     {QStringLiteral("faxGroup 1 Offices changed"), QStringLiteral("  members: 1 -> 1,3,12")}},
    {"EmailAddressChanged",
     kKindAll,
     [](CAdrData& book) {
         CAdrMemberAioEmail mail;
         book.Get(1, &mail);
         mail.setMailAddress(QStringLiteral("ann@example.com"));
         book.Put(&mail);
     },
     {QStringLiteral("email 1 Ann changed"),
      QStringLiteral("  address: ann@example.org -> ann@example.com")}},
    {"EmailGroupRenamedAndEmptied",
     kKindAll,
     [](CAdrData& book) {
         // The record line carries the after book's name "Crew". Removing the only member leaves
         // an empty after side for members.
         CAdrGroupAioEmail group;
         book.Get(1, &group);
         group.SetName(QStringLiteral("Crew"));
         group.RemoveMember(1);
         book.Put(&group);
     },
     {QStringLiteral("emailGroup 1 Crew changed"), QStringLiteral("  name: Team -> Crew"),
      QStringLiteral("  members: 1 -> ")}},
    {"ServerPasswordChangedIsHiddenOnBothSides",
     kKindServer,
     [](CAdrData& book) {
         // Both sides show the same eight asterisks, so the listing tells that the password
         // changed without showing either text or its length.
         CAdrMemberAioServer server = serverOf(book);
         server.setLoginPassword(QStringLiteral("new-secret"));
         book.PutServer(&server, nullptr);
     },
     {QStringLiteral("server 1 Scans changed"), QStringLiteral("  password: ******** -> ********")}},
    {"ServerPasswordClearedShowsThatItWasSet",
     kKindServer,
     [](CAdrData& book) {
         // A cleared password leaves the after side empty, so the mask stands only for a password
         // that is set.
         CAdrMemberAioServer server = serverOf(book);
         server.setLoginPassword(QString());
         book.PutServer(&server, nullptr);
     },
     {QStringLiteral("server 1 Scans changed"), QStringLiteral("  password: ******** -> ")}},
    {"ServerAddedHidesItsPassword",
     kKindServer,
     [](CAdrData& book) {
         // An added FTP server lists its fields in the order name, type, server, path, loginName,
         // password, port. The type prints as "ftp" and the port in decimal.
         CAdrMemberAioServer server;
         server.SetId(2);
         server.SetName(QStringLiteral("Archive"));
         server.setServerType(CAdrMemberAioServer::kServerTypeFtp);
         server.setServerAddress(QStringLiteral("ftp.example.org"));
         server.setPath(QStringLiteral("/in"));
         server.setLoginName(QStringLiteral("archiver"));
         server.setLoginPassword(QStringLiteral("top-secret"));
         server.setPortNumber(21);
         book.PutServer(&server, nullptr);
     },
     {QStringLiteral("server 2 Archive added"), QStringLiteral("  name:  -> Archive"),
      QStringLiteral("  type:  -> ftp"), QStringLiteral("  server:  -> ftp.example.org"),
      QStringLiteral("  path:  -> /in"), QStringLiteral("  loginName:  -> archiver"),
      QStringLiteral("  password:  -> ********"), QStringLiteral("  port:  -> 21")}},
    {"SharingRecordIsNoChange",
     kKindAll,
     [](CAdrData& book) {
         // Puts the unchanged server 1 back with a sharing record. The expected empty list shows
         // that sharing records are left out of the difference.
         const CAdrMemberAioServer server = serverOf(book);
         CAdrShareData share;
         share.serverId = 1;
         share.folder = QStringLiteral("/home/ann/scans");
         book.PutServer(&server, &share);
     },
     {}},
    {"SubjectAndBody",
     kKindAll,
     [](CAdrData& book) {
         // The line break in the body stays inside one field line rather than being split into two
         // lines.
         CAdrSubComm subjectAndBody;
         subjectAndBody.subject = QStringLiteral("Scanned");
         subjectAndBody.body = QStringLiteral("Attached\nRegards");
         book.SetSubComm(&subjectAndBody);
     },
     {QStringLiteral("subjectBody 0  changed"), QStringLiteral("  subject: Scan -> Scanned"),
      QStringLiteral("  body: Attached -> Attached\nRegards")}},
    {"PcFaxCompanyAndMode",
     kKindAll,
     [](CAdrData& book) {
         // The update time changes too, but only company and commMode are expected, so update
         // times are not compared. The mode prints as a number, 0 before the change.
         CAdrMemberPcFax entry;
         book.Get(1, &entry);
         entry.setCompany(QStringLiteral("Pelmora"));
         entry.setCommMode(1);
         entry.setUpdatedOn(1700000000);
         book.Put(&entry);
     },
     {QStringLiteral("pcFax 1 Head office changed"), QStringLiteral("  company:  -> Pelmora"),
      QStringLiteral("  commMode: 0 -> 1")}},
    {"PcFaxGroupAdded",
     kKindAll,
     [](CAdrData& book) {
         // A group with id 500 and no members: only its name is listed, so an empty member list
         // adds no field line.
         CAdrGroupPcFax group;
         group.SetId(500);
         group.SetName(QStringLiteral("Last"));
         book.Put(&group);
     },
     {QStringLiteral("pcFaxGroup 500 Last added"), QStringLiteral("  name:  -> Last")}},
    {"KindsOutsideTheSetAreLeftOut",
     kKindMail | kKindSubComm,
     [](CAdrData& book) {
         // Both removals fall in kinds outside the mail and subject set passed to diffBooks, so
         // nothing is listed.
         book.Remove(BookKind::Fax, 1);
         book.Remove(BookKind::PcFax, 1);
     },
     {}},
};

// Each case's name becomes the test name, so names must stay unique and valid as gtest names.
INSTANTIATE_TEST_SUITE_P(Kinds, BookDifferenceTest, ::testing::ValuesIn(kDifferenceCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BookDifferenceOrderTest, KindsInTheirOrderThenIdsAndCountsPerKind)
{
    CAdrData before;
    CAdrData after;
    fillBase(before);
    fillBase(after);
    // Ids 9 and 4 are put in that order, yet fax 4 is expected before fax 9, so records are sorted
    // by id within a kind.
    for (const quint16 id : {9, 4}) {
        CAdrMemberAioFax fax;
        fax.SetId(id);
        fax.SetName(QStringLiteral("Fax %1").arg(id));
        after.Put(&fax);
    }
    // The e-mail and fax group removals are done in this order, but the expected order is fax,
    // faxGroup, email: the kind order decides the output, not the order of the changes.
    after.Remove(BookKind::Mail, 1);
    after.Remove(BookKind::FaxGroup, 1);
    CAdrMemberAioFax renamed;
    after.Get(1, &renamed);
    renamed.SetName(QStringLiteral("Sales desk"));
    after.Put(&renamed);

    const BookDifference difference = diffBooks(before, after, kKindAll);
    QStringList order;
    for (const RecordChange& change : difference.records)
        order.append(QStringLiteral("%1 %2").arg(kindKey(change.kind)).arg(change.id));
    EXPECT_EQ(QStringList({QStringLiteral("fax 1"), QStringLiteral("fax 4"), QStringLiteral("fax 9"),
                           QStringLiteral("faxGroup 1"), QStringLiteral("email 1")}),
              order);

    // Fax has 4 and 9 added and 1 renamed; the counts are per kind and do not include the other
    // kinds' changes.
    const KindCounts fax = difference.countsOf(BookKind::Fax);
    EXPECT_EQ(2, fax.added);
    EXPECT_EQ(1, fax.changed);
    EXPECT_EQ(0, fax.removed);
    EXPECT_EQ(1, difference.countsOf(BookKind::Mail).removed);
    // Server 1 is untouched in both books, so each of its counts is zero.
    const KindCounts server = difference.countsOf(BookKind::Server);
    EXPECT_EQ(0, server.added + server.changed + server.removed);
}
} // namespace

// The entry list's pure parts: word matching, cell and sort texts, row sorting, width folding.
#include "app/TextCollation.h"
#include "document/ColumnLayout.h"
#include "model/AdrData.h"
#include "views/ListCellText.h"
#include "model/ListItemKey.h"
#include "views/ListRowSorter.h"
#include "views/MatchWords.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <vector>

namespace
{
QString text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// Keeps the order of the given literals; an empty brace list gives an empty list, which the tables
// use for "no words" and "no texts".
QStringList texts(std::initializer_list<const char*> utf8Texts)
{
    QStringList list;
    for (const char* utf8 : utf8Texts)
        list.append(text(utf8));
    return list;
}

// The table pins down each mode. Any holds when some word occurs inside some text. All needs every
// word, though different words may be found in different texts. None holds when no word occurs
// anywhere. StartWith and EndWith need some text to begin or end with some word. Without case
// sensitivity only the letters a to z fold, so accented letters, sharp s and signs beside the
// letters compare as they are.
TEST(MatchWords, FollowsEveryModeAndItsEmptyCases)
{
    struct Case
    {
        QStringList texts;
        QStringList words;
        // Kept as a plain int rather than one of the named modes, so that the values 5 and -1 can
        // be passed to check that an unknown mode never matches.
        int mode;
        bool caseSensitive;
        bool matches;
        const char* why;
    };
    // The middle text is empty, and the last one holds a blank, so the word "23 4" checks that a
    // word is matched as a plain substring with its blank, not split into pieces.
    const QStringList row = texts({"Alice Smith", "", "0123 456"});
    // Empty inputs follow the modes' logic rather than failing: with no words, All and None hold
    // and the other modes fail; with no texts, only None holds; an empty word never matches inside
    // an empty text.
    const Case cases[] = {
        {row, texts({"smi"}), kMatchAny, false, true, "a word inside a text"},
        {row, texts({"xyz", "23 4"}), kMatchAny, false, true, "one of the words, blank included"},
        {row, texts({"xyz", "qq"}), kMatchAny, false, false, "no word anywhere"},
        {row, texts({"smi"}), kMatchAny, true, false, "case respected"},
        {row, texts({"alice", "456"}), kMatchAll, false, true, "the words in different texts"},
        {row, texts({"alice", "xyz"}), kMatchAll, false, false, "one word missing"},
        {row, texts({"xyz", "qq"}), kMatchNone, false, true, "no word anywhere"},
        {row, texts({"xyz", "SMITH"}), kMatchNone, false, false, "one word found"},
        {row, texts({"xyz", "ali"}), kMatchStartWith, false, true, "a text starts with a word"},
        {row, texts({"smith"}), kMatchStartWith, false, false, "inside, not at the start"},
        {row, texts({"Alice Smith and more"}), kMatchStartWith, false, false, "a word longer than the text"},
        {row, texts({"ith"}), kMatchEndWith, false, true, "a text ends with a word"},
        {row, texts({"Alice"}), kMatchEndWith, false, false, "at the start, not the end"},
        {row, texts({"ITH"}), kMatchEndWith, true, false, "case respected at the end"},
        {texts({"\u00e9cole"}), texts({"\u00c9COLE"}), kMatchAny, false, false,
         "\u00e9 and \u00c9 never fold"},
        {texts({"\u00c9cole"}), texts({"\u00c9COLE"}), kMatchAny, false, true,
         "the ASCII letters still fold"},
        {texts({"stra\u00dfe"}), texts({"STRASSE"}), kMatchAny, false, false, "no folding beyond a to z"},
        {texts({"[x]"}), texts({"{X}"}), kMatchAny, false, false,
         "signs next to the letters stay as they are"},
        {row, {}, kMatchAny, false, false, "no words"},
        {row, {}, kMatchAll, false, true, "no words"},
        {row, {}, kMatchNone, false, true, "no words"},
        {row, {}, kMatchStartWith, false, false, "no words"},
        {row, {}, kMatchEndWith, false, false, "no words"},
        {{}, texts({"a"}), kMatchAny, false, false, "no texts"},
        {{}, texts({"a"}), kMatchAll, false, false, "no texts"},
        {{}, texts({"a"}), kMatchNone, false, true, "no texts"},
        {{}, texts({"a"}), kMatchStartWith, false, false, "no texts"},
        {{}, texts({"a"}), kMatchEndWith, false, false, "no texts"},
        {{}, {}, kMatchAll, false, true, "neither words nor texts"},
        {texts({""}), texts({""}), kMatchAny, false, false,
         "an empty text holds no word, not even an empty one"},
        {texts({""}), texts({""}), kMatchStartWith, false, false, "an empty text starts with nothing"},
        {texts({""}), texts({""}), kMatchEndWith, false, false, "an empty text ends with nothing"},
        {texts({""}), texts({""}), kMatchNone, false, true, "an empty text holds no word"},
        {row, texts({"alice"}), 5, false, false, "an unknown mode"},
        {row, texts({"alice"}), -1, false, false, "an unknown mode"},
    };
    for (const Case& c : cases) {
        // Without the trace every failure would point at the same EXPECT line; this names the mode
        // and the reason for the case that failed.
        SCOPED_TRACE(::testing::Message() << "mode " << c.mode << ": " << c.why);
        // Expected value first, as in the gtest convention, so a failure prints the table's value
        // as the expected one.
        EXPECT_EQ(c.matches, MatchWords(c.texts, c.words, c.mode, c.caseSensitive));
    }
}

// Row keys by kind, so that the tables below read as the list's rows.
template <BookKind kind> constexpr ListItemKey keyOf(quint16 id)
{
    // The kind is a template argument so that each instantiation below is a one-argument function
    // with the kind fixed.
    return makeListItemKey(kind, id);
}
// Each alias is a pointer to one instantiation, so faxKey(7) is keyOf<BookKind::Fax>(7), the key
// of fax entry 7.
constexpr auto faxKey = keyOf<BookKind::Fax>;
constexpr auto faxGroupKey = keyOf<BookKind::FaxGroup>;
constexpr auto mailKey = keyOf<BookKind::Mail>;
constexpr auto mailGroupKey = keyOf<BookKind::MailGroup>;
constexpr auto serverKey = keyOf<BookKind::Server>;
constexpr auto pcFaxKey = keyOf<BookKind::PcFax>;
constexpr auto pcFaxGroupKey = keyOf<BookKind::PcFaxGroup>;

// The number defaults to a null string, which the sorter fixture relies on when it needs only
// names.
void putFax(CAdrData& books, quint16 id, const QString& name, const QString& number = QString())
{
    CAdrMemberAioFax fax;
    fax.SetId(id);
    fax.SetName(name);
    fax.setPhoneNumber(number);
    books.Put(&fax);
}

void putMail(CAdrData& books, quint16 id, const QString& name, const QString& address = QString())
{
    CAdrMemberAioEmail mail;
    mail.SetId(id);
    mail.SetName(name);
    mail.setMailAddress(address);
    books.Put(&mail);
}

// Derives every text field from the id, so id 3 yields the name "Scans 3", the address
// "host3.example", the path "in/3" and the login "scanner3", which are exactly the cells the
// column table expects.
void putServer(CAdrData& books, quint16 id, quint16 type, const QString& shareName, quint16 port)
{
    CAdrMemberAioServer server;
    server.SetId(id);
    server.SetName(QStringLiteral("Scans %1").arg(id));
    server.setServerType(type);
    server.setServerAddress(QStringLiteral("host%1.example").arg(id));
    server.setShareName(shareName);
    server.setPath(QStringLiteral("in/%1").arg(id));
    server.setLoginName(QStringLiteral("scanner%1").arg(id));
    server.setLoginPassword(QStringLiteral("secret"));
    server.setPortNumber(port);
    books.PutServer(&server, nullptr);
}

// Phone and company also come from the id, so id 5 gives "555-5" and "Company 5"; updatedOn is
// stored as passed and drives the Updated On column and its sort.
void putPcFax(CAdrData& books, quint16 id, const QString& name, qint64 updatedOn,
              const QString& note = QString())
{
    CAdrMemberPcFax entry;
    entry.SetId(id);
    entry.SetName(name);
    entry.setPhoneNumber(QStringLiteral("555-%1").arg(id));
    entry.setCompany(QStringLiteral("Company %1").arg(id));
    entry.setNote(note);
    entry.setUpdatedOn(updatedOn);
    books.Put(&entry);
}

// Adds members numbered 1 to memberCount, so a count of 3 gives three members and the info cell
// "(3)"; a count of 0 or less adds none.
template <class Group> Group makeGroup(quint16 id, const QString& name, int memberCount)
{
    Group group;
    group.SetId(id);
    group.SetName(name);
    for (int member = 1; member <= memberCount; ++member)
        group.AddMember(static_cast<quint16>(member));
    return group;
}

// Serves the two printer group kinds, which need no more than an id, a name and members.
template <class Group> void putGroup(CAdrData& books, quint16 id, const QString& name, int memberCount)
{
    const Group group = makeGroup<Group>(id, name, memberCount);
    books.Put(&group);
}

// Unlike the printer groups, a PC Fax group also carries an updated-on stamp; 0 is passed where a
// group should sort as having none.
void putPcFaxGroup(CAdrData& books, quint16 id, const QString& name, int memberCount, qint64 updatedOn)
{
    CAdrGroupPcFax group = makeGroup<CAdrGroupPcFax>(id, name, memberCount);
    group.setUpdatedOn(updatedOn);
    books.Put(&group);
}

// Names compared the way a language orders them, for as long as the guard lives; the C locale of
// the test machines would compare code points.
class EnglishOrder
{
public:
    EnglishOrder() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    // Restores the locale captured at construction, so that tests running later in the same
    // process compare names as before.
    ~EnglishOrder() { QLocale::setDefault(m_previous); }

private:
    // Default-constructed as a member before the constructor body runs, so it holds the default
    // locale in force before the guard replaced it.
    const QLocale m_previous;
};

// One record of every kind, with the fields each column shows.
class ListCellTextTest : public ::testing::Test
{
protected:
    // Ids vary in digit count so the zero-padded id cell can be checked ("007", "012"). The second
    // server is FTP with a share name, which the cell hides but the sort text keeps. The PC Fax
    // entry's note holds CR LF breaks, and the PC Fax group has no stamp (0).
    ListCellTextTest()
    {
        putFax(books, 7, QStringLiteral("Alice"), QStringLiteral("0123 456"));
        putGroup<CAdrGroupAioFax>(books, 2, QStringLiteral("Sales"), 3);
        putMail(books, 12, QStringLiteral("Bob"), QStringLiteral("bob@example.com"));
        putGroup<CAdrGroupAioEmail>(books, 1, QStringLiteral("Staff"), 10);
        putServer(books, 3, CAdrMemberAioServer::kServerTypeSmb, QStringLiteral("scans"), 445);
        putServer(books, 4, CAdrMemberAioServer::kServerTypeFtp, QStringLiteral("kept"), 2121);
        putPcFax(books, 5, QStringLiteral("Carol"), kUpdatedOn, QStringLiteral("first\r\nsecond\r\nthird"));
        putPcFaxGroup(books, 500, QStringLiteral("Partners"), 2, 0);
    }

    // The expected cell is derived through formatUpdatedOn, so the test does not depend on how the
    // stamp is formatted.
    static constexpr qint64 kUpdatedOn = 1700000000;
    CAdrData books;
};

// For each key and column, checks the shown cell text and the text the row sorts by.
TEST_F(ListCellTextTest, GivesEveryKindsTextsForEveryColumn)
{
    struct Case
    {
        ListItemKey key;
        quint16 column;
        QString cell;
        QString sort; // null: as the cell
    };
    // Type cells begin with these three blanks, and group rows show them before "Group" in the
    // Register / Group column.
    const QString blanks = QStringLiteral("   ");
    const QString group = blanks + QStringLiteral("Group");
    const QString updatedOn = formatUpdatedOn(kUpdatedOn);
    // Guards against a vacuous pass: a stamp that formatted to an empty string would match the
    // empty cells of rows that have no stamp.
    ASSERT_FALSE(updatedOn.isEmpty());
    // Notes on the table: ids are padded to three digits (7 becomes "007"), and PC Fax rows show
    // no id. A group's info is its member count in parentheses. The note's CR LF pairs become
    // single blanks in the cell but stay in the sort text. A missing record (fax 8, PC Fax group
    // 1), an unknown column (16, 0xFFFF) and key 0 all give empty texts.
    const Case cases[] = {
        {faxKey(7), COL_TYPE, blanks + QStringLiteral("Fax"), {}},
        {faxKey(7), COL_REGISTER_GROUP, {}, {}},
        {faxKey(7), COL_ID, QStringLiteral("007"), {}},
        {faxKey(7), COL_NAME, QStringLiteral("Alice"), {}},
        {faxKey(7), COL_REGISTER_GROUP_INFO, QStringLiteral("0123 456"), {}},
        {faxKey(7), COL_PHONE_NUMBER, QStringLiteral("0123 456"), {}},
        {faxKey(7), COL_EMAIL_ADDRESS, {}, {}},
        {faxKey(7), COL_UPDATED_ON, {}, {}},
        {faxGroupKey(2), COL_TYPE, blanks + QStringLiteral("Fax"), {}},
        {faxGroupKey(2), COL_REGISTER_GROUP, group, {}},
        {faxGroupKey(2), COL_ID, QStringLiteral("002"), {}},
        {faxGroupKey(2), COL_NAME, QStringLiteral("Sales"), {}},
        {faxGroupKey(2), COL_REGISTER_GROUP_INFO, QStringLiteral("(3)"), {}},
        {faxGroupKey(2), COL_PHONE_NUMBER, {}, {}},
        {mailKey(12), COL_TYPE, blanks + QStringLiteral("EMail"), {}},
        {mailKey(12), COL_ID, QStringLiteral("012"), {}},
        {mailKey(12), COL_REGISTER_GROUP_INFO, QStringLiteral("bob@example.com"), {}},
        {mailKey(12), COL_EMAIL_ADDRESS, QStringLiteral("bob@example.com"), {}},
        {mailKey(12), COL_PHONE_NUMBER, {}, {}},
        {mailGroupKey(1), COL_TYPE, blanks + QStringLiteral("EMail"), {}},
        {mailGroupKey(1), COL_REGISTER_GROUP, group, {}},
        {mailGroupKey(1), COL_REGISTER_GROUP_INFO, QStringLiteral("(10)"), {}},
        {serverKey(3), COL_TYPE, blanks + QStringLiteral("Server"), {}},
        {serverKey(3), COL_ID, QStringLiteral("003"), {}},
        {serverKey(3), COL_NAME, QStringLiteral("Scans 3"), {}},
        {serverKey(3), COL_REGISTER_GROUP_INFO, QStringLiteral("host3.example"), {}},
        {serverKey(3), COL_SERVER_TYPE, QStringLiteral("Computer (SMB)"), {}},
        {serverKey(3), COL_SERVER_NAME, QStringLiteral("host3.example"), {}},
        {serverKey(3), COL_SHARE_NAME, QStringLiteral("scans"), {}},
        {serverKey(3), COL_PATH, QStringLiteral("in/3"), {}},
        {serverKey(3), COL_LOGIN_NAME, QStringLiteral("scanner3"), {}},
        {serverKey(3), COL_PORT_NUMBER, QStringLiteral("445"), {}},
        {serverKey(4), COL_SERVER_TYPE, QStringLiteral("Server (FTP)"), {}},
        {serverKey(4), COL_SHARE_NAME, {}, QStringLiteral("kept")},
        {serverKey(4), COL_PORT_NUMBER, QStringLiteral("2121"), {}},
        {pcFaxKey(5), COL_TYPE, blanks + QStringLiteral("PC Fax Address Book"), {}},
        {pcFaxKey(5), COL_REGISTER_GROUP, {}, {}},
        {pcFaxKey(5), COL_ID, {}, {}},
        {pcFaxKey(5), COL_NAME, QStringLiteral("Carol"), {}},
        {pcFaxKey(5), COL_REGISTER_GROUP_INFO, QStringLiteral("555-5"), {}},
        {pcFaxKey(5), COL_UPDATED_ON, updatedOn, {}},
        {pcFaxKey(5), COL_PHONE_NUMBER, QStringLiteral("555-5"), {}},
        {pcFaxKey(5), COL_COMPANY, QStringLiteral("Company 5"), {}},
        {pcFaxKey(5), COL_NOTE, QStringLiteral("first second third"),
         QStringLiteral("first\r\nsecond\r\nthird")},
        {pcFaxGroupKey(500), COL_TYPE, blanks + QStringLiteral("PC Fax Address Book"), {}},
        {pcFaxGroupKey(500), COL_REGISTER_GROUP, group, {}},
        {pcFaxGroupKey(500), COL_ID, {}, {}},
        {pcFaxGroupKey(500), COL_NAME, QStringLiteral("Partners"), {}},
        {pcFaxGroupKey(500), COL_REGISTER_GROUP_INFO, QStringLiteral("(2)"), {}},
        {pcFaxGroupKey(500), COL_UPDATED_ON, {}, {}},
        {pcFaxGroupKey(500), COL_COMPANY, {}, {}},
        {faxKey(8), COL_TYPE, {}, {}},
        {faxKey(8), COL_NAME, {}, {}},
        {pcFaxGroupKey(1), COL_REGISTER_GROUP, {}, {}},
        {faxKey(7), 16, {}, {}},
        {faxKey(7), 0xFFFF, {}, {}},
        {0, COL_TYPE, {}, {}},
    };
    for (const Case& c : cases) {
        // The key prints in hex, and std::dec then switches the stream back so that the column
        // prints in decimal.
        SCOPED_TRACE(::testing::Message()
                     << "key 0x" << std::hex << c.key << std::dec << ", column " << c.column);
        EXPECT_EQ(c.cell, listCellText(books, c.key, c.column));
        // Only a null sort string means "same as the cell"; isNull rather than isEmpty keeps that
        // sentinel apart from an explicitly empty text.
        EXPECT_EQ(c.sort.isNull() ? c.cell : c.sort, listSortText(books, c.key, c.column));
    }
}

class ListRowSorterTest : public ::testing::Test
{
protected:
    // The records are picked to create ties and edge values. A full-width "Beta" sits beside an
    // ASCII one, "Beta" beside "beta", and an accented name falls between C and E. Member counts
    // of 10 and 9 show text comparison. Port 65535 tests unsigned reading. The PC Fax stamps are
    // inserted out of order, and one group has stamp 0.
    ListRowSorterTest()
    {
        putFax(books, 1, QStringLiteral("Charlie"));
        putFax(books, 3, text("\uff22\uff45\uff54\uff41")); // "Beta" in full-width letters
        putMail(books, 2, QStringLiteral("Alpha"));
        putMail(books, 5, QStringLiteral("Beta"));
        putMail(books, 6, QStringLiteral("beta"));
        putMail(books, 7, text("\u00c9mile"));
        putMail(books, 8, QStringLiteral("Eve"));
        putGroup<CAdrGroupAioFax>(books, 1, QStringLiteral("Ten"), 10);
        putGroup<CAdrGroupAioEmail>(books, 2, QStringLiteral("Nine"), 9);
        putServer(books, 1, CAdrMemberAioServer::kServerTypeSmb, QStringLiteral("Beta share"), 445);
        putServer(books, 2, CAdrMemberAioServer::kServerTypeFtp, QStringLiteral("Zulu share"), 21);
        putServer(books, 3, CAdrMemberAioServer::kServerTypeSmb, QString(), 65535);
        putPcFax(books, 1, QStringLiteral("Pat"), 1700000300);
        putPcFax(books, 2, QStringLiteral("Sam"), 1700000100);
        putPcFaxGroup(books, 1, QStringLiteral("Crew"), 1, 1700000200);
        putPcFaxGroup(books, 7, QStringLiteral("Old"), 1, 0);
    }
    // Declared before books, so the English default is in place while the records are added and is
    // restored only after books is destroyed.
    const EnglishOrder order;
    CAdrData books;
};

// Ties keep their starting order in both directions, so descending is not the reverse of
// ascending. For the Type column, fax 1 and fax group 1 tie and stay in that order either way. For
// Updated On, fax 1 and PC Fax group 7 both count as 0, so they come first ascending and last
// descending.
TEST_F(ListRowSorterTest, SortsEveryColumnByItsRuleKeepingTiesInOrder)
{
    struct Case
    {
        quint16 column;
        std::vector<ListItemKey> rows;
        std::vector<ListItemKey> ascending;
        std::vector<ListItemKey> descending;
        const char* what;
    };
    // Traced, ascending: Name gives Alpha, full-width Beta, Beta, Charlie; ID puts both PC Fax
    // rows (as 0) before fax 1; Port gives fax 1 (0), 21, 445, 65535; Updated On gives the two
    // zeros, then 1700000100, 1700000200, 1700000300.
    const Case cases[] = {
        {COL_TYPE,
         {pcFaxKey(1), serverKey(1), mailGroupKey(2), faxKey(1), pcFaxGroupKey(1), faxGroupKey(1)},
         {faxKey(1), faxGroupKey(1), mailGroupKey(2), serverKey(1), pcFaxKey(1), pcFaxGroupKey(1)},
         {pcFaxKey(1), pcFaxGroupKey(1), serverKey(1), mailGroupKey(2), faxKey(1), faxGroupKey(1)},
         "kind classes; a class's entries and groups tie"},
        {COL_REGISTER_GROUP,
         {faxGroupKey(1), faxKey(1), mailGroupKey(2), mailKey(2)},
         {faxKey(1), mailKey(2), faxGroupKey(1), mailGroupKey(2)},
         {faxGroupKey(1), mailGroupKey(2), faxKey(1), mailKey(2)},
         "entries before groups"},
        {COL_ID,
         {faxKey(3), pcFaxKey(1), mailKey(2), pcFaxGroupKey(7), faxKey(1)},
         {pcFaxKey(1), pcFaxGroupKey(7), faxKey(1), mailKey(2), faxKey(3)},
         {faxKey(3), mailKey(2), faxKey(1), pcFaxKey(1), pcFaxGroupKey(7)},
         "PC Fax rows count as id 0"},
        {COL_NAME,
         {faxKey(1), faxKey(3), mailKey(2), mailKey(5)},
         {mailKey(2), faxKey(3), mailKey(5), faxKey(1)},
         {faxKey(1), faxKey(3), mailKey(5), mailKey(2)},
         "full-width letters tie with ASCII ones"},
        {COL_NAME,
         {mailKey(5), mailKey(6)},
         {mailKey(6), mailKey(5)},
         {mailKey(5), mailKey(6)},
         "case respected"},
        {COL_NAME,
         {mailKey(8), mailKey(7), faxKey(1)},
         {faxKey(1), mailKey(7), mailKey(8)},
         {mailKey(8), mailKey(7), faxKey(1)},
         "the language's order, not the code points'"},
        {COL_NAME,
         {faxKey(1), faxKey(99)},
         {faxKey(99), faxKey(1)},
         {faxKey(1), faxKey(99)},
         "a row without its record sorts as an empty text"},
        {COL_REGISTER_GROUP_INFO,
         {mailGroupKey(2), faxGroupKey(1)},
         {faxGroupKey(1), mailGroupKey(2)},
         {mailGroupKey(2), faxGroupKey(1)},
         "member counts compare as text: (10) before (9)"},
        {COL_SHARE_NAME,
         {serverKey(2), serverKey(1)},
         {serverKey(1), serverKey(2)},
         {serverKey(2), serverKey(1)},
         "an FTP server's share name counts"},
        {COL_UPDATED_ON,
         {pcFaxKey(1), faxKey(1), pcFaxGroupKey(1), pcFaxKey(2), pcFaxGroupKey(7)},
         {faxKey(1), pcFaxGroupKey(7), pcFaxKey(2), pcFaxGroupKey(1), pcFaxKey(1)},
         {pcFaxKey(1), pcFaxGroupKey(1), pcFaxKey(2), faxKey(1), pcFaxGroupKey(7)},
         "PC Fax time stamps; other rows count as 0"},
        {COL_PORT_NUMBER,
         {serverKey(3), faxKey(1), serverKey(1), serverKey(2)},
         {faxKey(1), serverKey(2), serverKey(1), serverKey(3)},
         {serverKey(3), serverKey(1), serverKey(2), faxKey(1)},
         "unsigned ports; other rows count as 0"},
        {16,
         {mailKey(5), faxKey(1), pcFaxKey(1)},
         {mailKey(5), faxKey(1), pcFaxKey(1)},
         {mailKey(5), faxKey(1), pcFaxKey(1)},
         "no such column"},
        {0xFFFF, {faxKey(3), faxKey(1)}, {faxKey(3), faxKey(1)}, {faxKey(3), faxKey(1)}, "no such column"},
        {COL_NAME, {}, {}, {}, "no rows"},
    };
    // Each direction sorts a fresh copy of the starting rows; sorting the ascending result instead
    // would change what the ties keep.
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "column " << c.column << ": " << c.what);
        std::vector<ListItemKey> rows = c.rows;
        sortListRows(rows, books, c.column, true);
        EXPECT_EQ(c.ascending, rows);
        rows = c.rows;
        sortListRows(rows, books, c.column, false);
        EXPECT_EQ(c.descending, rows);
    }
}

// Full-width forms fold to their ASCII counterparts, letters and digits as well as signs and the
// wide space. Half-width forms fold the other way, as the sixth case shows. Characters with no
// other width, as in the seventh case, pass unchanged, and empty stays empty.
TEST(TextCollation, FoldsCharacterWidths)
{
    struct Case
    {
        const char* input;
        const char* folded;
    };
    const Case cases[] = {
        {"plain text", "plain text"},
        {"\uff21\uff42\uff43\uff11\uff12\uff13", "Abc123"},
        {"a\uff22c", "aBc"},
        {"\uff08\uff01\uff09", "(!)"},
        {"x\u3000y", "x y"},
        {"\uff71\uff72", "\u30a2\u30a4"},
        {"\u00e9\u6f22", "\u00e9\u6f22"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(text(c.folded), foldCharacterWidths(text(c.input)));
    }
}

// Built after the guard, while the English default is in force. Width differences compare as
// equal, even where two half-width characters meet one full-width one, but letter case still
// decides. The sort keys agree with compare, so keys built once order rows the same way.
TEST(TextCollation, ComparesWidthsAsOneButRespectsCase)
{
    const EnglishOrder order;
    const TextCollation collation;
    EXPECT_EQ(0, collation.compare(text("\uff33\uff4d\uff49\uff54\uff48"), QStringLiteral("Smith")));
    EXPECT_EQ(0, collation.compare(text("\uff76\uff9e"), text("\u30ac"))) << "half-width voiced katakana";
    EXPECT_NE(0, collation.compare(QStringLiteral("smith"), QStringLiteral("Smith")));
    EXPECT_EQ(0, collation.sortKey(text("\uff33mith")).compare(collation.sortKey(QStringLiteral("Smith"))));
}
} // namespace

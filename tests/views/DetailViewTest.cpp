/*
 * Checks how records of a small address book become detail lines and how the detail pane lays
 * those lines out. DetailBooks fills a CAdrData with fax, e-mail, server and PC Fax records. Each
 * DetailLinesTest case turns its kind and id into a key and compares buildDetailLines with a flat
 * list of alternating label and value strings. DetailPaneTest shows a CAbeDetailView on the
 * offscreen screen and feeds it lines through ShowRecord. It then waits in settle for the queued
 * relayout before checking geometry, wrapping, fonts, box reuse and palette, deriving the expected
 * widths from the viewport width.
 */
#include "app/NoCaretEdit.h"
#include "model/AdrData.h"
#include "support/QtPrinters.h"
#include "views/AbeDetailView.h"
#include "views/DetailLines.h"

#include <QCoreApplication>
#include <QFrame>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>

namespace
{
// Fixed timestamp given to Carol. The expected text is built from it with formatUpdatedOn, so the
// cases do not depend on the date format.
constexpr qint64 kUpdatedOn = 1700000000;

// Turns a brace list into a QStringList, so a case can mix u"" literals with QStrings built at run
// time, such as the speed dial note or the formatted date.
QStringList texts(std::initializer_list<QStringView> items)
{
    QStringList list;
    for (const QStringView item : items)
        list << item.toString();
    return list;
}

// A small pair of books in which names sort differently from ids: fax group 1 "Zulu" sorts after
// group 2 "Alpha", and fax entry 9 "Adam" before entry 5 "Eve".
class DetailBooks
{
public:
    // Each record kind gets records chosen to hit one rule of buildDetailLines: sorting by name,
    // ties, a missing member, entries in no group, and two server types.
    DetailBooks()
    {
        putFax(5, QStringLiteral("Eve"), QStringLiteral("555"));
        putFax(9, QStringLiteral("Adam"), QStringLiteral("999"));
        // Group 1 holds both fax entries, so its member list shows name order (Adam 9 before Eve
        // 5), not id order.
        putFaxGroup(1, QStringLiteral("Zulu"), {5, 9});
        // Member 150 has no entry: a book damaged elsewhere.
        putFaxGroup(2, QStringLiteral("Alpha"), {5, 150});
        // Groups 3 and 4 have the same name; entry 9 is expected to list them in id order after
        // the tie.
        putFaxGroup(3, QStringLiteral("Same"), {9});
        putFaxGroup(4, QStringLiteral("Same"), {9});

        // Bob belongs to the group Team and Loner to none, so one case has a relation header and
        // the other must have none.
        putMail(2, QStringLiteral("Bob"), QStringLiteral("bob@example.org"));
        putMail(3, QStringLiteral("Loner"), QStringLiteral("loner@example.org"));
        CAdrGroupAioEmail team;
        team.SetId(1);
        team.SetName(QStringLiteral("Team"));
        team.AddMember(2);
        books.Put(&team);

        // The two servers share every field but id, type and port. FTP server 3 is expected to
        // show no share name line, while SMB server 4 shows it.
        putServer(3, CAdrMemberAioServer::kServerTypeFtp, 21);
        putServer(4, CAdrMemberAioServer::kServerTypeSmb, 445);

        // Carol is the only PC Fax entry. She carries a CR LF note and an update time, and every
        // PC Fax group below has her as its only member.
        CAdrMemberPcFax carol;
        carol.SetId(7);
        carol.SetName(QStringLiteral("Carol"));
        carol.setPhoneNumber(QStringLiteral("0301"));
        carol.setCompany(QStringLiteral("Acme"));
        carol.setNote(QStringLiteral("first\r\nsecond"));
        carol.setUpdatedOn(kUpdatedOn);
        books.Put(&carol);
        // Ids 10 and 2 are put in reverse of name order, so Office must come before Sales on her
        // relation list.
        putPcFaxGroup(10, QStringLiteral("Sales"), 7);
        putPcFaxGroup(2, QStringLiteral("Office"), 7);
        // Names that differ only in the width of a letter count as equal.
        putPcFaxGroup(3, QStringLiteral("\uFF37ide"), 7);
        putPcFaxGroup(4, QStringLiteral("Wide"), 7);
    }

    // Public so the tests can pass it straight to buildDetailLines.
    CAdrData books;

private:
    // Takes the address setter as a member pointer, so one helper fills both fax numbers and
    // e-mail addresses.
    template <class Entry>
    void putEntry(quint16 id, const QString& name, void (Entry::*setAddress)(const QString&),
                  const QString& address)
    {
        Entry entry;
        entry.SetId(id);
        entry.SetName(name);
        (entry.*setAddress)(address);
        books.Put(&entry);
    }
    void putFax(quint16 id, const QString& name, const QString& number)
    {
        putEntry(id, name, &CAdrMemberAioFax::setPhoneNumber, number);
    }
    void putFaxGroup(quint16 id, const QString& name, std::initializer_list<quint16> members)
    {
        CAdrGroupAioFax group;
        group.SetId(id);
        group.SetName(name);
        for (const quint16 member : members)
            group.AddMember(member);
        books.Put(&group);
    }
    void putMail(quint16 id, const QString& name, const QString& address)
    {
        putEntry(id, name, &CAdrMemberAioEmail::setMailAddress, address);
    }
    // Only id, type and port vary between servers. The password is set so
    // NeverShowTheLoginPassword can look for it in the output.
    void putServer(quint16 id, quint16 type, quint16 port)
    {
        CAdrMemberAioServer server;
        server.SetId(id);
        server.SetName(QStringLiteral("Scans"));
        server.setServerType(type);
        server.setServerAddress(QStringLiteral("192.0.2.8"));
        server.setShareName(QStringLiteral("inbox"));
        server.setPath(QStringLiteral("/scan"));
        server.setLoginName(QStringLiteral("scanner"));
        server.setLoginPassword(QStringLiteral("secret-pw"));
        server.setPortNumber(port);
        books.PutServer(&server, nullptr);
    }
    void putPcFaxGroup(quint16 id, const QString& name, quint16 member)
    {
        CAdrGroupPcFax group;
        group.SetId(id);
        group.SetName(name);
        group.AddMember(member);
        books.Put(&group);
    }
};

// name both labels the instantiated test and is what PrintTo prints.
struct DetailLinesCase
{
    const char* name;
    BookKind kind;
    quint16 id;
    QStringList expected;
};

QString updatedOnText()
{
    return formatUpdatedOn(kUpdatedOn);
}

// Lines come in label, value pairs, and ids are padded to three digits. A group's second and later
// relations sit on rows whose label is empty. A PC Fax record has no ID row, and its relations
// show names alone.
std::vector<DetailLinesCase> detailLinesCases()
{
    // Expected only for fax entry 5. Entry 9, outside 001 to 008, ends after its last group with
    // no Note row.
    const QString speedDialNote = QStringLiteral("001 - 008 can be used as Speed Dial IDs.");
    // Group 2's member 150 has no entry and is dropped, not shown blank. The PC Fax group was
    // never given an update time, so its Updated On value is empty. Fax 6 does not exist and the
    // subject kind has no details: both give an empty list.
    return {
        {"FaxEntryGroupsByNameWithSpeedDialNote", BookKind::Fax, 5,
         texts({u"ID : ", u"005", u"Name : ", u"Eve", u"Phone Number : ", u"555",
                u"This Entry is a member of :", u"002. Alpha", u"", u"001. Zulu", u"Note:", speedDialNote})},
        {"FaxEntryEqualNamesKeepIdOrderAndNoNoteAfterEight", BookKind::Fax, 9,
         texts({u"ID : ", u"009", u"Name : ", u"Adam", u"Phone Number : ", u"999",
                u"This Entry is a member of :", u"003. Same", u"", u"004. Same", u"", u"001. Zulu"})},
        {"FaxGroupMembersByNameWithNumber", BookKind::FaxGroup, 1,
         texts({u"ID : ", u"001", u"Group Name : ", u"Zulu", u"Members in Group :", u"009. Adam (999)", u"",
                u"005. Eve (555)"})},
        {"FaxGroupLeavesOutMemberWithoutEntry", BookKind::FaxGroup, 2,
         texts({u"ID : ", u"002", u"Group Name : ", u"Alpha", u"Members in Group :", u"005. Eve (555)"})},
        {"MailEntry", BookKind::Mail, 2,
         texts({u"ID : ", u"002", u"Name : ", u"Bob", u"EMail Address : ", u"bob@example.org",
                u"This Entry is a member of :", u"001. Team"})},
        {"MailEntryInNoGroupHasNoHeader", BookKind::Mail, 3,
         texts({u"ID : ", u"003", u"Name : ", u"Loner", u"EMail Address : ", u"loner@example.org"})},
        {"MailGroupMembersWithAddress", BookKind::MailGroup, 1,
         texts({u"ID : ", u"001", u"Group Name : ", u"Team", u"Members in Group :",
                u"002. Bob (bob@example.org)"})},
        {"FtpServerWithoutShareName", BookKind::Server, 3,
         texts({u"ID : ", u"003", u"Name : ", u"Scans", u"Server Name / IP Address : ", u"192.0.2.8",
                u"Server Type : ", u"Server (FTP)", u"Path : ", u"/scan", u"Login Name : ", u"scanner",
                u"Port Number : ", u"21"})},
        {"SmbServerWithShareName", BookKind::Server, 4,
         texts({u"ID : ", u"004", u"Name : ", u"Scans", u"Server Name / IP Address : ", u"192.0.2.8",
                u"Server Type : ", u"Computer (SMB)", u"Share Name : ", u"inbox", u"Path : ", u"/scan",
                u"Login Name : ", u"scanner", u"Port Number : ", u"445"})},
        {"PcFaxEntryGroupsByNameAlone", BookKind::PcFax, 7,
         texts({u"Name : ", u"Carol", u"Updated On : ", updatedOnText(), u"Phone Number : ", u"0301",
                u"Company : ", u"Acme", u"Note : ", u"first\r\nsecond", u"This Entry is a member of :",
                u"Office", u"", u"Sales", u"", u"\uFF37ide", u"", u"Wide"})},
        {"PcFaxGroupMembersWithoutId", BookKind::PcFaxGroup, 2,
         texts({u"Group Name : ", u"Office", u"Updated On : ", u"", u"Members in Group :", u"Carol (0301)"})},
        {"MissingRecordShowsNothing", BookKind::Fax, 6, {}},
        {"SubjectAndBodyShowNothing", BookKind::SubComm, 1, {}},
    };
}

// Lets gtest print a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const DetailLinesCase& testCase, std::ostream* out)
{
    *out << testCase.name;
}

class DetailLinesTest : public ::testing::TestWithParam<DetailLinesCase>
{};

TEST_P(DetailLinesTest, BuildsLabelsValuesAndRelations)
{
    // Built afresh for each case, so no case sees another's records.
    const DetailBooks fixture;
    const DetailLinesCase& testCase = GetParam();
    EXPECT_EQ(buildDetailLines(fixture.books, makeListItemKey(testCase.kind, testCase.id)),
              testCase.expected);
}

// gtest test names may hold only letters, digits and underscores, which is why each case name is
// written as a single identifier.
INSTANTIATE_TEST_SUITE_P(Kinds, DetailLinesTest, ::testing::ValuesIn(detailLinesCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Uses SMB server 4, which is expected to show every other field, and searches all lines joined
// for the password text.
TEST(DetailLines, NeverShowTheLoginPassword)
{
    const DetailBooks fixture;
    const QStringList lines = buildDetailLines(fixture.books, makeListItemKey(BookKind::Server, 4));
    EXPECT_FALSE(lines.join(u'\n').contains(QStringLiteral("secret-pw")));
}

// The pane as the main window holds it, shown on the offscreen screen.
class DetailPaneTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Fixed size so the label and value widths, and whether a long note needs the scroll bar,
        // are the same on every run.
        view.resize(425, 300);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        settle();
    }

    // Runs the queued layout, and the one a scroll bar coming or going asks for.
    void settle()
    {
        // A layout can show or hide the scroll bar, which narrows or widens the viewport and
        // queues one more layout. At most ten rounds are run, and the assertion fails the test if
        // layouts keep asking for more.
        for (int round = 0; round < 10 && view.isRelayoutPending(); ++round)
            QCoreApplication::processEvents();
        ASSERT_FALSE(view.isRelayoutPending());
    }

    void showLines(const QStringList& lines)
    {
        // Always shown as a PC Fax record; the layout checks here do not depend on the kind.
        view.ShowRecord(kKindPcFax, lines);
        settle();
    }

    // Margins of 10 on each side plus a 5 gap between columns take 25 from the viewport, and the
    // label gets 30 percent of the rest. For a viewport 400 wide this gives (375 * 30) / 100 = 112
    // for the label and 400 - 112 - 25 = 263 for the value.
    int labelWidth() const { return (view.viewport()->width() - 25) * 30 / 100; }
    int valueWidth() const { return view.viewport()->width() - labelWidth() - 25; }

    CAbeDetailView view;
};

QStringList pcFaxLines(const QString& note)
{
    // Six rows: the Updated On value is empty, the note is the value at index 9, and the relation
    // header is the label at index 10.
    return texts({u"Name : ", u"Carol", u"Updated On : ", u"", u"Phone Number : ", u"0301", u"Company : ",
                  u"Acme", u"Note : ", note, u"This Entry is a member of :", u"Office"});
}

QString longNote()
{
    // Twelve copies of the sentence, long enough to wrap to many lines in the value column at the
    // fixture width.
    return QStringLiteral("Call before sending anything longer than ten pages. ").repeated(12);
}

TEST_F(DetailPaneTest, LaysRowsOutInTwoColumnsWithTheSeparatorBeforeTheThirdRow)
{
    const QStringList lines = pcFaxLines(QStringLiteral("short"));
    showLines(lines);
    const QList<CNoCaretEdit*> boxes = view.shownBoxes();
    ASSERT_EQ(boxes.size(), lines.size());
    // Rows start at the 10 pixel top margin.
    int y = 10;
    for (int label = 0; label < boxes.size(); label += 2) {
        SCOPED_TRACE(label);
        // Label index 4 begins the third row. The separator sits at the current y, spans the
        // viewport less both margins, and is 1 pixel tall, so with its 10 pixel gap the row below
        // moves down by 11.
        if (label == 4) {
            EXPECT_EQ(view.separatorLine()->geometry(), QRect(10, y, view.viewport()->width() - 20, 1));
            EXPECT_TRUE(view.separatorLine()->isVisible());
            y += 11;
        }
        const CNoCaretEdit* labelBox = boxes.at(label);
        const CNoCaretEdit* valueBox = boxes.at(label + 1);
        EXPECT_EQ(labelBox->toPlainText(), lines.at(label));
        EXPECT_EQ(valueBox->toPlainText(), lines.at(label + 1));
        // A label as long as the relation header wraps in its narrow column.
        EXPECT_EQ(labelBox->geometry().topLeft(), QPoint(10, y));
        EXPECT_EQ(labelBox->width(), labelWidth());
        EXPECT_GE(labelBox->height(), valueBox->height());
        EXPECT_EQ(labelBox->verticalScrollBar()->maximum(), 0);
        EXPECT_EQ(valueBox->geometry().topLeft(), QPoint(10 + labelWidth() + 5, y));
        EXPECT_EQ(valueBox->width(), valueWidth());
        // One line each, shown whole.
        EXPECT_LT(valueBox->height(), 2 * valueBox->fontMetrics().lineSpacing());
        EXPECT_EQ(valueBox->verticalScrollBar()->maximum(), 0);
        // Only the first two rows are bold.
        EXPECT_EQ(labelBox->font().weight(), label < 4 ? QFont::Bold : QFont::Normal);
        EXPECT_EQ(valueBox->font().weight(), label < 4 ? QFont::Bold : QFont::Normal);
        EXPECT_TRUE(valueBox->isVisible());
        // Row height comes from the label box, with a 5 pixel gap below each row.
        y += labelBox->height() + 5;
    }
    // The content height includes the gap after the last row, and with short values it fits
    // without scrolling.
    EXPECT_EQ(view.widget()->height(), y);
    EXPECT_EQ(view.verticalScrollBar()->maximum(), 0);
}

TEST_F(DetailPaneTest, LongNoteWrapsGrowsItsRowAndMakesThePaneScroll)
{
    showLines(pcFaxLines(longNote()));
    const QList<CNoCaretEdit*> boxes = view.shownBoxes();
    // Index 8 is the Note label and index 9 its value; index 7 is the one-line Company value used
    // as a height yardstick.
    const CNoCaretEdit* noteLabel = boxes.at(8);
    const CNoCaretEdit* note = boxes.at(9);
    // The note grows to show its whole text instead of scrolling inside its box, and its label is
    // stretched to the same height.
    EXPECT_GT(note->height(), 5 * boxes.at(7)->height());
    EXPECT_EQ(note->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(noteLabel->height(), note->height());
    // Index 10 is the label of the last row, so the content ends 5 pixels below it.
    EXPECT_EQ(boxes.at(10)->y(), note->geometry().bottom() + 1 + 5);
    EXPECT_EQ(view.widget()->height(), boxes.at(10)->geometry().bottom() + 1 + 5);
    EXPECT_GT(view.verticalScrollBar()->maximum(), 0);
    // The scroll bar took its width from the pane: the boxes were wrapped to what is left.
    EXPECT_EQ(note->width(), valueWidth());
}

TEST_F(DetailPaneTest, LineBreaksOfANoteStartNewLines)
{
    showLines(pcFaxLines(QStringLiteral("first\r\nsecond")));
    const CNoCaretEdit* note = view.shownBoxes().at(9);
    // The CR LF pair must yield exactly two paragraphs, each shown on its own line.
    EXPECT_EQ(note->document()->blockCount(), 2);
    EXPECT_GE(note->height(), 2 * note->fontMetrics().height());
    EXPECT_EQ(note->verticalScrollBar()->maximum(), 0);
}

TEST_F(DetailPaneTest, ResizingReWrapsEveryValue)
{
    showLines(pcFaxLines(longNote()));
    CNoCaretEdit* note = view.shownBoxes().at(9);
    const int narrowHeight = note->height();
    // Selected before the resize so the check at the end shows that re-wrapping keeps the text and
    // the selection.
    note->selectAll();

    // Wider than the fixture size: the note wraps into fewer lines and the scroll bar can go, and
    // settle waits for both layouts.
    view.resize(900, 300);
    settle();
    EXPECT_EQ(note->width(), valueWidth());
    EXPECT_EQ(view.shownBoxes().at(8)->width(), labelWidth());
    EXPECT_LT(note->height(), narrowHeight);
    EXPECT_EQ(note->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(view.separatorLine()->width(), view.viewport()->width() - 20);
    // What the user selected to copy is still selected.
    EXPECT_EQ(note->textCursor().selectedText(), longNote());
}

TEST_F(DetailPaneTest, ClearDetailsHidesEveryBoxAndTheSeparator)
{
    showLines(pcFaxLines(longNote()));
    // Emptying the pane resets the shown kind to 0 and leaves only the top margin as content
    // height.
    view.ClearDetails();
    settle();
    EXPECT_EQ(view.shownKind(), 0u);
    EXPECT_TRUE(view.shownBoxes().isEmpty());
    for (const CNoCaretEdit* box : view.findChildren<CNoCaretEdit*>())
        EXPECT_FALSE(box->isVisible());
    EXPECT_FALSE(view.separatorLine()->isVisible());
    EXPECT_EQ(view.widget()->height(), 10);

    // Boxes are reused, and a record of two rows has nothing to separate.
    const int created = view.findChildren<CNoCaretEdit*>().size();
    // Only two rows, so the separator, which goes before a third row, stays hidden.
    view.ShowRecord(kKindPcFaxGroup, texts({u"Group Name : ", u"Office", u"Updated On : ", u""}));
    settle();
    EXPECT_EQ(view.shownKind(), kKindPcFaxGroup);
    EXPECT_EQ(view.findChildren<CNoCaretEdit*>().size(), created);
    EXPECT_EQ(view.shownBoxes().size(), 4);
    EXPECT_FALSE(view.separatorLine()->isVisible());
}

TEST_F(DetailPaneTest, BurstOfRequestsGivesOneLayoutWithTheirFlagsCombined)
{
    // Counts finished layouts, to show that the requests are merged.
    QSignalSpy laidOut(&view, &CAbeDetailView::laidOut);
    view.ShowRecord(kKindFax, texts({u"ID : ", u"005", u"Name : ", u"Eve"}));
    // Nine requests right after ShowRecord; only the fifth sets the second flag.
    for (int request = 0; request < 9; ++request)
        view.requestRelayout(false, request == 4);
    // Nothing is laid out while the requests are made; the work waits for the event loop.
    EXPECT_EQ(laidOut.size(), 0);
    settle();
    EXPECT_EQ(laidOut.size(), 1);
    // The rebuild asked for first was not lost to the plain requests after it.
    ASSERT_EQ(view.shownBoxes().size(), 4);
    EXPECT_TRUE(view.shownBoxes().at(3)->isVisible());
    EXPECT_EQ(view.shownBoxes().at(3)->toPlainText(), QStringLiteral("Eve"));
}

TEST_F(DetailPaneTest, ShowsTextOnTheTextBackgroundOfADarkPalette)
{
    // Base differs from Window so the checks can tell which role the pane paints with.
    QPalette dark;
    dark.setColor(QPalette::Base, QColor(20, 20, 20));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    dark.setColor(QPalette::Window, QColor(50, 50, 50));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    view.setPalette(dark);
    showLines(pcFaxLines(QStringLiteral("short")));
    const QImage image = view.viewport()->grab().toImage();
    // A pixel in the margin, outside every box, must be Base, so the whole pane is painted as a
    // text background.
    EXPECT_EQ(image.pixelColor(2, 2), QColor(20, 20, 20));
    const CNoCaretEdit* name = view.shownBoxes().at(1);
    EXPECT_EQ(name->palette().color(name->viewport()->backgroundRole()), QColor(20, 20, 20));
    EXPECT_EQ(name->palette().color(QPalette::Text), QColor(230, 230, 230));
}
} // namespace

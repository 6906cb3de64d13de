/*
 * Drives the search dialog that a CAbeListView opens over a fake list document. The document holds
 * a fax group, two fax members, an e-mail member and a PC fax member. The fixture shows the list
 * at the whole-book node, opens the dialog and finds its controls by object name. Tests set the
 * text, match mode and direction, click Next and read which row is selected. ScriptedMessageBox
 * answers the wrap question from a queue and records each box shown, so tests check both the
 * selection and how often the user was asked.
 */
#include "views/DlgSearch.h"

#include "app/MessageBox.h"
#include "model/AdrData.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"
#include "support/FakeListDocument.h"
#include "support/HelpDriver.h"
#include "support/ScriptedMessageBox.h"
#include "support/WidgetDriver.h"
#include "views/AbeListView.h"
#include "views/EntryListModel.h"
#include "views/MatchWords.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <memory>

namespace
{
using Kind = TreeNodeKind;

// The rows of the whole-book node, in the order the list shows them.
enum Row : int {
    // Indexes follow the list's order at NODE_ROOT; SetUp asserts there are exactly five rows.
    kGroupRow = 0, // fax group "Night shift"
    kAliceRow = 1, // fax "Alice Archer", 0311 555
    kBobRow = 2,   // fax "Bob Baker", 0622 777
    kDoraRow = 3,  // e-mail "Dora", dora@example.com
    kEveRow = 4,   // PC Fax "Eve"
    // Used both as a starting point meaning no selection and as a result meaning nothing is
    // selected.
    kNoRow = -1,
};

// Ids repeat across books: the group and the first fax both use 1, as do the e-mail and PC fax
// entries. List keys later pair a book kind with the id.
void fillBooks(CAdrData& books)
{
    CAdrGroupAioFax group;
    group.SetId(1);
    group.SetName(QStringLiteral("Night shift"));
    books.Put(&group);
    const std::pair<const char*, const char*> faxes[] = {{"Alice Archer", "0311 555"},
                                                         {"Bob Baker", "0622 777"}};
    quint16 id = 0;
    for (const auto& [name, number] : faxes) {
        CAdrMemberAioFax fax;
        // Pre-increment gives the two faxes ids 1 and 2.
        fax.SetId(++id);
        fax.SetName(QLatin1String(name));
        fax.setPhoneNumber(QLatin1String(number));
        books.Put(&fax);
    }
    CAdrMemberAioEmail mail;
    mail.SetId(1);
    mail.SetName(QStringLiteral("Dora"));
    mail.setMailAddress(QStringLiteral("dora@example.com"));
    books.Put(&mail);
    CAdrMemberPcFax pcFax;
    pcFax.SetId(1);
    pcFax.SetName(QStringLiteral("Eve"));
    books.Put(&pcFax);
}

class SearchDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fillBooks(*document.books);
        list = std::make_unique<CAbeListView>(&document);
        list->resize(600, 300);
        list->show();
        // Waits until the window is exposed so later mouse clicks reach real widgets.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(list.get()));
        list->Fill(Kind::NODE_ROOT, QString());
        // Guards the Row constants: any other count would shift them.
        ASSERT_EQ(5, list->rowCountShown());
        list->OpenSearch();
        // A QPointer turns null once the dialog is deleted, which the closing test relies on.
        dialog = list->searchDialog();
        ASSERT_NE(nullptr, dialog);
        text = child<QLineEdit>(*dialog, "searchText");
        next = child<QPushButton>(*dialog, "nextButton");
        mode = child<QComboBox>(*dialog, "searchOptions");
        up = child<QRadioButton>(*dialog, "upRadio");
        down = child<QRadioButton>(*dialog, "downRadio");
        // A wrong object name leaves its pointer null, so the test stops here instead of
        // dereferencing it.
        ASSERT_TRUE(text && next && mode && up && down);
    }

    // The one selected row; kNoRow when none is, -2 when several are.
    int selectedRow() const
    {
        const QList<ListItemKey> keys = list->selectedKeys();
        if (keys.isEmpty())
            return kNoRow;
        // Maps the single selected key back to its current row; -2 makes a case fail visibly when
        // several rows are selected.
        return keys.size() == 1 ? list->entryModel()->rowOf(keys.first()) : -2;
    }

    void selectRow(int row)
    {
        if (row == kNoRow)
            list->clearSelection();
        else
            list->selectOneRow(row);
    }

    FakeListDocument document;
    std::unique_ptr<CAbeListView> list;
    QPointer<CDlgSearch> dialog;
    QLineEdit* text = nullptr;
    QPushButton* next = nullptr;
    QComboBox* mode = nullptr;
    QRadioButton* up = nullptr;
    QRadioButton* down = nullptr;
};

TEST_F(SearchDialogTest, NextSelectsTheRowTheWordsAndOptionsFind)
{
    using A = MessageAnswer;
    struct Case
    {
        const char* name;
        QString text;
        MatchMode mode;
        bool upwards;
        int from;
        QList<MessageAnswer> answers; // to the wrap question, in turn
        int selected;
        // Count of message boxes the click must show, each checked below to be the wrap question.
        int questions;
    };
    // A tab or no-break space between words is not treated as a word break, so these strings stay
    // one word each and match nothing.
    const QString tab = QStringLiteral("alice\tarcher");
    const QString noBreak = QStringLiteral("alice") + QChar(0x00A0) + QStringLiteral("archer");
    // For example, "alice 777" in all mode needs both words in one row. Alice has 555 and Bob has
    // 777, so no row matches. The wrap question is asked once, answered No, and nothing stays
    // selected. A text of only blanks depends on the mode: any finds nothing, all takes the next
    // row. None mode with an unknown word also moves to the next row.
    const Case cases[] = {
        {"all: name and number", QStringLiteral("alice 555"), kMatchAll, false, kNoRow, {}, kAliceRow, 0},
        {"all: words in no one row",
         QStringLiteral("alice 777"),
         kMatchAll,
         false,
         kNoRow,
         {A::No},
         kNoRow,
         1},
        {"any: runs of blanks", QStringLiteral("  zebra   baker "), kMatchAny, false, kNoRow, {}, kBobRow, 0},
        {"none: unknown word takes the next row",
         QStringLiteral("zebra"),
         kMatchNone,
         false,
         kAliceRow,
         {},
         kBobRow,
         0},
        {"end: other letter case", QStringLiteral("OM"), kMatchEndWith, false, kNoRow, {}, kDoraRow, 0},
        {"start: a cell's beginning only",
         QStringLiteral("bak"),
         kMatchStartWith,
         false,
         kNoRow,
         {A::No},
         kNoRow,
         1},
        {"start: second word", QStringLiteral("zebra bob"), kMatchStartWith, false, kNoRow, {}, kBobRow, 0},
        {"type cell never searched", QStringLiteral("Fax"), kMatchAny, false, kNoRow, {A::No}, kNoRow, 1},
        {"register / group cell never searched",
         QStringLiteral("group"),
         kMatchAny,
         false,
         kNoRow,
         {A::No},
         kNoRow,
         1},
        {"only blanks, any: nothing",
         QStringLiteral("   "),
         kMatchAny,
         false,
         kAliceRow,
         {A::No},
         kAliceRow,
         1},
        {"only blanks, all: next row", QStringLiteral("   "), kMatchAll, false, kAliceRow, {}, kBobRow, 0},
        {"tab joins words", tab, kMatchAny, false, kNoRow, {A::No}, kNoRow, 1},
        {"no-break space joins words", noBreak, kMatchAny, false, kNoRow, {A::No}, kNoRow, 1},
        {"down from nothing: first row", QStringLiteral("i"), kMatchAny, false, kNoRow, {}, kGroupRow, 0},
        {"up from nothing: last row", QStringLiteral("e"), kMatchAny, true, kNoRow, {}, kEveRow, 0},
        {"up from a row", QStringLiteral("e"), kMatchAny, true, kDoraRow, {}, kBobRow, 0},
        {"down from the last row, Yes",
         QStringLiteral("shift"),
         kMatchAny,
         false,
         kEveRow,
         {A::Yes},
         kGroupRow,
         1},
        {"down from the last row, No",
         QStringLiteral("shift"),
         kMatchAny,
         false,
         kEveRow,
         {A::No},
         kEveRow,
         1},
        {"up from the first row, Yes",
         QStringLiteral("eve"),
         kMatchAny,
         true,
         kGroupRow,
         {A::Yes},
         kEveRow,
         1},
        {"nothing anywhere: asked until No",
         QStringLiteral("zebra"),
         kMatchAny,
         false,
         kBobRow,
         {A::Yes, A::Yes, A::No},
         kBobRow,
         3},
    };
    // One scripted box serves every case; clear runs before each case so earlier boxes are not
    // counted.
    ScriptedMessageBox boxes;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        boxes.clear();
        for (const MessageAnswer answer : c.answers)
            boxes.queueAnswer(answer);
        selectRow(c.from);
        text->setText(c.text);
        // The MatchMode value is used as the combo index, so the enum order must match the combo's
        // items.
        mode->setCurrentIndex(c.mode);
        click(c.upwards ? up : down);
        // Next is enabled only with some text, and every case here has non-empty text.
        ASSERT_TRUE(next->isEnabled());
        QTest::mouseClick(next, Qt::LeftButton);
        EXPECT_EQ(c.selected, selectedRow());
        ASSERT_EQ(c.questions, boxes.shownBoxes().size());
        // Every box shown must be the same Yes/No information box asking whether to wrap.
        for (const ScriptedMessageBox::Shown& box : boxes.shownBoxes()) {
            EXPECT_EQ(loadString(IDS_SEARCH_WRAP_QUESTION), box.text);
            EXPECT_EQ(MessageButtons::YesNo, box.buttons);
            EXPECT_EQ(MessageIcon::Information, box.icon);
        }
    }
}

TEST_F(SearchDialogTest, RepeatedNextWalksThroughTheMatchesKeepingModeAndDirection)
{
    ScriptedMessageBox boxes;
    text->setText(QStringLiteral("e"));
    click(up);
    std::vector<int> walked;
    // Searching up from no selection for "e" steps Eve, Dora, Bob, then Alice. Night shift has no
    // e and is never reached in four presses, so no wrap question appears.
    for (int press = 0; press < 4; ++press) {
        QTest::mouseClick(next, Qt::LeftButton);
        walked.push_back(selectedRow());
    }
    EXPECT_EQ((std::vector<int>{kEveRow, kDoraRow, kBobRow, kAliceRow}), walked);
    EXPECT_TRUE(boxes.shownBoxes().isEmpty());
    // The direction set before the searches is still set afterwards.
    EXPECT_TRUE(up->isChecked());
}

TEST_F(SearchDialogTest, OpensAndClearsToAnEmptyDownwardsAnySearch)
{
    // Modeless, so the list stays usable while the dialog is open.
    EXPECT_FALSE(dialog->isModal());
    EXPECT_EQ(loadString(IDS_SEARCH), dialog->windowTitle());
    const StringId modes[] = {IDS_MATCH_ANY, IDS_MATCH_ALL, IDS_MATCH_NONE, IDS_MATCH_START, IDS_MATCH_END};
    ASSERT_EQ(5, mode->count());
    for (int index = 0; index < mode->count(); ++index)
        EXPECT_EQ(loadString(modes[index]), mode->itemText(index));
    EXPECT_EQ(254, text->maxLength());
    EXPECT_TRUE(next->isDefault());
    EXPECT_EQ(
        tabOrder(*dialog).join(QLatin1Char(' ')),
        QLatin1String(
            "searchText nextButton searchOptions upRadio downRadio clearButton helpButton closeButton"));

    // The state after opening and after Clear: downwards, any mode, no text, Next disabled, focus
    // in the text box.
    const auto expectCleared = [this] {
        EXPECT_TRUE(down->isChecked());
        EXPECT_FALSE(up->isChecked());
        EXPECT_EQ(kMatchAny, mode->currentIndex());
        EXPECT_TRUE(text->text().isEmpty());
        EXPECT_FALSE(next->isEnabled());
        EXPECT_EQ(text, dialog->focusWidget());
    };
    expectCleared();

    // A single blank already enables Next, even though blanks alone find nothing in any mode.
    QTest::keyClicks(text, QStringLiteral(" "));
    EXPECT_TRUE(next->isEnabled());
    QTest::keyClick(text, Qt::Key_Backspace);
    EXPECT_FALSE(next->isEnabled());
    QTest::keyClicks(text, QStringLiteral("bob"));
    mode->setCurrentIndex(kMatchEndWith);
    click(up);
    // Focus is moved away first, so the check shows that Clear puts it back on the text box.
    mode->setFocus();
    child<QPushButton>(*dialog, "clearButton")->click();
    expectCleared();
}

TEST_F(SearchDialogTest, SearchesTheRowsOfTheNodeTheListShowsNow)
{
    ScriptedMessageBox boxes;
    text->setText(QStringLiteral("o"));
    QTest::mouseClick(next, Qt::LeftButton);
    // Going down from no selection, the first row holding the letter o is Bob's.
    EXPECT_EQ(kBobRow, selectedRow());
    // Refilling the list with the e-mail node changes what Next searches, so the next match is the
    // e-mail entry, keyed by the mail book and id 1.
    list->Fill(Kind::NODE_EMAIL, QString());
    QTest::mouseClick(next, Qt::LeftButton);
    EXPECT_EQ((QList<ListItemKey>{makeListItemKey(BookKind::Mail, 1)}), list->selectedKeys());
    EXPECT_TRUE(boxes.shownBoxes().isEmpty());
}

TEST_F(SearchDialogTest, TheListKeepsOneDialogUntilItCloses)
{
    // Three ways to close: the Close button, Escape, and closing the window directly.
    const std::pair<const char*, std::function<void(CDlgSearch&)>> closings[] = {
        {"Close", [](CDlgSearch& open) { child<QPushButton>(open, "closeButton")->click(); }},
        {"Escape", [](CDlgSearch& open) { QTest::keyClick(&open, Qt::Key_Escape); }},
        {"close box", [](CDlgSearch& open) { open.close(); }},
    };
    for (const auto& [how, closeIt] : closings) {
        SCOPED_TRACE(how);
        list->OpenSearch();
        QPointer<CDlgSearch> open = list->searchDialog();
        ASSERT_NE(nullptr, open);
        open->findChild<QLineEdit*>()->setText(QStringLiteral("kept"));
        // A second open must return the dialog already open and keep its text.
        list->OpenSearch();
        EXPECT_EQ(open, list->searchDialog());
        EXPECT_EQ(QStringLiteral("kept"), open->findChild<QLineEdit*>()->text());
        EXPECT_TRUE(open->isVisible());

        closeIt(*open);
        // The list forgets the dialog at once, but deletion may come later, so the QPointer is
        // polled.
        EXPECT_EQ(nullptr, list->searchDialog());
        QTRY_VERIFY(open.isNull());
    }
}

TEST_F(SearchDialogTest, HelpShowsTheSearchPage)
{
    child<QPushButton>(*dialog, "helpButton")->click();
    HelpWindow* help = shownHelpWindow();
    ASSERT_NE(nullptr, help);
    // The help window must load the search page, and its browser must show some text.
    EXPECT_EQ(HelpWindow::pageUrl(kHelpSearch), help->browser()->source());
    EXPECT_FALSE(help->browser()->toPlainText().isEmpty());
    help->close();
}
} // namespace

// The entry list's column layout: the stored ColumnData value byte by byte, what "Customize View"
// is offered, and the document keeping the layout between runs and running the command.
#include "document/ColumnLayout.h"
#include "OfflineDocument.h"
#include "ScriptedDocumentUi.h"
#include "app/UserInfo.h"
#include "document/AddressEditorDoc.h"
#include "document/CommandIds.h"
#include "support/ScriptedMessageBox.h"
#include "support/SettingsSandbox.h"
#include "support/TemporaryHome.h"

#include <QtEndian>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace
{
struct StoredColumn
{
    quint16 key;
    qint32 width;
};

// The stored form of columns; the reserved half-word is filled to show that it is ignored.
QByteArray columnData(std::initializer_list<StoredColumn> columns)
{
    QByteArray data;
    for (const StoredColumn& column : columns) {
        // Each record is 8 bytes, little-endian: the key at offset 0, a reserved half-word at 2
        // and the signed width at 4. Example: {3, 210} becomes 03 00 CD AB D2 00 00 00.
        char record[8];
        qToLittleEndian(column.key, record);
        qToLittleEndian<quint16>(0xABCD, record + 2);
        qToLittleEndian(column.width, record + 4);
        data.append(record, sizeof record);
    }
    return data;
}

// The six records of the default choice, as a first run stores them.
const QByteArray kDefaultColumnData("\x00\x00\x00\x00\x19\x00\x00\x00"
                                    "\x01\x00\x00\x00\x19\x00\x00\x00"
                                    "\x02\x00\x00\x00\x46\x00\x00\x00"
                                    "\x03\x00\x00\x00\x96\x00\x00\x00"
                                    "\x04\x00\x00\x00\x96\x00\x00\x00"
                                    "\x05\x00\x00\x00\x96\x00\x00\x00",
                                    48);

int defaultWidth(quint16 key)
{
    // Keys up to COL_REGISTER_GROUP default to 25, COL_ID defaults to 70, and any other key to
    // 150.
    return key <= COL_REGISTER_GROUP ? 25 : key == COL_ID ? 70 : 150;
}

// Every key's width: the default unless named in changed.
void expectWidths(const ColumnLayout& layout, const std::map<quint16, int>& changed)
{
    // Checks every key below kColumnCount, so a width that changes where the case named no change
    // is caught too.
    for (quint16 key = 0; key < kColumnCount; ++key) {
        const auto found = changed.find(key);
        EXPECT_EQ(layout.width(key), found == changed.end() ? defaultWidth(key) : found->second)
            << "key " << key;
    }
}

// A fresh layout shows keys 0 to 5 at their default widths. It saves them as the stored first-run
// value, whose reserved half-words are zero.
TEST(ColumnLayoutTest, StartsWithTheDefaultChoice)
{
    const ColumnLayout layout;
    EXPECT_EQ(layout.displayList(), (QList<quint16>{0, 1, 2, 3, 4, 5}));
    expectWidths(layout, {});
    EXPECT_EQ(layout.save(), kDefaultColumnData);
}

TEST(ColumnLayoutTest, LoadsTheStoredValueByItsRules)
{
    const QByteArray twoColumns = columnData({{3, 210}, {4, 90}});
    // The cases set out load's rules. Keys 0 and 1 always lead the display list in that order, and
    // are added when absent. A fixed column takes the width of its first record. Keys above 15 are
    // dropped. A repeated key keeps its first place and width. A trailing partial record is
    // ignored. Widths are kept as read, even 0x01020304 or -5.
    const struct
    {
        const char* name;
        QByteArray stored;
        QList<quint16> displayList;
        std::map<quint16, int> widths;
    } cases[] = {
        {"good",
         columnData({{0, 30}, {1, 40}, {3, 200}, {2, 80}}),
         {0, 1, 3, 2},
         {{0, 30}, {1, 40}, {3, 200}, {2, 80}}},
        {"type and group stored last",
         columnData({{9, 111}, {1, 41}, {0, 31}}),
         {0, 1, 9},
         {{0, 31}, {1, 41}, {9, 111}}},
        {"key 7 then key 0", columnData({{7, 120}, {0, 33}}), {0, 1, 7}, {{0, 33}, {7, 120}}},
        {"no type or group record", columnData({{15, 60}}), {0, 1, 15}, {{15, 60}}},
        {"first width of a fixed column",
         columnData({{1, 44}, {0, 30}, {1, 99}, {0, 98}}),
         {0, 1},
         {{0, 30}, {1, 44}}},
        {"keys above 15", columnData({{16, 50}, {4, 60}, {0xFFFF, 70}}), {0, 1, 4}, {{4, 60}}},
        {"duplicate key", columnData({{3, 100}, {5, 55}, {3, 300}}), {0, 1, 3, 5}, {{3, 100}, {5, 55}}},
        {"trailing partial record",
         twoColumns + QByteArray("\x06\x00\x00\x00\x10", 5),
         {0, 1, 3, 4},
         {{3, 210}, {4, 90}}},
        {"shorter than a record", QByteArray("\x06\x00\x00", 3), {0, 1}, {}},
        {"wide and negative widths",
         columnData({{12, 0x01020304}, {13, -5}}),
         {0, 1, 12, 13},
         {{12, 0x01020304}, {13, -5}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ColumnLayout layout;
        // Every case loads successfully. This includes the 3-byte value, which holds no whole
        // record and leaves only keys 0 and 1 at their default widths.
        ASSERT_TRUE(layout.load(c.stored));
        EXPECT_EQ(layout.displayList(), c.displayList);
        expectWidths(layout, c.widths);
    }
}

// Only an empty value makes load fail. When it does, the layout set before it (keys 0, 1 and 9) is
// left as it was.
TEST(ColumnLayoutTest, AnEmptyValueFailsAndKeepsTheLayout)
{
    ColumnLayout layout;
    layout.setDisplayedKeys({9});
    EXPECT_FALSE(layout.load(QByteArray()));
    EXPECT_EQ(layout.displayList(), (QList<quint16>{0, 1, 9}));
    expectWidths(layout, {});
}

TEST(ColumnLayoutTest, SavesOneRecordPerShownColumnInDisplayOrder)
{
    ColumnLayout layout;
    // captureHeader takes the header's (key, width) pairs in on-screen order. save writes them in
    // that same order with zero reserved half-words, and loading the result gives back the same
    // list and widths.
    layout.captureHeader({{0, 20}, {1, 300}, {12, 0x01020304}, {3, -2}});
    EXPECT_EQ(layout.save(), QByteArray("\x00\x00\x00\x00\x14\x00\x00\x00"
                                        "\x01\x00\x00\x00\x2C\x01\x00\x00"
                                        "\x0C\x00\x00\x00\x04\x03\x02\x01"
                                        "\x03\x00\x00\x00\xFE\xFF\xFF\xFF",
                                        32));
    ColumnLayout restored;
    ASSERT_TRUE(restored.load(layout.save()));
    EXPECT_EQ(restored.displayList(), layout.displayList());
    expectWidths(restored, {{0, 20}, {1, 300}, {12, 0x01020304}, {3, -2}});
}

TEST(ColumnLayoutTest, CustomizeViewIsOfferedTheChoosableColumns)
{
    ColumnLayout layout;
    layout.captureHeader({{0, 25}, {1, 25}, {14, 80}, {3, 150}});
    // The choice lists keys 2 to 15 and leaves out the fixed keys 0 and 1. displayed follows the
    // captured header order without 0 and 1, and defaults holds keys 2 to 5.
    const ColumnChoice choice = layout.choice();
    QList<quint16> keys;
    QStringList titles;
    for (const ColumnChoice::Column& column : choice.columns) {
        keys.append(column.key);
        titles.append(column.title);
    }
    EXPECT_EQ(keys, (QList<quint16>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
    EXPECT_EQ(titles.first(), QStringLiteral("ID"));
    // Index 4 is key 6, the Phone Number column.
    EXPECT_EQ(titles.at(4), QStringLiteral("Phone Number"));
    EXPECT_EQ(titles.last(), QStringLiteral("Note"));
    EXPECT_EQ(choice.displayed, (QList<quint16>{14, 3}));
    EXPECT_EQ(choice.defaults, (QList<quint16>{2, 3, 4, 5}));
}

TEST(ColumnLayoutTest, ShownKeysFollowTypeAndGroupOnceEach)
{
    ColumnLayout layout;
    layout.captureHeader({{0, 25}, {1, 25}, {6, 77}});
    // Keys 0 and 1 go first whatever order they were given in, the second 8 and the out-of-range
    // 16 are dropped, and the rest keep their given order. Key 6 keeps its captured width of 77,
    // while key 8, never captured, stays at its default.
    layout.setDisplayedKeys({1, 8, 6, 8, 0, 16});
    EXPECT_EQ(layout.displayList(), (QList<quint16>{0, 1, 8, 6}));
    expectWidths(layout, {{6, 77}});
}

// The document with sandboxed settings, started offline so that no device is needed.
class DocumentColumnsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        ASSERT_TRUE(settings.isValid());
    }

    // Starts the document offline with the fixture's user info and scripted UI. It must run before
    // layout() is used.
    void startDocument()
    {
        document = startOfflineDocument(userInfo, ui);
        ASSERT_NE(nullptr, document);
    }

    const ColumnLayout& layout() const { return document->columnLayout(); }

    TemporaryHome home;
    SettingsSandbox settings;
    CUserInfo userInfo;
    ScriptedMessageBox messages;
    ScriptedDocumentUi ui;
    // Declared last, so it is destroyed before the UI, messages and user info it was started with.
    std::unique_ptr<CAddressEditorDoc> document;
};

TEST_F(DocumentColumnsTest, AFirstRunStoresTheSixDefaultRecords)
{
    // Nothing is stored before the first start.
    ASSERT_TRUE(userInfo.GetColumnData().isEmpty());
    startDocument();
    // The start writes the six default records when nothing was stored.
    EXPECT_EQ(userInfo.GetColumnData(), kDefaultColumnData);
}

TEST_F(DocumentColumnsTest, AnEmptyStoredValueIsReplacedByTheDefaults)
{
    // An empty stored value cannot be loaded, so the start falls back to the defaults and writes
    // them in its place.
    ASSERT_TRUE(userInfo.SetColumnData(QByteArray()));
    startDocument();
    EXPECT_EQ(layout().displayList(), (QList<quint16>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(userInfo.GetColumnData(), kDefaultColumnData);
}

TEST_F(DocumentColumnsTest, TheArrangedColumnsComeBackAfterARestart)
{
    const QByteArray stored = columnData({{3, 222}, {0, 30}, {1, 31}});
    ASSERT_TRUE(userInfo.SetColumnData(stored));
    startDocument();
    EXPECT_EQ(layout().displayList(), (QList<quint16>{0, 1, 3}));
    EXPECT_EQ(layout().width(COL_NAME), 222);
    EXPECT_EQ(userInfo.GetColumnData(), stored) << "a readable value is not written at start";

    // "Name" resized and moved behind "Phone Number", then the program ends and starts again.
    document->columnLayout().captureHeader({{0, 30}, {1, 31}, {6, 90}, {3, 260}});
    // Persists the captured layout so that the restart below can read it back.
    document->storeSettings();
    // Destroys the first document before a second one is started with the same user info.
    document.reset();
    startDocument();
    EXPECT_EQ(layout().displayList(), (QList<quint16>{0, 1, 6, 3}));
    EXPECT_EQ(layout().width(COL_NAME), 260);
    EXPECT_EQ(layout().width(COL_PHONE_NUMBER), 90);
}

TEST_F(DocumentColumnsTest, CustomizeViewOpensOnTheHeaderAndAppliesOk)
{
    startDocument();
    ASSERT_TRUE(document->isCommandEnabled(kCmdCustomizeView));
    // The user widened "Name" and took "Updated On" away in the header since the last capture.
    ui.duringCapture = [this] {
        // Runs while the command captures the header, standing in for the user's changes. The
        // choice shown is built from this capture: key 5 is missing and key 3 is at 333.
        document->columnLayout().captureHeader({{0, 25}, {1, 25}, {2, 70}, {3, 333}, {4, 150}});
    };
    // The keys the scripted dialog returns on OK, which turn the display list into 0, 1, 3, 4, 6.
    ui.customizedKeys = QList<quint16>{3, 4, 6};
    ASSERT_TRUE(document->runCommand(kCmdCustomizeView));
    EXPECT_EQ(ui.captures, 1);
    ASSERT_EQ(ui.shownColumnChoices.size(), 1);
    EXPECT_EQ(ui.shownColumnChoices.first().displayed, (QList<quint16>{2, 3, 4}));
    EXPECT_EQ(layout().displayList(), (QList<quint16>{0, 1, 3, 4, 6}));
    EXPECT_EQ(layout().width(COL_NAME), 333) << "widths are the captured ones";
    // One rebuild per accepted dialog.
    EXPECT_EQ(ui.columnRebuilds, 1);

    // Reset then OK: the default columns, the widths as they were.
    ui.duringCapture = nullptr;
    // The choice's defaults, as a Reset in the dialog would give them.
    ui.customizedKeys = ui.shownColumnChoices.first().defaults;
    ASSERT_TRUE(document->runCommand(kCmdCustomizeView));
    EXPECT_EQ(layout().displayList(), (QList<quint16>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(layout().width(COL_NAME), 333);
    EXPECT_EQ(ui.columnRebuilds, 2);
}

TEST_F(DocumentColumnsTest, CancelledCustomizeViewChangesNothing)
{
    startDocument();
    // No customizedKeys is scripted here. The dialog is still shown once, while the display list
    // and rebuild count stay as they were.
    ASSERT_TRUE(document->runCommand(kCmdCustomizeView));
    EXPECT_EQ(ui.shownColumnChoices.size(), 1);
    EXPECT_EQ(layout().displayList(), (QList<quint16>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(ui.columnRebuilds, 0);
}
} // namespace

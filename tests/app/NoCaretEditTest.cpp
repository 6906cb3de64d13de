// The detail pane's text box: it never draws a text cursor, however the focus comes and goes and
// whatever text it is given, and its text can still be selected and copied but not changed.
#include "app/NoCaretEdit.h"
#include "support/QtPrinters.h"
#include "support/WidgetDriver.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

namespace
{
const QString kDetails = QStringLiteral("Quillon Office\nSecond floor, east wing");

class NoCaretEditTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.resize(400, 300);
        box->setGeometry(10, 10, 300, 80);
        box->setPlainText(kDetails);
        elsewhere->setGeometry(10, 200, 300, 30);
        showActive(window);
    }

    // What the text area of edit shows with the focus in it, and with the focus elsewhere.
    struct Shots
    {
        QImage focused;
        QImage unfocused;
    };

    Shots shoot(QPlainTextEdit* edit)
    {
        edit->setFocus();
        EXPECT_TRUE(edit->hasFocus());
        Shots shots;
        // Grabbed before events run again, so a blinking cursor cannot have blinked off yet.
        shots.focused = edit->viewport()->grab().toImage();
        elsewhere->setFocus();
        shots.unfocused = edit->viewport()->grab().toImage();
        return shots;
    }

    QWidget window;
    CNoCaretEdit* box = new CNoCaretEdit(&window);
    QLineEdit* elsewhere = new QLineEdit(&window);
};

TEST_F(NoCaretEditTest, ShowsNoCursorWhenItHasTheFocus)
{
    // The same box without its cursor hiding draws a cursor, so the shots can see one.
    QPlainTextEdit plain(&window);
    plain.setGeometry(box->geometry());
    plain.setReadOnly(true);
    plain.setTextInteractionFlags(box->textInteractionFlags());
    plain.setPlainText(kDetails);
    plain.show();
    const Shots withCursor = shoot(&plain);
    ASSERT_FALSE(withCursor.focused == withCursor.unfocused);
    plain.hide();

    for (int visit = 1; visit <= 3; ++visit) {
        SCOPED_TRACE(visit);
        const Shots shots = shoot(box);
        EXPECT_TRUE(shots.focused == shots.unfocused);
    }
}

TEST_F(NoCaretEditTest, ShowsNoCursorAfterItsTextIsReplacedWhileFocused)
{
    box->setFocus();
    box->setPlainText(QStringLiteral("Another entry"));

    const QImage focused = box->viewport()->grab().toImage();
    elsewhere->setFocus();

    EXPECT_TRUE(focused == box->viewport()->grab().toImage());
}

TEST_F(NoCaretEditTest, TextIsSelectedAndCopiedButNeverChanged)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    box->setFocus();

    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard->text(), kDetails);

    QTest::keyClick(box, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_End, Qt::ShiftModifier);
    EXPECT_EQ(box->textCursor().selectedText(), QStringLiteral("Quillon Office"));

    QTextCursor inFirstWord(box->document());
    inFirstWord.setPosition(2);
    QTest::mouseDClick(box->viewport(), Qt::LeftButton, {}, box->cursorRect(inFirstWord).center());
    EXPECT_EQ(box->textCursor().selectedText(), QStringLiteral("Quillon"));

    QTest::keyClicks(box, QStringLiteral("typed"));
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box->toPlainText(), kDetails);
}
} // namespace

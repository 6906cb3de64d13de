/*
 * These tests run ShowMessageBox with a ScriptedMessageBox in place: queued answers are used in
 * order, and each box's text, buttons and icon are recorded. Scripts nest, and an inner one hands
 * control back to the outer one when it goes out of scope. Without any script, each set of buttons
 * gets the answer of a closed box.
 */
#include "app/MessageBox.h"
#include "support/ScriptedMessageBox.h"

#include <gtest/gtest.h>

namespace
{
TEST(MessageBoxTest, ScriptedAnswersAreGivenInTurnAndBoxesRecorded)
{
    ScriptedMessageBox boxes;
    boxes.queueAnswer(MessageAnswer::No);
    boxes.queueAnswer(MessageAnswer::Yes);
    EXPECT_EQ(ShowMessageBox(QStringLiteral("first"), MessageButtons::YesNoCancel, MessageIcon::Question),
              MessageAnswer::No);
    EXPECT_EQ(ShowMessageBox(QStringLiteral("second"), MessageButtons::YesNo), MessageAnswer::Yes);
    // With the script used up, a box is answered as if it had been closed.
    EXPECT_EQ(ShowMessageBox(QStringLiteral("third"), MessageButtons::OkCancel), MessageAnswer::Cancel);
    EXPECT_EQ(boxes.shownTexts(),
              (QStringList{QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("third")}));
    ASSERT_EQ(boxes.shownBoxes().size(), 3);
    EXPECT_EQ(boxes.shownBoxes().at(0).buttons, MessageButtons::YesNoCancel);
    EXPECT_EQ(boxes.shownBoxes().at(0).icon, MessageIcon::Question);
}

// While the inner script exists, it alone records boxes. After its destructor runs, the outer
// script records again.
TEST(MessageBoxTest, InnerScriptGivesBackTheOuterOne)
{
    ScriptedMessageBox outer;
    {
        ScriptedMessageBox inner;
        ShowMessageBox(QStringLiteral("inner"));
        EXPECT_EQ(inner.shownTexts(), QStringList{QStringLiteral("inner")});
    }
    ShowMessageBox(QStringLiteral("outer"));
    EXPECT_EQ(outer.shownTexts(), QStringList{QStringLiteral("outer")});
}

// A closed box answers Ok when Ok is its only button, Cancel when Cancel is offered, and otherwise
// No.
TEST(MessageBoxTest, WithoutAServiceBoxesAreAnsweredAsClosed)
{
    const struct
    {
        MessageButtons buttons;
        MessageAnswer answer;
    } cases[] = {
        {MessageButtons::Ok, MessageAnswer::Ok},
        {MessageButtons::OkCancel, MessageAnswer::Cancel},
        {MessageButtons::YesNo, MessageAnswer::No},
        {MessageButtons::YesNoCancel, MessageAnswer::Cancel},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShowMessageBox(QStringLiteral("nobody sees this"), c.buttons), c.answer);
}
} // namespace

/*
 * Tests two menu helpers. BuildNewMenu fills a QMenu with the New part for a tree node kind and
 * state and reports whether it added anything. CopyMenuItems copies one menu's items into another,
 * before a given item, and reports whether it found that item. Results are read back through
 * describeMenu, and the expected texts name most items by numbers rather than words.
 */
#include "views/NewMenuBuilder.h"

#include "MenuText.h"

#include <QMenu>

#include <gtest/gtest.h>

namespace
{
TEST(NewMenuBuilder, BuildsTheNewPartOfEveryNodeInEveryState)
{
    using Kind = TreeNodeKind;
    struct Case
    {
        Kind kind;
        bool online;
        bool omitServerPaste;
        const char* menu; // empty: no menu
    };
    // Parts of the combined root menu, used for the case whose menu is nullptr.
    const char* printerNew = "New (Printer Address Book){Fax{32812,32813},EMail{32814,32815},32808}";
    const char* pcFaxNew = "New (PC Fax Address Book){32809,32810}";
    const QString both = QStringLiteral("New{%1,%2}").arg(QLatin1String(printerNew), QLatin1String(pcFaxNew));
    // The same node and state table as the resources test; an empty text means no menu and a false
    // return.
    const Case cases[] = {
        {Kind::NODE_ROOT, true, false, nullptr},
        {Kind::NODE_ROOT, false, false, "New{New (PC Fax Address Book){32809,32810}}"},
        {Kind::NODE_PRINTER_BOOK, true, false, "New{Fax{32812,32813},EMail{32814,32815},32808}"},
        {Kind::NODE_PRINTER_BOOK, false, false, ""},
        {Kind::NODE_FAX, true, false, "New{32812,32813}"},
        {Kind::NODE_FAX, false, false, ""},
        {Kind::NODE_EMAIL, true, true, "New{32814,32815}"},
        {Kind::NODE_EMAIL, false, false, ""},
        {Kind::NODE_SERVER, true, false, "32808,-,57637"},
        {Kind::NODE_SERVER, true, true, "32808"},
        {Kind::NODE_SERVER, false, false, ""},
        {Kind::NODE_PCFAX_BOOK, true, false, "New{32809,32810}"},
        {Kind::NODE_PCFAX_BOOK, false, true, "New{32809,32810}"},
        {Kind::NODE_NONE, true, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.kind) << (c.online ? " online" : " offline")
                                          << (c.omitServerPaste ? " for the list" : ""));
        QMenu menu;
        // Unlike the resources variant, this BuildNewMenu takes no action set.
        const bool built = BuildNewMenu(menu, c.kind, c.online, c.omitServerPaste);
        const QString expected = c.menu ? QString::fromUtf8(c.menu) : both;
        // built is true exactly when the expected text is non-empty.
        EXPECT_EQ(!expected.isEmpty(), built);
        EXPECT_EQ(expected, describeMenu(menu));
    }
}

TEST(NewMenuBuilder, CopiesBeforeAnItemInsideASubmenu)
{
    // The target holds a submenu whose items carry data 1 and 2, so the copy has to find its
    // insertion point below the top level.
    QMenu target;
    QMenu* inner = target.addMenu(QStringLiteral("Inner"));
    inner->addAction(QStringLiteral("first"))->setData(1);
    inner->addAction(QStringLiteral("last"))->setData(2);
    // The source mixes a checked item, a disabled item, a separator and a nested submenu, so the
    // copy must carry over both state and structure.
    QMenu source;
    QAction* checked = source.addAction(QStringLiteral("checked"));
    checked->setData(10);
    checked->setCheckable(true);
    checked->setChecked(true);
    QAction* greyed = source.addAction(QStringLiteral("greyed"));
    greyed->setData(11);
    greyed->setEnabled(false);
    source.addSeparator();
    source.addMenu(QStringLiteral("Sub"))->addAction(QStringLiteral("deep"))->setData(12);

    // The copies go inside Inner just before the item with data 2, in source order.
    ASSERT_TRUE(CopyMenuItems(2, target, source));
    EXPECT_EQ(QStringLiteral("Inner{1,10,11,-,Sub{12},2}"), describeMenu(target));
    const QList<QAction*> copies = inner->actions();
    // Inner index 0 is the original first item, so indexes 1 and 2 are the copies of checked and
    // greyed.
    EXPECT_TRUE(copies.at(1)->isChecked());
    EXPECT_FALSE(copies.at(2)->isEnabled());
    EXPECT_NE(checked, copies.at(1)) << "copies, not the source's items";

    // With no item for 99 the call fails, and the next line checks that the target is left
    // unchanged.
    EXPECT_FALSE(CopyMenuItems(99, target, source)) << "no item to insert before";
    EXPECT_EQ(QStringLiteral("Inner{1,10,11,-,Sub{12},2}"), describeMenu(target));
}
} // namespace

// The main window's keyboard rules: Tab between the tree and the list, the search box that keeps
// its keys to itself, F6 through the panes, and shortcut keys that act only while enabled.
#include "views/MainFrame.h"

#include "views/AbeDetailView.h"

#include "document/CommandIds.h"
#include "views/AbeListView.h"
#include "views/AbeTreeView.h"
#include "views/TpDlgBar.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace
{
bool isEnter(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

bool isTab(const QKeyEvent& event)
{
    return (event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab)
           && !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

bool contains(const QWidget* pane, const QWidget* widget)
{
    return widget && (widget == pane || pane->isAncestorOf(widget));
}
} // namespace

bool CMainFrame::eventFilter(QObject* watched, QEvent* event)
{
    // Keys of other windows, and every key while a dialog is in front, are none of ours.
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != this || QApplication::activeWindow() != this)
        return QMainWindow::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        return filterShortcut(watched, static_cast<QKeyEvent*>(event));
    case QEvent::KeyPress:
        return filterKey(watched, static_cast<QKeyEvent*>(event));
    default:
        return QMainWindow::eventFilter(watched, event);
    }
}

// Before a key can act as a shortcut: the shortcuts take their enabling from the document's
// state of this moment, and the search box keeps its keys from them.
bool CMainFrame::filterShortcut(QObject* watched, QKeyEvent* event)
{
    updateCommandStates();
    if (watched != m_searchBar->searchEdit())
        return false;
    event->accept();
    return true;
}

bool CMainFrame::filterKey(QObject* watched, QKeyEvent* event)
{
    if (watched == m_searchBar->searchEdit()) {
        if (isEnter(*event)) {
            // Enter searches, then stands for Edit as everywhere else; the refill leaves no row
            // selected, so no editor opens.
            Fill();
            runCommand(kCmdEdit);
            return true;
        }
        // Tab in the search box stays there.
        return isTab(*event);
    }
    if (!isTab(*event))
        return false;
    const QWidget* focus = QApplication::focusWidget();
    if (contains(m_list, focus) || contains(m_detail, focus))
        m_tree->setFocus(Qt::TabFocusReason);
    else
        m_list->setFocus(Qt::TabFocusReason);
    return true;
}

void CMainFrame::moveToPane(int step)
{
    const QList<QWidget*> panes{m_tree, m_list, m_detail};
    const QWidget* focus = QApplication::focusWidget();
    qsizetype current = -1;
    for (qsizetype i = 0; i < panes.size(); ++i) {
        if (contains(panes.at(i), focus))
            current = i;
    }
    const qsizetype next = current < 0 ? 0 : (current + step + panes.size()) % panes.size();
    panes.at(next)->setFocus(Qt::OtherFocusReason);
}

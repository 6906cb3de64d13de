// The main window's keyboard rules: Tab and F6 through the panes, the search box that keeps its
// keys to itself, and shortcut keys that act only while enabled.
#include "views/MainFrame.h"

#include "views/AbeDetailView.h"

#include "document/CommandIds.h"
#include "views/AbeListView.h"
#include "views/AbeTreeView.h"
#include "views/TpDlgBar.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSplitter>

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
    if (watched == m_innerSplitter && event->type() == QEvent::Resize && m_pendingSplit) {
        // The splitter has its new size already and lays its panes out after this.
        applyPendingSplit();
        return false;
    }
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
    }
    if (!isTab(*event))
        return false;
    // Tab goes round the search box, the tree, the list and the detail pane, so that each is
    // reached from the keyboard; Shift+Tab goes the other way. Inside a pane Tab never wanders
    // from one of its controls to the next.
    const bool backwards = event->key() == Qt::Key_Backtab || (event->modifiers() & Qt::ShiftModifier);
    QList<QWidget*> stops{m_tree, m_list, m_detail};
    if (m_searchBar->isVisible())
        stops.prepend(m_searchBar->searchEdit());
    focusNextStop(stops, backwards ? -1 : 1);
    return true;
}

void CMainFrame::moveToPane(int step)
{
    focusNextStop({m_tree, m_list, m_detail}, step);
}

void CMainFrame::focusNextStop(const QList<QWidget*>& stops, int step)
{
    const QWidget* focus = QApplication::focusWidget();
    qsizetype current = -1;
    for (qsizetype i = 0; i < stops.size(); ++i) {
        if (contains(stops.at(i), focus))
            current = i;
    }
    qsizetype next = current < 0 ? 0 : (current + step + stops.size()) % stops.size();
    // A list without rows behind the communication failure takes no focus: it is passed over.
    for (qsizetype tried = 0; tried < stops.size() && stops.at(next)->focusPolicy() == Qt::NoFocus; ++tried)
        next = (next + step + stops.size()) % stops.size();
    stops.at(next)->setFocus(step < 0 ? Qt::BacktabFocusReason : Qt::TabFocusReason);
}

// The main window's stored layout: where the window was, how big its panes were and which bars
// it showed.
#include "views/MainFrame.h"

#include "app/UserInfo.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"
#include "views/AbeListView.h"
#include "views/AbeSplitterWnd.h"
#include "views/AbeTreeView.h"
#include "views/StandardToolBar.h"
#include "views/TpDlgBar.h"
#include "views/WindowPlacement.h"

#include <QDataStream>
#include <QGuiApplication>
#include <QIODevice>
#include <QScreen>
#include <QStatusBar>
#include <QtEndian>

namespace
{
constexpr int kDefaultTreeWidth = 250;
// The list shows most of the rows; the detail pane below needs a few lines only.
constexpr int kDefaultListShare = 67;
const QSize kDefaultWindowSize(960, 640);
constexpr int kBarFlagsSize = 8;
constexpr quint32 kBarStateVersion = 1;

QString placementName()
{
    return loadString(IDS_VALUE_WINDOW_POSITION);
}

QString treePaneName()
{
    return placementName() + QStringLiteral("_Pane1");
}

QString listPaneName()
{
    return placementName() + QStringLiteral("_Pane2");
}

QString barFlagsName()
{
    return QStringLiteral("ToolBarVisible");
}

QString barStateName()
{
    return QStringLiteral("ToolBarState");
}
} // namespace

void CMainFrame::restoreBars()
{
    const std::optional<QByteArray> flags = m_settings.GetProfileBinary(barFlagsName());
    if (!flags)
        return;
    bool standardVisible = true;
    bool searchVisible = true;
    if (flags->size() >= kBarFlagsSize) {
        standardVisible = qFromLittleEndian<qint32>(flags->constData()) != 0;
        searchVisible = qFromLittleEndian<qint32>(flags->constData() + 4) != 0;
    }
    // The bars' places and the status bar, as they were left.
    if (const std::optional<QByteArray> state = m_settings.GetProfileBinary(barStateName())) {
        QDataStream stream(*state);
        quint32 version = 0;
        bool statusVisible = true;
        QByteArray barPlaces;
        stream >> version >> statusVisible >> barPlaces;
        if (stream.status() == QDataStream::Ok && version == kBarStateVersion) {
            restoreState(barPlaces);
            statusBar()->setVisible(statusVisible);
        }
    }
    m_standardBar->setVisible(standardVisible);
    m_searchBar->setVisible(searchVisible);
}

void CMainFrame::restorePlacement()
{
    std::optional<WindowPlacement> placement =
        WindowPlacement::fromBytes(m_settings.GetProfileBinary(placementName()).value_or(QByteArray()));
    std::optional<QSize> treeSize =
        paneSizeFromBytes(m_settings.GetProfileBinary(treePaneName()).value_or(QByteArray()));
    std::optional<QSize> listSize =
        paneSizeFromBytes(m_settings.GetProfileBinary(listPaneName()).value_or(QByteArray()));
    const bool saved = placement && treeSize && listSize;

    // The work area of the screen the window was left on; the primary screen's when that screen
    // is gone.
    const QScreen* shownOn = saved ? QGuiApplication::screenAt(placement->normalRect.center()) : nullptr;
    const QRect workArea = (shownOn ? shownOn : screen())->availableGeometry();
    // On a small screen the window leaves room for its frame, so that it opens whole.
    QRect centred(QPoint(), kDefaultWindowSize.boundedTo(workArea.size() * 0.9));
    centred.moveCenter(workArea.center());
    setGeometry(
        saved ? fitWindowToWorkArea(placeSavedWindow(placement->normalRect, workArea, centred), workArea)
              : centred);
    m_restoreMaximized = saved && placement->showCommand == WindowPlacement::kShowMaximized;

    m_outerSplitter->setSizes({saved ? treeSize->width() : kDefaultTreeWidth, kDefaultWindowSize.width()});
    // The list's height waits for the panes' real height (applyPendingSplit).
    m_pendingSplit = saved ? PendingSplit{listSize->height(), 0} : PendingSplit{0, kDefaultListShare};
}

void CMainFrame::applyPendingSplit()
{
    // Read from the splitter itself: its panes are laid out only after it has its size.
    const int paneHeights = m_innerSplitter->contentsRect().height() - m_innerSplitter->handleWidth();
    if (!m_pendingSplit || paneHeights <= 0)
        return;
    const int listHeight = m_pendingSplit->listShare > 0 ? paneHeights * m_pendingSplit->listShare / 100
                                                         : m_pendingSplit->listHeight;
    // A window left maximised reaches its size in steps that the platform decides: its list keeps
    // the stored height through them until the user moves the split.
    if (!m_restoreMaximized)
        m_pendingSplit.reset();
    m_innerSplitter->setSizes({listHeight, std::max(1, paneHeights - listHeight)});
}

void CMainFrame::showAsSaved()
{
    if (m_restoreMaximized)
        showMaximized();
    else
        show();
}

// A failed write skips the rest of its group: a placement without its pane sizes is never read
// back, and bar places without the bar flags are never loaded.
void CMainFrame::saveLayout()
{
    WindowPlacement placement;
    placement.showCommand = isMaximized()   ? WindowPlacement::kShowMaximized
                            : isMinimized() ? WindowPlacement::kShowMinimized
                                            : WindowPlacement::kShowNormal;
    placement.normalRect = normalGeometry().isValid() ? normalGeometry() : geometry();
    if (m_settings.WriteProfileBinary(placementName(), placement.toBytes())
        && m_settings.WriteProfileBinary(treePaneName(), paneSizeToBytes(m_tree->size())))
        m_settings.WriteProfileBinary(listPaneName(), paneSizeToBytes(m_list->size()));

    QByteArray flags(kBarFlagsSize, '\0');
    qToLittleEndian<qint32>(m_standardBar->isHidden() ? 0 : 1, flags.data());
    qToLittleEndian<qint32>(m_searchBar->isHidden() ? 0 : 1, flags.data() + 4);
    if (!m_settings.WriteProfileBinary(barFlagsName(), flags))
        return;
    QByteArray state;
    QDataStream stream(&state, QIODevice::WriteOnly);
    stream << kBarStateVersion << !statusBar()->isHidden() << saveState();
    m_settings.WriteProfileBinary(barStateName(), state);
}

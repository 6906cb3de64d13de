/*
 * Keeps at most one help window, in g_window. showHelp creates it when none exists or the last one
 * was closed, looks up the context's page in the language last given to setLanguage, and shows
 * that page or a not-found text. bindHelpKey connects a window's help key to showHelp for one
 * fixed context. Links followed inside the browser go through existingHelpPage as well.
 */
#include "app/HelpWindow.h"

#include "app/HelpPages.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"

#include <QFile>
#include <QPointer>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace
{
QPointer<HelpWindow> g_window;
QString g_language = QStringLiteral("eng");

// Follows links within the pages' language, and to the English page where a translation is
// missing rather than to an empty window.
class HelpBrowser : public QTextBrowser
{
public:
    using QTextBrowser::QTextBrowser;

protected:
    void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override
    {
        QTextBrowser::doSetSource(existingHelpPage(name), type);
    }
};
} // namespace

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window), m_browser(new HelpBrowser(this))
{
    setObjectName(QStringLiteral("helpWindow"));
    // Closing destroys the window; g_window is a QPointer, so it turns null and the next showHelp
    // builds a new window.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(loadString(IDS_HELP_WINDOW_TITLE));
    m_browser->setObjectName(QStringLiteral("helpBrowser"));
    m_browser->setOpenExternalLinks(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);
    resize(640, 480);
}

QUrl HelpWindow::pageUrl(int context)
{
    // Example: context 1012 in language "eng" gives qrc:/help/1012.html; kHelpContents gives
    // qrc:/help/index.html.
    const QString name = context == kHelpContents ? QStringLiteral("index") : QString::number(context);
    return existingHelpPage(helpPageUrl(name, g_language));
}

void HelpWindow::setLanguage(const QString& code)
{
    g_language = code;
}

void HelpWindow::bindHelpKey(QWidget* window, int context)
{
    auto* key = new QShortcut(QKeySequence::HelpContents, window);
    QObject::connect(key, &QShortcut::activated, window, [context] { showHelp(context); });
}

HelpWindow* HelpWindow::showHelp(int context)
{
    if (!g_window)
        g_window = new HelpWindow;
    const QUrl url = pageUrl(context);
    // pageUrl has already fallen back to English, so this fails only when the English page is
    // missing too.
    if (QFile::exists(QLatin1Char(':') + url.path()))
        g_window->m_browser->setSource(url);
    else
        g_window->m_browser->setPlainText(loadString(IDS_HELP_NOT_FOUND));
    g_window->show();
    g_window->raise();
    g_window->activateWindow();
    return g_window;
}

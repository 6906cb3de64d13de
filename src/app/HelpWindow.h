#pragma once

#include "app/HelpContext.h"

#include <QWidget>

class QTextBrowser;

// The program's help: one window showing the HTML help pages built into the program, opened at
// the page of a help context (the contents for kHelpContents), in the program's language.
class HelpWindow : public QWidget
{
    Q_OBJECT

public:
    // Shows the help window, creating it when none is open, at the page of context.
    static HelpWindow* showHelp(int context);

    // The page of a context in the help language, as a resource URL; the English page where the
    // language has none.
    static QUrl pageUrl(int context);

    // The language of the pages from now on, as a three-letter language code; English until set.
    static void setLanguage(const QString& code);

    // F1 in window (and in anything inside it) opens the page of context.
    static void bindHelpKey(QWidget* window, int context);

    QTextBrowser* browser() const { return m_browser; }

private:
    explicit HelpWindow(QWidget* parent = nullptr);

    QTextBrowser* m_browser;
};

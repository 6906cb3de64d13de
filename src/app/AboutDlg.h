#pragma once

#include <QDialog>
#include <QString>
#include <QUrl>

#include <functional>

// The line under the product name: the program's title, a blank and "Version <productVersion>",
// with every comma shown as a full stop, so that a version written "1, 0, 0, 1" reads
// "1. 0. 0. 1". Without a version the line is the title and a blank.
QString aboutVersionLine(const QString& productVersion);

// "About": the product, the program's title with its version, the legal line on the program's
// picture, the button that opens the maker's web site, and OK.
class CAboutDlg : public QDialog
{
    Q_OBJECT

public:
    // What opens a web address; it reports whether the address could be opened.
    using UrlOpener = std::function<bool(const QUrl&)>;

    // webSiteAddress is the maker's site, as the settings give it.
    explicit CAboutDlg(const QString& webSiteAddress, QWidget* parent = nullptr);

    // Replaces the desktop's browser as what the web site button opens the address with.
    void setUrlOpener(UrlOpener opener);

private:
    void openWebSite();

    QUrl m_webSite;
    UrlOpener m_openUrl;
};

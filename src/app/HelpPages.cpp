/*
 * Builds the resource URL of a help page in a language, and falls back from a missing translated
 * page to the English page of the same name. Only the path is changed in that fallback, so the
 * anchor stays.
 */
#include "app/HelpPages.h"

#include <QFile>

namespace
{
const QString kEnglish = QStringLiteral("eng");
const QString kHelpFolder = QStringLiteral("/help/");

// True only for a qrc URL whose path exists among the resources; QFile names a resource by ":"
// followed by that path.
bool pageExists(const QUrl& url)
{
    return url.scheme() == QLatin1String("qrc") && QFile::exists(QLatin1Char(':') + url.path());
}
} // namespace

QUrl helpPageUrl(const QString& page, const QString& language)
{
    const QString folder = language == kEnglish ? kHelpFolder : kHelpFolder + language + QLatin1Char('/');
    return QUrl(QStringLiteral("qrc:%1%2.html").arg(folder, page));
}

QUrl existingHelpPage(const QUrl& url)
{
    if (pageExists(url) || url.scheme() != QLatin1String("qrc") || !url.path().startsWith(kHelpFolder))
        return url;
    // Only a page inside one language's folder has an English counterpart to fall back to.
    const QStringList parts = url.path().mid(kHelpFolder.size()).split(QLatin1Char('/'));
    // Example: "/help/fra/1012.html" splits into "fra" and "1012.html" and falls back to
    // "/help/1012.html". A missing English page such as "/help/1012.html" splits into one part and
    // comes back unchanged.
    if (parts.size() != 2)
        return url;
    QUrl english = url;
    english.setPath(kHelpFolder + parts.last());
    return english;
}

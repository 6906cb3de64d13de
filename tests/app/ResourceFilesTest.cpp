// The pictures and help pages built into the program: every image draws something at the sizes
// the windows ask for, and every page that the help links to is really there.
#include "app/HelpContext.h"
#include "app/HelpPages.h"
#include "app/UiLanguage.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QUrl>

#include <gtest/gtest.h>

#include <vector>

namespace
{
// The walk goes through every subfolder and lists only files. The result is sorted so that
// failures are reported in a stable order.
QStringList resourceFiles(const QString& folder, const QString& pattern)
{
    QStringList files;
    QDirIterator it(folder, {pattern}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    files.sort();
    return files;
}

// Any pixel with a non-zero alpha counts, so only a fully transparent image fails. For an opaque
// format every pixel has full alpha, so any non-empty image passes.
bool hasVisiblePixel(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) > 0)
                return true;
        }
    }
    return false;
}

// The values of one attribute of one tag, e.g. every href of the page's links.
QStringList attributeValues(const QString& html, const char* tag, const char* attribute)
{
    // The tag must be followed by whitespace, and only double-quoted values are captured, so
    // single-quoted or unquoted attributes are not found. For example, <a class="x" href="3.html">
    // yields "3.html", whatever the letter case of the tag.
    const QRegularExpression expression(
        QStringLiteral("<%1\\s[^>]*%2=\"([^\"]*)\"").arg(QLatin1String(tag), QLatin1String(attribute)),
        QRegularExpression::CaseInsensitiveOption);
    QStringList values;
    for (const QRegularExpressionMatch& match : expression.globalMatch(html))
        values << match.captured(1);
    return values;
}

// A file that cannot be opened gives an empty string, so callers treat an empty result as a
// missing page.
QString readPage(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The resource file a link of a help page leads to; empty for a link out of the program.
QString resourcePathOf(const QString& page, const QString& link)
{
    // Pages are resource paths beginning with ':', so prefixing "qrc" makes a URL to resolve the
    // link against. A relative link "1012.html#f" from ":/help/eng/index.html" gives
    // ":/help/eng/1012.html", without the fragment. An absolute link with another scheme gives an
    // empty path.
    const QUrl target = QUrl(QStringLiteral("qrc") + page).resolved(QUrl(link));
    return target.scheme() == QLatin1String("qrc") ? QLatin1Char(':') + target.path() : QString();
}

TEST(ImageResourceTest, EveryImageDrawsAtSmallAndLargeSizes)
{
    // The windows load these by name, so a missing registration must show here.
    const struct
    {
        const char* folder;
        std::vector<const char*> names;
    } expected[] = {
        {"toolbar",
         {"new-printer", "new-pcfax", "edit", "save-all", "copy", "paste", "delete", "undo", "redo",
          "search"}},
        {"list",
         {"fax-entry", "fax-group", "email-entry", "email-group", "server", "pcfax-entry", "pcfax-group"}},
        {"tree",
         {"printer-book", "fax", "email", "server", "pcfax-book", "printer-book-offline", "fax-offline",
          "email-offline", "server-offline"}},
    };
    // Both passes use the same list: the first checks that each named image exists, and the second
    // checks that every image found renders.
    const QStringList images = resourceFiles(QStringLiteral(":/images"), QStringLiteral("*.svg"));
    for (const auto& folder : expected) {
        for (const char* name : folder.names) {
            const QString path =
                QStringLiteral(":/images/%1/%2.svg").arg(QLatin1String(folder.folder), QLatin1String(name));
            EXPECT_TRUE(images.contains(path)) << path.toStdString();
        }
    }

    for (const QString& path : images) {
        SCOPED_TRACE(path.toStdString());
        const QSvgRenderer renderer(path);
        EXPECT_TRUE(renderer.isValid());
        const QIcon icon(path);
        for (const int size : {16, 64}) {
            const QImage image = icon.pixmap(size, size).toImage();
            ASSERT_FALSE(image.isNull()) << size;
            // The icon keeps the picture's aspect ratio. For example, a 32x24 default size drawn
            // at 16 comes out 16x12.
            EXPECT_EQ(image.size(), renderer.defaultSize().scaled(size, size, Qt::KeepAspectRatio));
            EXPECT_TRUE(hasVisiblePixel(image)) << size;
        }
    }
}

// The folder of a language's pages, the name its pages declare in <html lang>, and their paths.
struct HelpLanguage
{
    QString code;
    QString folder;
    QString tag;
};

std::vector<HelpLanguage> helpLanguages()
{
    // A language code missing from this table gets an empty tag, which the help test then rejects.
    const QHash<QString, QString> tags{{QStringLiteral("eng"), QStringLiteral("en")},
                                       {QStringLiteral("sch"), QStringLiteral("zh-Hans")},
                                       {QStringLiteral("tch"), QStringLiteral("zh-Hant")},
                                       {QStringLiteral("kor"), QStringLiteral("ko")}};
    std::vector<HelpLanguage> languages;
    for (const QString& code : uiLanguageCodes()) {
        const QUrl index = helpPageUrl(QStringLiteral("index"), code);
        // The folder is the index page's path with its last segment cut off by section(0, -2),
        // plus the ':' prefix. For example, ".../sch/index.html" gives ":/help/sch".
        const QString folder = QLatin1Char(':') + index.path().section(QLatin1Char('/'), 0, -2);
        languages.push_back({code, folder, tags.value(code)});
    }
    return languages;
}

// The contents context maps to the index page, and every other context to its number.
QString pageName(int context)
{
    return context == kHelpContents ? QStringLiteral("index") : QString::number(context);
}

QStringList pagesOf(const HelpLanguage& language)
{
    QStringList names;
    for (const QFileInfo& page : QDir(language.folder).entryInfoList({QStringLiteral("*.html")}, QDir::Files))
        names << page.completeBaseName();
    names.sort();
    return names;
}

// The first language's list of pages is the reference that every other language must match.
TEST(HelpResourceTest, EveryContextHasItsPageInEveryLanguage)
{
    const std::vector<HelpLanguage> languages = helpLanguages();
    ASSERT_EQ(4u, languages.size());
    const QStringList englishPages = pagesOf(languages.front());
    for (const HelpLanguage& language : languages) {
        SCOPED_TRACE(language.code.toStdString());
        ASSERT_FALSE(language.tag.isEmpty());
        // Every topic page too, not only the contexts, so that no link falls back to English.
        EXPECT_EQ(englishPages, pagesOf(language));
        const QString index = readPage(language.folder + QStringLiteral("/index.html"));
        const QStringList listed = attributeValues(index, "a", "href");
        for (const HelpContext context : kHelpContexts) {
            const QString page =
                language.folder + QLatin1Char('/') + pageName(context) + QStringLiteral(".html");
            SCOPED_TRACE(page.toStdString());
            const QString html = readPage(page);
            ASSERT_FALSE(html.isEmpty());
            EXPECT_TRUE(html.contains(QStringLiteral("<html lang=\"%1\">").arg(language.tag)));
            EXPECT_TRUE(html.contains(QLatin1String("<meta charset=\"utf-8\">")));
            // Each context page except the contents must be linked from its language's index by
            // its bare file name.
            if (context != kHelpContents) {
                EXPECT_TRUE(listed.contains(pageName(context) + QStringLiteral(".html")));
            }
        }
    }
}

TEST(HelpResourceTest, EveryLinkAndPictureOfThePagesResolves)
{
    // An anchor counts as a target through either an id or a name attribute, in double quotes.
    const QRegularExpression anchorTarget(QStringLiteral("\\s(?:id|name)=\"([^\"]+)\""));
    const QStringList pages = resourceFiles(QStringLiteral(":/help"), QStringLiteral("*.html"));
    ASSERT_FALSE(pages.isEmpty());
    for (const QString& page : pages) {
        SCOPED_TRACE(page.toStdString());
        const QString html = readPage(page);
        ASSERT_FALSE(html.isEmpty());
        for (const QString& link : attributeValues(html, "a", "href")) {
            SCOPED_TRACE(link.toStdString());
            // The help is read without a network: every link stays among the pages.
            const QString target = resourcePathOf(page, link);
            // An empty target means the link leads out of the resources, which fails at once.
            ASSERT_FALSE(target.isEmpty());
            const QString targetHtml = readPage(target);
            EXPECT_FALSE(targetHtml.isEmpty());
            const QString anchor = QUrl(link).fragment();
            if (!anchor.isEmpty()) {
                QStringList anchors;
                for (const QRegularExpressionMatch& match : anchorTarget.globalMatch(targetHtml))
                    anchors << match.captured(1);
                EXPECT_TRUE(anchors.contains(anchor));
            }
        }
        // The help window shows pictures through the image readers, not the icon engine.
        for (const QString& source : attributeValues(html, "img", "src"))
            EXPECT_FALSE(QImage(resourcePathOf(page, source)).isNull()) << source.toStdString();
    }
}

// A page in an unknown language folder falls back to the page of the same name at the help root,
// and the fragment is kept. This happens even when that page does not exist. Paths outside the
// help folder and URLs of other schemes pass through unchanged.
TEST(HelpResourceTest, AMissingTranslationShowsTheEnglishPage)
{
    const struct
    {
        const char* url;
        const char* shown;
    } cases[] = {
        {"qrc:/help/kor/1012.html", "qrc:/help/kor/1012.html"},
        {"qrc:/help/xyz/1012.html#fields", "qrc:/help/1012.html#fields"},
        {"qrc:/help/xyz/nowhere.html", "qrc:/help/nowhere.html"},
        {"qrc:/help/1012.html", "qrc:/help/1012.html"},
        {"qrc:/images/xyz/a.svg", "qrc:/images/xyz/a.svg"},
        {"https://example.com/help/xyz/1.html", "https://example.com/help/xyz/1.html"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QUrl(QLatin1String(c.shown)), existingHelpPage(QUrl(QLatin1String(c.url)))) << c.url;
    // A non-English code puts the page in that language's folder, while the English code puts it
    // at the help root.
    EXPECT_EQ(QUrl(QStringLiteral("qrc:/help/sch/index.html")),
              helpPageUrl(QStringLiteral("index"), QStringLiteral("sch")));
    EXPECT_EQ(QUrl(QStringLiteral("qrc:/help/menus.html")),
              helpPageUrl(QStringLiteral("menus"), QStringLiteral("eng")));
}
} // namespace

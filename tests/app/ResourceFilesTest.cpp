// The pictures and help pages built into the program: every image draws something at the sizes
// the windows ask for, and every page that the help links to is really there.
#include <QDirIterator>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QUrl>

#include <gtest/gtest.h>

#include <vector>

namespace
{
QStringList resourceFiles(const QString& folder, const QString& pattern)
{
    QStringList files;
    QDirIterator it(folder, {pattern}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    files.sort();
    return files;
}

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
    const QRegularExpression expression(
        QStringLiteral("<%1\\s[^>]*%2=\"([^\"]*)\"").arg(QLatin1String(tag), QLatin1String(attribute)),
        QRegularExpression::CaseInsensitiveOption);
    QStringList values;
    for (const QRegularExpressionMatch& match : expression.globalMatch(html))
        values << match.captured(1);
    return values;
}

QString readPage(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The resource file a link of a help page leads to; empty for a link out of the program.
QString resourcePathOf(const QString& page, const QString& link)
{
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
            EXPECT_EQ(image.size(), renderer.defaultSize().scaled(size, size, Qt::KeepAspectRatio));
            EXPECT_TRUE(hasVisiblePixel(image)) << size;
        }
    }
}

TEST(HelpResourceTest, EveryLinkAndPictureOfThePagesResolves)
{
    const QString index = QStringLiteral(":/help/index.html");
    const QStringList contents = attributeValues(readPage(index), "a", "href");
    ASSERT_FALSE(contents.isEmpty());
    for (const QString& link : contents)
        EXPECT_TRUE(QFile::exists(resourcePathOf(index, link))) << link.toStdString();

    for (const QString& page : resourceFiles(QStringLiteral(":/help"), QStringLiteral("*.html"))) {
        SCOPED_TRACE(page.toStdString());
        const QString html = readPage(page);
        ASSERT_FALSE(html.isEmpty());
        for (const QString& link : attributeValues(html, "a", "href")) {
            const QString target = resourcePathOf(page, link);
            if (!target.isEmpty()) {
                EXPECT_TRUE(QFile::exists(target)) << link.toStdString();
            }
        }
        // The help window shows pictures through the image readers, not the icon engine.
        for (const QString& source : attributeValues(html, "img", "src"))
            EXPECT_FALSE(QImage(resourcePathOf(page, source)).isNull()) << source.toStdString();
    }
}
} // namespace

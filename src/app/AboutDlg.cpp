#include "app/AboutDlg.h"

#include "app/DialogButtons.h"
#include "app/Version.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSvgRenderer>
#include <QVBoxLayout>

#include <utility>

namespace
{
constexpr int kVersionPointSize = 9;
constexpr int kProductPointSize = 14;
constexpr int kLegalPointSize = 8;

// The program's picture at its own size, drawn from the vector image so that it stays sharp at
// every scale. It is dark, so the texts laid on it are white.
class AboutPicture : public QWidget
{
public:
    explicit AboutPicture(QWidget* parent = nullptr)
        : QWidget(parent), m_renderer(QStringLiteral(":/images/about.svg"), this)
    {
        setObjectName(QStringLiteral("aboutPicture"));
        setFixedSize(m_renderer.defaultSize());
        QPalette onPicture = palette();
        onPicture.setColor(QPalette::WindowText, Qt::white);
        onPicture.setColor(QPalette::Text, Qt::white);
        setPalette(onPicture);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        m_renderer.render(&painter, QRectF(rect()));
    }

private:
    QSvgRenderer m_renderer;
};

QLabel* newPictureText(const QString& text, const char* objectName, int pointSize, QWidget* picture)
{
    auto* label = new QLabel(text, picture);
    label->setObjectName(QLatin1String(objectName));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    QFont font = label->font();
    font.setPointSize(pointSize);
    label->setFont(font);
    return label;
}
} // namespace

QString aboutVersionLine(const QString& productVersion)
{
    QString title = loadString(IDS_DOCUMENT_TITLE);
    title.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    QString versionText;
    if (!productVersion.isEmpty())
        versionText = formatResource(loadString(IDS_VERSION_FORMAT), {productVersion})
                          .replace(QLatin1Char(','), QLatin1Char('.'));
    return title + QLatin1Char(' ') + versionText;
}

CAboutDlg::CAboutDlg(const QString& webSiteAddress, QWidget* parent)
    : QDialog(parent), m_webSite(QUrl::fromUserInput(webSiteAddress)), m_openUrl(&QDesktopServices::openUrl)
{
    setObjectName(QStringLiteral("aboutDialog"));
    setWindowTitle(loadString(IDS_ABOUT_TITLE));
    setWindowIcon(QIcon(QStringLiteral(":/images/program.svg")));

    auto* picture = new AboutPicture;
    auto* texts = new QVBoxLayout(picture);
    texts->setContentsMargins(24, 22, 24, 18);
    texts->addWidget(newPictureText(loadString(IDS_PRODUCT_NAME), "productName", kProductPointSize, picture));
    texts->addStretch();
    QLabel* version =
        newPictureText(aboutVersionLine(programVersion()), "versionLine", kVersionPointSize, picture);
    QFont versionFont = version->font();
    versionFont.setWeight(QFont::Bold);
    version->setFont(versionFont);
    texts->addWidget(version);
    // Smaller than the version line, so that the legal line stays one line in every language.
    texts->addWidget(newPictureText(loadString(IDS_ABOUT_LEGAL), "legalLine", kLegalPointSize, picture));

    QPushButton* webSite = newButton(IDS_WEB_SITE_BUTTON, "webSiteButton");
    QPushButton* ok = newButton(IDS_OK, "okButton");
    ok->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(12, 10, 12, 12);
    buttons->setSpacing(8);
    buttons->addStretch();
    buttons->addWidget(webSite);
    buttons->addWidget(ok);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The dialog is exactly as wide as its picture, with the buttons in a strip below it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(picture);
    layout->addLayout(buttons);

    connect(webSite, &QPushButton::clicked, this, &CAboutDlg::openWebSite);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    ok->setFocus();
}

void CAboutDlg::setUrlOpener(UrlOpener opener)
{
    m_openUrl = std::move(opener);
}

void CAboutDlg::openWebSite()
{
    // A site that cannot be opened is not worth a message: the user can still reach it by hand.
    m_openUrl(m_webSite);
}

#include "views/AbeDetailView.h"

#include "app/NoCaretEdit.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"

#include <QFontDatabase>
#include <QFrame>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QtMath>

#include <utility>

namespace
{
constexpr int kMargin = 10;
constexpr int kColumnGap = 5;
constexpr int kRowGap = 5;
// Left and right margins and the gap between label and value.
constexpr int kHorizontalSpacing = 2 * kMargin + kColumnGap;
constexpr int kLabelPercent = 30;
// The first two rows (ID and name, or name and update time) stand out; a line sets them apart.
constexpr int kBoldStrings = 4;
constexpr int kSeparatorBeforeString = 4;
constexpr int kFirstBoxId = 1001;

// The height at which the box shows every line of its text wrapped to width: the text laid out
// as the box lays out its blocks (same font, wrap mode and margins, leading included).
int fittedHeight(const CNoCaretEdit& box, int width)
{
    const QTextDocument* document = box.document();
    const qreal margin = document->documentMargin();
    const int frame = box.frameWidth();
    const qreal lineWidth = width - 2 * frame - 2 * margin;
    qreal height = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        QTextLayout layout(block.text(), document->defaultFont());
        layout.setTextOption(document->defaultTextOption());
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLeadingIncluded(true);
            line.setLineWidth(qMax<qreal>(lineWidth, 1));
            height += line.height();
        }
        layout.endLayout();
    }
    // The box counts its last line as cut off unless one pixel more than the text and its two
    // margins is shown, and would then let the wheel scroll that line away.
    return qCeil(height + 2 * margin) + 1 + 2 * frame;
}

// A label line without the separator that ends it ("Name : " reads as "Name").
QString labelName(const QString& label)
{
    QString name = label.trimmed();
    if (name.endsWith(u':'))
        name.chop(1);
    return name.trimmed();
}

CNoCaretEdit* createBox(QWidget* sheet, int index)
{
    auto* box = new CNoCaretEdit(sheet);
    box->setObjectName(QStringLiteral("detailBox%1").arg(kFirstBoxId + index));
    box->setFrameShape(QFrame::NoFrame);
    // Each box is as tall as its text; the sheet scrolls, never a box.
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    return box;
}
} // namespace

CAbeDetailView::CAbeDetailView(QWidget* parent) : QScrollArea(parent), m_sheet(new QWidget)
{
    setObjectName(QStringLiteral("detailView"));
    setAccessibleName(loadString(IDS_ACCESSIBLE_DETAILS));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Plain text on the background of text fields, which follows a dark palette as well.
    viewport()->setBackgroundRole(QPalette::Base);
    m_sheet->setBackgroundRole(QPalette::Base);
    m_sheet->setForegroundRole(QPalette::Text);
    setWidget(m_sheet);
    requestRelayout(true, false);
}

void CAbeDetailView::ShowRecord(quint32 shownKind, const QStringList& lines)
{
    m_shownKind = shownKind;
    m_lines = lines;
    requestRelayout(true, false);
}

void CAbeDetailView::ClearDetails()
{
    ShowRecord(0, {});
}

void CAbeDetailView::requestRelayout(bool rebuildControls, bool recreateFonts)
{
    m_pendingRebuild = m_pendingRebuild || rebuildControls;
    m_pendingFontRecreation = m_pendingFontRecreation || recreateFonts;
    if (m_relayoutPending)
        return;
    m_relayoutPending = true;
    QMetaObject::invokeMethod(this, &CAbeDetailView::relayout, Qt::QueuedConnection);
}

QList<CNoCaretEdit*> CAbeDetailView::shownBoxes() const
{
    return m_boxes.mid(0, m_lines.size());
}

void CAbeDetailView::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    requestRelayout(false, false);
}

void CAbeDetailView::relayout()
{
    const bool rebuild = std::exchange(m_pendingRebuild, false);
    const bool recreateFonts = std::exchange(m_pendingFontRecreation, false);
    m_relayoutPending = false;
    createFonts(recreateFonts);
    if (rebuild) {
        rebuildControls();
        describeRecord();
    }
    layoutSheet();
    emit laidOut();
}

void CAbeDetailView::createFonts(bool recreate)
{
    if (recreate) {
        m_normalFont.reset();
        m_boldFont.reset();
    }
    const QFont captionFont = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    if (!m_normalFont) {
        m_normalFont = captionFont;
        m_normalFont->setWeight(QFont::Normal);
    }
    if (!m_boldFont) {
        m_boldFont = captionFont;
        m_boldFont->setWeight(QFont::Bold);
    }
}

void CAbeDetailView::rebuildControls()
{
    while (m_boxes.size() < m_lines.size()) {
        m_boxes.append(createBox(m_sheet, m_boxes.size()));
        m_boxTexts.append(QString());
    }
    for (int index = 0; index < m_boxes.size(); ++index) {
        CNoCaretEdit* box = m_boxes.at(index);
        box->setFont(index < kBoldStrings ? *m_boldFont : *m_normalFont);
        // A label is read with its value; on its own it is no stop for the keyboard.
        if (index % 2 == 0) {
            box->setFocusPolicy(Qt::NoFocus);
            box->setAccessibleName(index < m_lines.size() ? labelName(m_lines.at(index)) : QString());
        }
        box->setVisible(index < m_lines.size());
    }
    if (!m_lines.isEmpty() && !m_separator) {
        m_separator = new QFrame(m_sheet);
        m_separator->setObjectName(QStringLiteral("detailSeparator"));
        m_separator->setFrameShape(QFrame::HLine);
        m_separator->setFrameShadow(QFrame::Plain);
        m_separator->setForegroundRole(QPalette::Mid);
    }
    // Without a third row the line would separate nothing, and would stay where an earlier
    // record left it.
    if (m_separator)
        m_separator->setVisible(m_lines.size() > kSeparatorBeforeString);
}

void CAbeDetailView::layoutSheet()
{
    const int width = viewport()->width();
    const int labelWidth = qMax(0, (width - kHorizontalSpacing) * kLabelPercent / 100);
    const int valueWidth = qMax(0, width - labelWidth - kHorizontalSpacing);
    int y = kMargin;
    for (int label = 0; label < m_lines.size(); label += 2) {
        if (label == kSeparatorBeforeString) {
            m_separator->setGeometry(kMargin, y, qMax(0, width - 2 * kMargin), 1);
            y += 1 + kMargin;
        }
        const int labelHeight = placeBox(label, kMargin, y, labelWidth);
        int rowHeight = labelHeight;
        if (label + 1 < m_lines.size()) {
            m_boxes.at(label + 1)->setAccessibleName(labelName(m_lines.at(label)));
            const int valueHeight = placeBox(label + 1, kMargin + labelWidth + kColumnGap, y, valueWidth);
            if (valueHeight > labelHeight)
                m_boxes.at(label)->resize(labelWidth, valueHeight);
            rowHeight = qMax(labelHeight, valueHeight);
        }
        y += rowHeight + kRowGap;
    }
    m_sheet->resize(width, y);
}

void CAbeDetailView::describeRecord()
{
    // The pane reads as the record's "label: value" lines when it gets the focus.
    QStringList pairs;
    for (int label = 0; label + 1 < m_lines.size(); label += 2)
        pairs.append(m_lines.at(label) + m_lines.at(label + 1));
    setAccessibleDescription(pairs.join(u'\n'));
}

int CAbeDetailView::placeBox(int index, int x, int y, int width)
{
    CNoCaretEdit* box = m_boxes.at(index);
    const QString& text = m_lines.at(index);
    if (m_boxTexts.at(index) != text) {
        box->setPlainText(text);
        m_boxTexts[index] = text;
    }
    const int height = fittedHeight(*box, width);
    box->setGeometry(x, y, width, height);
    return height;
}

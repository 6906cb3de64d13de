#pragma once

#include <QFont>
#include <QList>
#include <QScrollArea>
#include <QStringList>

#include <optional>

class CNoCaretEdit;
class QFrame;

// The pane under the entry list: the selected record as a sheet of read-only text, labels on the
// left and values on the right, each box as tall as its wrapped text; the sheet scrolls
// vertically when the record is longer than the pane.
class CAbeDetailView : public QScrollArea
{
    Q_OBJECT

public:
    explicit CAbeDetailView(QWidget* parent = nullptr);

    // Shows lines (label and value strings in pairs) of a record of the kind (the row key's kind
    // bits).
    void ShowRecord(quint32 shownKind, const QStringList& lines);
    // Shows nothing: kind 0, no lines.
    void ClearDetails();
    // Lays the sheet out once control returns to the event loop. Requests made until then are
    // merged into that one layout, their flags combined.
    void requestRelayout(bool rebuildControls, bool recreateFonts);

    quint32 shownKind() const { return m_shownKind; }
    bool isRelayoutPending() const { return m_relayoutPending; }
    // The boxes showing the current lines, in their order.
    QList<CNoCaretEdit*> shownBoxes() const;
    // The line between the first two rows and the rest; null until a record was shown.
    const QFrame* separatorLine() const { return m_separator; }

signals:
    // A layout has been done.
    void laidOut();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void relayout();
    void createFonts(bool recreate);
    void rebuildControls();
    void layoutSheet();
    void describeRecord();
    // Places the box at the position and width with its text, and returns its fitted height.
    int placeBox(int index, int x, int y, int width);

    QWidget* m_sheet;
    QList<CNoCaretEdit*> m_boxes;
    // The text each box holds, so that a relayout leaves the user's selection alone.
    QStringList m_boxTexts;
    QFrame* m_separator = nullptr;
    std::optional<QFont> m_normalFont;
    std::optional<QFont> m_boldFont;
    quint32 m_shownKind = 0;
    QStringList m_lines;
    bool m_relayoutPending = false;
    bool m_pendingRebuild = false;
    bool m_pendingFontRecreation = false;
};

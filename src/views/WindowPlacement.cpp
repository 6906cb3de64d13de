/*
 * Converts the main window's placement and pane sizes to and from stored byte records, and decides
 * where a restored window goes. toBytes and fromBytes lay out eleven 32-bit fields at four-byte
 * steps. placeSavedWindow chooses between the saved rectangle and a centred one, and
 * fitWindowToWorkArea then pulls the result wholly onto the work area.
 */
#include "views/WindowPlacement.h"

#include <QtEndian>

#include <array>

namespace
{
constexpr int kPaneSizeBytes = 8;
// A window shrunk to the work area leaves this share of it for its frame, as a new window does.
constexpr double kShrunkShare = 0.9;

void put(QByteArray& bytes, int at, qint32 value)
{
    qToLittleEndian(value, bytes.data() + at);
}

qint32 get(const QByteArray& bytes, int at)
{
    return qFromLittleEndian<qint32>(bytes.constData() + at);
}
} // namespace

QByteArray WindowPlacement::toBytes() const
{
    QByteArray bytes(kSize, '\0');
    // The first field is the record's own size. Right and bottom are one past the last column and
    // row, so a rectangle at (100, 50) of 800 by 600 is stored as 100, 50, 900, 650.
    const std::array<qint32, 11> fields{kSize,
                                        flags,
                                        showCommand,
                                        minimizedPosition.x(),
                                        minimizedPosition.y(),
                                        maximizedPosition.x(),
                                        maximizedPosition.y(),
                                        normalRect.left(),
                                        normalRect.top(),
                                        normalRect.left() + normalRect.width(),
                                        normalRect.top() + normalRect.height()};
    for (size_t i = 0; i < fields.size(); ++i)
        put(bytes, static_cast<int>(i * 4), fields[i]);
    return bytes;
}

std::optional<WindowPlacement> WindowPlacement::fromBytes(const QByteArray& bytes)
{
    if (bytes.size() != kSize)
        return std::nullopt;
    WindowPlacement placement;
    placement.flags = get(bytes, 4);
    placement.showCommand = get(bytes, 8);
    placement.minimizedPosition = QPoint(get(bytes, 12), get(bytes, 16));
    placement.maximizedPosition = QPoint(get(bytes, 20), get(bytes, 24));
    const qint32 left = get(bytes, 28);
    const qint32 top = get(bytes, 32);
    // Kept as stored, even when right or bottom lies before left or top: the placement rules
    // decide what such a rectangle means.
    placement.normalRect = QRect(QPoint(left, top), QPoint(get(bytes, 36) - 1, get(bytes, 40) - 1));
    return placement;
}

QByteArray paneSizeToBytes(QSize size)
{
    QByteArray bytes(kPaneSizeBytes, '\0');
    put(bytes, 0, size.width());
    put(bytes, 4, size.height());
    return bytes;
}

std::optional<QSize> paneSizeFromBytes(const QByteArray& bytes)
{
    if (bytes.size() < kPaneSizeBytes)
        return std::nullopt;
    return QSize(get(bytes, 0), get(bytes, 4));
}

QRect placeSavedWindow(const QRect& saved, const QRect& workArea, const QRect& centred)
{
    const int right = saved.left() + saved.width();
    const int bottom = saved.top() + saved.height();
    // right and bottom are exclusive, as in the record, so a negative width or height puts right
    // before left or bottom before top.
    if (right < saved.left() || bottom < saved.top())
        return centred;
    // Shared edges count as touching. With workArea (0, 0, 1920 by 1040), saved (-800, 100, 800 by
    // 600) has right 0 and is kept as it is, while (-900, 100, 800 by 600) has right -100 and
    // moves to centred's corner with its own size.
    const bool touches = right >= workArea.left() && saved.left() <= workArea.left() + workArea.width()
                         && bottom >= workArea.top() && saved.top() <= workArea.top() + workArea.height();
    if (touches)
        return saved;
    return QRect(centred.topLeft(), saved.size());
}

QRect fitWindowToWorkArea(const QRect& window, const QRect& workArea)
{
    const bool fits = window.width() <= workArea.width() && window.height() <= workArea.height();
    // A window too large in either direction is bounded in both directions to 90% of the work
    // area: at (100, 0), 1920 by 1100 on a 1920 by 1040 area becomes 1728 by 936.
    QRect fitted(window.topLeft(),
                 fits ? window.size() : window.size().boundedTo(workArea.size() * kShrunkShare));
    // After the shrinking step the rectangle always fits, so these moves only slide it in: right
    // and bottom first, then left and top.
    if (fitted.right() > workArea.right())
        fitted.moveRight(workArea.right());
    if (fitted.bottom() > workArea.bottom())
        fitted.moveBottom(workArea.bottom());
    if (fitted.left() < workArea.left())
        fitted.moveLeft(workArea.left());
    if (fitted.top() < workArea.top())
        fitted.moveTop(workArea.top());
    return fitted;
}

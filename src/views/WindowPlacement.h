#pragma once

#include <QByteArray>
#include <QRect>
#include <QSize>

#include <optional>

// The main window's stored placement: the 44-byte record of the stored "WindowPosition" value,
// every field a little-endian 32-bit number.
struct WindowPlacement
{
    static constexpr int kSize = 44;
    static constexpr qint32 kShowNormal = 1;
    static constexpr qint32 kShowMinimized = 2;
    static constexpr qint32 kShowMaximized = 3;

    qint32 flags = 0;
    qint32 showCommand = kShowNormal;
    QPoint minimizedPosition{-1, -1};
    QPoint maximizedPosition{-1, -1};
    // The window's rectangle when neither minimised nor maximised. The record keeps right and
    // bottom as the first column and row outside it.
    QRect normalRect;

    QByteArray toBytes() const;
    // A value of any other size than kSize is no placement.
    static std::optional<WindowPlacement> fromBytes(const QByteArray& bytes);
};

// A pane's stored size: width, then height, signed 32-bit little-endian. Only the first 8
// bytes of a longer value count; a shorter one is no size.
QByteArray paneSizeToBytes(QSize size);
std::optional<QSize> paneSizeFromBytes(const QByteArray& bytes);

// Where the window goes for a saved normal rectangle on a desktop whose work area is workArea;
// centred is the window's present rectangle centred in the work area. A well-formed rectangle
// that touches the work area is used as it is; one that lies wholly outside keeps its size at
// the centred position; one with its right or bottom edge before its left or top gives centred.
QRect placeSavedWindow(const QRect& saved, const QRect& workArea, const QRect& centred);

// The window's rectangle moved, and shrunk where it is larger than the work area, so that all of
// it lies in the work area: a size stored at another scale or on a larger screen would otherwise
// leave the window's edges and its status bar out of reach. A rectangle that fits keeps its size.
QRect fitWindowToWorkArea(const QRect& window, const QRect& workArea);

/*
 * Checks WindowPlacement's byte record, the pane-size reader and fitWindowToWorkArea. The first
 * test builds the expected record with littleEndianFields and compares both the write and the read
 * back. The second feeds values of the wrong length. The third runs a table of window rectangles
 * against one work area.
 */
#include "views/WindowPlacement.h"

#include <QtEndian>

#include <gtest/gtest.h>

namespace
{
// Packs each value as four little-endian bytes, in the order given, so three fields give a 12-byte
// array.
QByteArray littleEndianFields(std::initializer_list<qint32> fields)
{
    QByteArray bytes;
    for (const qint32 field : fields) {
        char buffer[4];
        qToLittleEndian(field, buffer);
        bytes.append(buffer, 4);
    }
    return bytes;
}

TEST(WindowPlacement, StoresTheRecordFieldByField)
{
    WindowPlacement placement;
    placement.showCommand = WindowPlacement::kShowMaximized;
    placement.normalRect = QRect(10, 20, 300, 200);
    // Eleven fields of four bytes make 44 bytes, the value in the first field. The rect is stored
    // as left, top, right, bottom, with right as x plus width: 10+300=310 and 20+200=220.
    const QByteArray expected = littleEndianFields({44, 0, 3, -1, -1, -1, -1, 10, 20, 310, 220});
    EXPECT_EQ(expected, placement.toBytes());

    const std::optional<WindowPlacement> read = WindowPlacement::fromBytes(expected);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(placement.normalRect, read->normalRect);
    EXPECT_EQ(3, read->showCommand);
}

TEST(WindowPlacement, RefusesValuesOfTheWrongSize)
{
    const QByteArray record = WindowPlacement().toBytes();
    // A record one byte short and one byte long are both refused, and seven bytes are too few for
    // a pane size.
    EXPECT_FALSE(WindowPlacement::fromBytes(record.left(43)).has_value());
    EXPECT_FALSE(WindowPlacement::fromBytes(record + '\0').has_value());
    EXPECT_FALSE(paneSizeFromBytes(QByteArray(7, '\1')).has_value());
    // Only the first 8 bytes of a pane size count.
    EXPECT_EQ(QSize(250, -3), paneSizeFromBytes(littleEndianFields({250, -3, 99})));
}
TEST(WindowPlacement, FitsAWindowIntoTheWorkArea)
{
    // The area spans y from 30 to 1000. The expected results show a side larger than the area
    // becoming nine tenths of it (1440 of 1600, 873 of 970) before the window is moved in. For
    // example, 500+1440 passes 1600, so x becomes 160.
    const QRect area(0, 30, 1600, 970);
    const struct
    {
        const char* name;
        QRect window;
        QRect fitted;
    } cases[] = {
        {"inside", QRect(100, 100, 800, 600), QRect(100, 100, 800, 600)},
        {"over the right and bottom edges", QRect(1200, 700, 800, 600), QRect(800, 400, 800, 600)},
        {"over the top edge", QRect(100, 0, 800, 600), QRect(100, 30, 800, 600)},
        {"as large as the area", area, area},
        // Stored at twice the scale.
        {"larger than the area", QRect(0, 30, 1920, 1280), QRect(0, 30, 1440, 873)},
        {"wider than the area", QRect(500, 100, 1700, 500), QRect(160, 100, 1440, 500)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.fitted, fitWindowToWorkArea(c.window, area));
    }
}
} // namespace

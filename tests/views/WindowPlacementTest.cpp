#include "views/WindowPlacement.h"

#include <QtEndian>

#include <gtest/gtest.h>

namespace
{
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
    EXPECT_FALSE(WindowPlacement::fromBytes(record.left(43)).has_value());
    EXPECT_FALSE(WindowPlacement::fromBytes(record + '\0').has_value());
    EXPECT_FALSE(paneSizeFromBytes(QByteArray(7, '\1')).has_value());
    // Only the first 8 bytes of a pane size count.
    EXPECT_EQ(QSize(250, -3), paneSizeFromBytes(littleEndianFields({250, -3, 99})));
}
} // namespace

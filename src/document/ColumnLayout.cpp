/*
 * Keeps the entry list's column layout: an ordered list of displayed keys plus a width for each of
 * the 16 keys, so a column hidden and shown again keeps its width. The layout starts from the
 * default list. It is then replaced by the header as the list shows it (captureHeader), by the
 * user's choice (setDisplayedKeys) or by the stored bytes (load), and save writes it in the form
 * load reads. Only keys below kColumnCount ever enter the list, so every width lookup stays inside
 * the array.
 */
#include "document/ColumnLayout.h"

#include "resources/StringIds.h"
#include "resources/StringTable.h"

#include <QtEndian>

#include <algorithm>
#include <iterator>

namespace
{
// Each stored record holds the key in bytes 0-1, leaves bytes 2-3 zero, and holds the width in
// bytes 4-7.
constexpr int kRecordSize = 8;
constexpr int kNarrowWidth = 25;
constexpr int kIdWidth = 70;
constexpr int kWideWidth = 150;
constexpr std::array<quint16, 6> kDefaultDisplayList{COL_TYPE, COL_REGISTER_GROUP,      COL_ID,
                                                     COL_NAME, COL_REGISTER_GROUP_INFO, COL_UPDATED_ON};

// Keys 0 and 1 get 25, ID gets 70 and every later key gets 150; for example COL_NAME (3) starts at
// 150.
constexpr int defaultWidth(quint16 key)
{
    return key <= COL_REGISTER_GROUP ? kNarrowWidth : key == COL_ID ? kIdWidth : kWideWidth;
}

bool isKey(quint16 key)
{
    return key < kColumnCount;
}

// Type and Register / Group are always shown, so the user never chooses them.
bool isChoosable(quint16 key)
{
    return key > COL_REGISTER_GROUP && isKey(key);
}

template <typename Keys> QList<quint16> choosableKeys(const Keys& displayList)
{
    QList<quint16> keys;
    std::copy_if(displayList.begin(), displayList.end(), std::back_inserter(keys), isChoosable);
    return keys;
}
} // namespace

ColumnLayout::ColumnLayout() : m_displayList(kDefaultDisplayList.begin(), kDefaultDisplayList.end())
{
    for (quint16 key = 0; key < kColumnCount; ++key)
        m_widths[key] = defaultWidth(key);
}

int ColumnLayout::width(quint16 key) const
{
    return isKey(key) ? m_widths[key] : 0;
}

QString ColumnLayout::title(quint16 key) const
{
    // Titles are read at IDS_COLUMN_TYPE plus the key, so the title strings must follow one
    // another in key order: COL_NAME reads IDS_COLUMN_TYPE + 3.
    return isKey(key) ? loadString(StringId(IDS_COLUMN_TYPE + key)) : QString();
}

void ColumnLayout::captureHeader(const QList<HeaderColumn>& header)
{
    // Unlike setDisplayedKeys and load, this keeps the header's order as shown, Type and Register
    // / Group included wherever they stand. Unknown or repeated keys are dropped, and a repeated
    // key keeps its first width.
    m_displayList.clear();
    for (const HeaderColumn& column : header) {
        if (!isKey(column.key) || m_displayList.contains(column.key))
            continue;
        m_displayList.append(column.key);
        m_widths[column.key] = column.width;
    }
}

void ColumnLayout::setDisplayedKeys(const QList<quint16>& keys)
{
    m_displayList = {COL_TYPE, COL_REGISTER_GROUP};
    for (const quint16 key : keys) {
        if (isChoosable(key) && !m_displayList.contains(key))
            m_displayList.append(key);
    }
}

ColumnChoice ColumnLayout::choice() const
{
    ColumnChoice choice;
    // Every key from ID to Note (14 in all) is offered in key order, whether shown or not.
    for (quint16 key = 0; key < kColumnCount; ++key) {
        if (isChoosable(key))
            choice.columns.append({key, title(key)});
    }
    choice.displayed = choosableKeys(m_displayList);
    choice.defaults = choosableKeys(kDefaultDisplayList);
    return choice;
}

bool ColumnLayout::load(const QByteArray& columnData)
{
    if (columnData.isEmpty())
        return false;
    // Integer division drops a trailing partial record: 20 bytes give 2 records. A value of 1 to 7
    // bytes gives none, so only Type and Register / Group remain, each at 25, and the load still
    // succeeds.
    const qsizetype records = columnData.size() / kRecordSize;
    const auto keyAt = [&](qsizetype record) {
        return qFromLittleEndian<quint16>(columnData.constData() + record * kRecordSize);
    };
    const auto widthAt = [&](qsizetype record) {
        return qFromLittleEndian<qint32>(columnData.constData() + record * kRecordSize + 4);
    };
    // Type and Register / Group come first whatever the stored order, at their first stored width.
    m_displayList = {COL_TYPE, COL_REGISTER_GROUP};
    for (const quint16 fixed : {COL_TYPE, COL_REGISTER_GROUP}) {
        m_widths[fixed] = kNarrowWidth;
        for (qsizetype record = 0; record < records; ++record) {
            if (keyAt(record) == fixed) {
                m_widths[fixed] = widthAt(record);
                break;
            }
        }
    }
    for (qsizetype record = 0; record < records; ++record) {
        const quint16 key = keyAt(record);
        // Type and Register / Group are in place already. A key stored twice would show its
        // column twice; its first record wins, as for those two.
        if (!isChoosable(key) || m_displayList.contains(key))
            continue;
        m_displayList.append(key);
        m_widths[key] = widthAt(record);
    }
    // Any successful load, even one of no complete records, marks the widths as the user's.
    m_widthsChosen = true;
    return true;
}

QByteArray ColumnLayout::save() const
{
    // Zero-filled, so the two reserved bytes of each record stay zero.
    QByteArray data(m_displayList.size() * kRecordSize, '\0');
    for (qsizetype i = 0; i < m_displayList.size(); ++i) {
        const quint16 key = m_displayList.at(i);
        qToLittleEndian(key, data.data() + i * kRecordSize);
        qToLittleEndian<qint32>(m_widths[key], data.data() + i * kRecordSize + 4);
    }
    return data;
}

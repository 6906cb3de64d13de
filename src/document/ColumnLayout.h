#pragma once

#include "app/ColumnChoice.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>

// The columns of the entry list, by the key every layer uses for them.
enum ColumnKey : quint16 {
    COL_TYPE = 0,
    COL_REGISTER_GROUP = 1,
    COL_ID = 2,
    COL_NAME = 3,
    COL_REGISTER_GROUP_INFO = 4,
    COL_UPDATED_ON = 5,
    COL_PHONE_NUMBER = 6,
    COL_EMAIL_ADDRESS = 7,
    COL_SERVER_TYPE = 8,
    COL_SERVER_NAME = 9,
    COL_SHARE_NAME = 10,
    COL_PATH = 11,
    COL_LOGIN_NAME = 12,
    COL_PORT_NUMBER = 13,
    COL_COMPANY = 14,
    COL_NOTE = 15,
};

constexpr int kColumnCount = 16;

// Which columns the entry list shows, in which order and how wide: the user's choice, kept by
// the document for the whole run and stored between runs. Type and Register / Group are always
// the first two columns.
class ColumnLayout
{
public:
    // The default choice: Type, Register / Group, ID, Name, Register / Group Information and
    // Updated On, at their default widths.
    ColumnLayout();

    const QList<quint16>& displayList() const { return m_displayList; }
    int width(quint16 key) const;
    // The column's title, "Type" ... "Note".
    QString title(quint16 key) const;
    bool isDisplayed(quint16 key) const { return m_displayList.contains(key); }

    // The header as shown, left to right: each column's key and width.
    struct HeaderColumn
    {
        quint16 key;
        int width;
    };
    void captureHeader(const QList<HeaderColumn>& header);

    // Shows Type and Register / Group, then keys (others than those two) in their order. Widths
    // stay as they are.
    void setDisplayedKeys(const QList<quint16>& keys);

    // What "Customize View" opens on: the columns besides Type and Register / Group with their
    // titles, the shown ones in display order, and the default choice.
    ColumnChoice choice() const;

    // The stored form: one 8-byte record (key, reserved, width; little-endian) per displayed
    // column. Loading fails, leaving the layout as it was, on an empty value. Type and Register /
    // Group come first whatever the stored order; records of unknown keys and repeated records of
    // a key are skipped, and a trailing part shorter than a record is ignored.
    bool load(const QByteArray& columnData);
    QByteArray save() const;
    // Whether the widths are the user's: stored before, or sized by the user in this run. Until
    // then a new user's list fits its columns to their contents.
    bool widthsChosen() const { return m_widthsChosen; }
    void setWidthsChosen() { m_widthsChosen = true; }

private:
    QList<quint16> m_displayList;
    std::array<int, kColumnCount> m_widths{};
    bool m_widthsChosen = false;
};

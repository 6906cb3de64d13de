/*
 * Lays out the stored rows as padded text, one line per row.
 */
#include "TextTable.h"

#include <algorithm>

QString TextTable::toText() const
{
    // Rows may differ in length; a column's width is added the first time some row reaches it.
    QList<qsizetype> widths;
    for (const QStringList& row : m_rows) {
        for (qsizetype column = 0; column < row.size(); ++column) {
            if (column >= widths.size())
                widths.append(0);
            widths[column] = std::max(widths.at(column), row.at(column).size());
        }
    }
    QString text;
    for (const QStringList& row : m_rows) {
        QString line;
        for (qsizetype column = 0; column < row.size(); ++column) {
            // Every cell except the row's last is padded to its column width plus two. With width
            // 3, "ab" becomes "ab" followed by three spaces.
            if (column + 1 < row.size())
                line += row.at(column).leftJustified(widths.at(column) + 2);
            else
                line += row.at(column);
        }
        // Trailing spaces are dropped; they remain when a row's last cell is empty or ends in a
        // space.
        while (line.endsWith(QLatin1Char(' ')))
            line.chop(1);
        text += line + QLatin1Char('\n');
    }
    return text;
}

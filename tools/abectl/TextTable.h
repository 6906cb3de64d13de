#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Rows of cells printed for people: every column as wide as its widest cell, two spaces apart,
// the last column unpadded.
class TextTable
{
public:
    void addRow(const QStringList& cells) { m_rows.append(cells); }
    bool isEmpty() const { return m_rows.isEmpty(); }
    QString toText() const;

private:
    QList<QStringList> m_rows;
};

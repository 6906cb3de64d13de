#pragma once

#include <QCollator>
#include <QString>

// Names compared as the user's language orders them, case respected, with full-width and
// half-width forms of a character counting as one: the order of the list and the detail pane.
class TextCollation
{
public:
    TextCollation();

    int compare(const QString& left, const QString& right) const;
    // A key whose byte order is compare's order, for sorting many texts.
    QCollatorSortKey sortKey(const QString& text) const;

private:
    QCollator m_collator;
};

// The text with full-width letters, digits and signs and the ideographic space turned into their
// ASCII forms, and half-width katakana into full-width: the collator cannot be told to ignore width.
QString foldCharacterWidths(const QString& text);

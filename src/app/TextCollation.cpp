#include "app/TextCollation.h"

namespace
{
bool hasWidthVariant(QChar c)
{
    // The halfwidth and fullwidth forms block, and the ideographic space.
    return (c.unicode() >= 0xFF01 && c.unicode() <= 0xFFEE) || c.unicode() == 0x3000;
}
} // namespace

TextCollation::TextCollation()
{
    m_collator.setCaseSensitivity(Qt::CaseSensitive);
}

int TextCollation::compare(const QString& left, const QString& right) const
{
    return m_collator.compare(foldCharacterWidths(left), foldCharacterWidths(right));
}

QCollatorSortKey TextCollation::sortKey(const QString& text) const
{
    return m_collator.sortKey(foldCharacterWidths(text));
}

QString foldCharacterWidths(const QString& text)
{
    qsizetype first = 0;
    while (first < text.size() && !hasWidthVariant(text.at(first)))
        ++first;
    if (first == text.size())
        return text;
    QString folded = text.left(first);
    folded.reserve(text.size());
    for (qsizetype i = first; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // The compatibility form of these characters is exactly their other width.
        folded += hasWidthVariant(c) ? QString(c).normalized(QString::NormalizationForm_KC) : QString(c);
    }
    return folded;
}

#include "exchange/CsvReport.h"

#include <QRegularExpression>
#include <QSaveFile>

namespace
{
// A field as RFC 4180 quotes it, so that a text holding a comma or a quote stays one field;
// plain counts stay bare so that spreadsheets take them as numbers.
QString quotedField(const QString& text)
{
    static const QRegularExpression count(QStringLiteral("^[0-9]+$"));
    if (count.match(text).hasMatch())
        return text;
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    // The texts come from files and devices of others: one that begins like a formula is kept
    // as text, so that a spreadsheet opening the report does not run it.
    static const QString formulaStarts = QStringLiteral("=+-@");
    if (!quoted.isEmpty() && formulaStarts.contains(quoted.front()))
        quoted.prepend(QLatin1Char('\''));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString csvLine(const QStringList& fields)
{
    QStringList quoted;
    for (const QString& field : fields)
        quoted.append(quotedField(field));
    return quoted.join(QLatin1Char(',')) + QLatin1String("\r\n");
}
} // namespace

bool writeCsvReport(const QString& path, const QStringList& titles, const QList<QStringList>& rows)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The byte order mark lets spreadsheets read names in any language correctly.
    QString text = QStringLiteral("\uFEFF") + csvLine(titles);
    for (const QStringList& row : rows)
        text += csvLine(row);
    file.write(text.toUtf8());
    return file.commit();
}

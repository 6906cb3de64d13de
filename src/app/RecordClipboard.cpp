/*
 * Puts records and the entries they were copied among onto the clipboard as two MIME formats of
 * one item, and reads them back. Only the records format decides whether records are present, so
 * the source may come back empty.
 */
#include "app/RecordClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace
{
const QString kRecordsType = QStringLiteral("application/x-abe-records");
const QString kSourceType = QStringLiteral("application/x-abe-records-source");
} // namespace

void putRecordsOnClipboard(const QByteArray& records, const QByteArray& source)
{
    auto* data = new QMimeData;
    data->setData(kRecordsType, records);
    data->setData(kSourceType, source);
    QGuiApplication::clipboard()->setMimeData(data); // the clipboard takes it
}

bool recordsOnClipboard(QByteArray& records, QByteArray& source)
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data || !data->hasFormat(kRecordsType))
        return false;
    records = data->data(kRecordsType);
    source = data->data(kSourceType);
    return true;
}

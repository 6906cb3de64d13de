#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Writes a table for spreadsheets: the titles, then the rows, every field quoted, as UTF-8 with a
// byte order mark, through a safe save (a failed write leaves an existing file whole). False when
// the file could not be written.
bool writeCsvReport(const QString& path, const QStringList& titles, const QList<QStringList>& rows);

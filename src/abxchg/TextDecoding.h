#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Text of files made by other programs. With a byte order mark: UTF-8, UTF-16LE or UTF-16BE.
// Without one: UTF-8 when the bytes are valid UTF-8, else the Windows ANSI code page (1252),
// which is what spreadsheets and address books on Windows write when no encoding is chosen.
QString decodeTextFile(QByteArrayView bytes);

// Bytes in a named character set (a vCard 2.1 CHARSET parameter). An empty or unknown name
// decodes as decodeTextFile does without a byte order mark.
QString decodeCharset(QByteArrayView bytes, const QByteArray& charset);

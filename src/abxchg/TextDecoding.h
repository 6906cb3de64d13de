#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdint>

// The encoding of a text file made by another program, as QStringDecoder names it. A byte order
// mark decides (UTF-8, UTF-16LE or UTF-16BE; fromByteOrderMark is then set); else UTF-8 when the
// bytes are valid UTF-8; else what ICU's charset detector finds with confidence (UTF-16 without a
// byte order mark, Shift_JIS, GBK, Big5, the Korean and the Windows code pages), so that a file
// in another language's code page reads right whatever the program's language; else the ANSI
// code page of the language (a Windows language id), which is what spreadsheets and address
// books on Windows write when no encoding is chosen.
QByteArray detectTextEncoding(QByteArrayView bytes, uint32_t languageId, bool& fromByteOrderMark);

// The text of the bytes in the named encoding, without the byte order mark of that encoding. A
// name no decoder knows reads as Windows-1252, so that a wrong choice garbles the text but never
// fails.
QString decodeText(QByteArrayView bytes, const QByteArray& encoding);

// Bytes in a named character set (a vCard 2.1 CHARSET parameter); an empty or unknown name reads
// the bytes in the file's encoding.
QString decodeCharset(QByteArrayView bytes, const QByteArray& charset, const QByteArray& fileEncoding);

#pragma once

#include "abxchg/abxchgif.h"

#include <QByteArray>
#include <QString>

#include <functional>

class QIODevice;

// Reading and writing whole files for the library, and the text arguments of its calls.

// A text argument of at most ABIF_TEXT_BUFFER_CHARS characters including its terminator. False
// for a null pointer or a text without terminator within the buffer.
bool textArgument(const AbifChar* text, QString& out);

// Copies the text with its terminator into a caller's buffer of ABIF_TEXT_BUFFER_CHARS; false,
// with the buffer untouched, when it does not fit.
bool copyToTextBuffer(const QString& text, AbifChar* buffer);

// The whole file: ABIF_OK; ABIF_E_READ when it cannot be opened or read; ABIF_E_CORRUPT when it
// is larger than maxSize (no file of ours is; reading it would only waste memory).
int32_t readWholeFile(const QString& path, qint64 maxSize, QByteArray& out);

// Replaces the file by what write puts on the device it is given, through a temporary file
// renamed into place (after it was flushed to the disk), so that a failed or interrupted write
// leaves the old file whole. write answers false when a write failed. ownerOnly creates the file
// readable by its owner only (mode 0600), also when an older file had wider rights. ABIF_OK or
// ABIF_E_WRITE.
int32_t saveFile(const QString& path, const std::function<bool(QIODevice&)>& write, bool ownerOnly);
// saveFile for content already in memory.
int32_t saveWholeFile(const QString& path, const QByteArray& content, bool ownerOnly);

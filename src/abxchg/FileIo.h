#pragma once

#include "abxchg/abxchgif.h"

#include <QByteArray>
#include <QString>

#include <functional>

class FileLock;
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
// readable by its owner only (mode 0600), also when an older file had wider rights, and replaces
// only one of the effective user's own files (isOwnFileOrMissing). ABIF_OK or ABIF_E_WRITE.
int32_t saveFile(const QString& path, const std::function<bool(QIODevice&)>& write, bool ownerOnly);
// saveFile for content already in memory.
int32_t saveWholeFile(const QString& path, const QByteArray& content, bool ownerOnly);

// The program's own files (its state, its data, its backups) are written only where nobody else
// could have planted a link or a file of theirs: where root runs with another user's HOME or XDG
// variables, that user's links would otherwise lead root's writes anywhere.

// An existing folder, not a link, owned by the effective user.
bool isOwnFolder(const QString& folder);
// Makes the folder with its parents where missing, the folder itself readable by its owner only,
// and answers isOwnFolder.
bool makeOwnFolder(const QString& folder);
// Nothing at the path, or a regular file (not a link) owned by the effective user with no other
// name (hard link).
bool isOwnFileOrMissing(const QString& path);
// Opens the file for appending without following a link, made owner-only where missing: only in
// a folder that isOwnFolder, and only a file that isOwnFileOrMissing. The descriptor, the caller's
// to close; -1 otherwise.
int openOwnFileForAppend(const QString& path);

// saveFile for a file whose writers take turns through a FileLock (lock, held, names the file).
// The temporary file has one fixed name beside the file, "<file>.saving": only the holder of the
// lock writes it, so a save killed before its rename leaves a copy the next save recognises and
// replaces, never one of the random names nobody would dare to remove. The file keeps its rights
// (a new one gets the user's default rights). ABIF_OK, or ABIF_E_WRITE, also when the lock is not
// held.
int32_t saveLockedFile(const FileLock& lock, const std::function<bool(QIODevice&)>& write);

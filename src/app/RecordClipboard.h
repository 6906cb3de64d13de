#pragma once

#include <QByteArray>

// Copied address book records on the system clipboard, under the program's own MIME types, so
// that they reach the program's other windows and its later runs: the records (a records
// container) and the entries they were copied among (another one).
void putRecordsOnClipboard(const QByteArray& records, const QByteArray& source);
// False when the clipboard holds no records of ours (text or an image copied since, say).
bool recordsOnClipboard(QByteArray& records, QByteArray& source);

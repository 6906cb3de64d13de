#pragma once

#include <QList>
#include <QtGlobal>

class CAdrData;

// Copies the records of list rows (kind code above the id) from books into target, which then
// holds them shaped as the books; a server goes without its sharing record. Rows whose record
// is gone are skipped.
void copyRowRecords(const CAdrData& books, const QList<quint32>& keys, CAdrData& target);

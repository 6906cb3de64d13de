#pragma once

#include "model/ListItemKey.h"

#include <QList>

class CAdrData;

// Copies the records of list rows from books into target, which then
// holds them shaped as the books; a server goes without its sharing record. Rows whose record
// is gone are skipped.
void copyRowRecords(const CAdrData& books, const QList<ListItemKey>& keys, CAdrData& target);

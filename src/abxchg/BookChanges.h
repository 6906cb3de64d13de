#pragma once

#include "abxchg/Container.h"
#include "abxchg/DataSet.h"

#include <QByteArray>
#include <QByteArrayView>

// The differences between two printer address books: what an update sends to the device, so
// that a change of one entry costs one record, not the whole book.
struct BookChanges
{
    // Added and changed records; subject and body only when changed.
    DataSet records;
    RemovedIds removed;
};

// What turns base into updated, for the printer kinds.
BookChanges computeChanges(const DataSet& base, const DataSet& updated);
bool isEmpty(const BookChanges& changes);

QByteArray encodeChanges(const BookChanges& changes);
// ABIF_OK, or ABIF_E_CORRUPT with changes untouched.
int32_t decodeChanges(QByteArrayView bytes, BookChanges& changes);

// book with the changes applied: a record replaces the one of its id or is added, removed ids
// go (an id the book does not hold is no error), subject and body are replaced when given.
// Records come out in ascending id order.
DataSet applyChanges(const DataSet& book, const BookChanges& changes);

/*
 * True only when all five printer maps (fax and mail entries and groups, and servers) are empty.
 */
#include "exchange/EmptyBook.h"

#include "model/AdrData.h"

bool holdsNoPrinterEntries(const CAdrData& books)
{
    return books.faxEntryMap().isEmpty() && books.faxGroupMap().isEmpty() && books.mailEntryMap().isEmpty()
           && books.mailGroupMap().isEmpty() && books.serverEntryMap().isEmpty();
}

/*
 * Copies the records named by list rows from books into target. copyRowRecords walks the keys in
 * order, and copyRow splits each key into kind and id and looks the record up in that kind's map.
 * A row whose record is missing adds nothing. A server is put with no sharing record, and a
 * sub-communication row copies nothing.
 */
#include "document/RowRecords.h"

#include "model/AdrData.h"

namespace
{
template <class Record> void copyRecord(const CAdrMap<Record>& from, quint16 id, CAdrData& to)
{
    // Lookup gives null for an id with no record, so a row that no longer has a record is skipped.
    if (const Record* record = from.Lookup(id))
        to.Put(record);
}

void copyRow(const CAdrData& books, ListItemKey key, CAdrData& target)
{
    const quint16 id = listItemId(key);
    switch (listItemKind(key)) {
    case BookKind::Fax:
        return copyRecord(books.faxEntryMap(), id, target);
    case BookKind::Mail:
        return copyRecord(books.mailEntryMap(), id, target);
    case BookKind::PcFax:
        return copyRecord(books.pcFaxEntryMap(), id, target);
    case BookKind::FaxGroup:
        return copyRecord(books.faxGroupMap(), id, target);
    case BookKind::MailGroup:
        return copyRecord(books.mailGroupMap(), id, target);
    case BookKind::PcFaxGroup:
        return copyRecord(books.pcFaxGroupMap(), id, target);
    case BookKind::Server:
        if (const CAdrMemberAioServer* server = books.serverEntryMap().Lookup(id))
            target.PutServer(server, nullptr);
        return;
    case BookKind::SubComm:
        return;
    }
}
} // namespace

void copyRowRecords(const CAdrData& books, const QList<ListItemKey>& keys, CAdrData& target)
{
    for (const ListItemKey key : keys)
        copyRow(books, key, target);
}

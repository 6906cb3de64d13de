/*
 * Restores login passwords into servers that were read without one, copying them from a reference
 * book.
 */
#include "Book.h"

void Book::keepPasswordsOf(const CAdrData& reference)
{
    for (const quint16 id : serversWithoutPassword) {
        CAdrMemberAioServer known;
        CAdrMemberAioServer server;
        CAdrShareData share;
        // A server missing from either book is skipped and keeps its empty password.
        if (reference.GetServer(id, &known, nullptr) != kAdrOk
            || data->GetServer(id, &server, &share) != kAdrOk)
            continue;
        server.setLoginPassword(known.getLoginPassword());
        // The server is put back with its share data only where the book already had a share entry
        // for that id.
        data->PutServer(&server, data->shareDataMap().Lookup(id) ? &share : nullptr);
    }
}

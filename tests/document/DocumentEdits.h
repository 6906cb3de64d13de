#pragma once

#include "document/AddressEditorDoc.h"
#include "document/EditSteps.h"

// A new PC Fax entry, added the way the editing commands add one; false when the document
// refuses the edit.
inline bool addPcFaxEntry(CAddressEditorDoc& document, quint16 id, const QString& name)
{
    CAdrMemberPcFax entry;
    entry.SetId(id);
    entry.SetName(name);
    EditSteps steps;
    steps.put(entry);
    return document.applyEdit(steps);
}

// Server 3 "Archive", the share "scans" on archive.example.org, reached with a login name and a
// password.
inline CAdrMemberAioServer archiveServer(const QString& loginName, const QString& password)
{
    CAdrMemberAioServer server;
    server.SetId(3);
    server.SetName(QStringLiteral("Archive"));
    server.setServerAddress(QStringLiteral("archive.example.org"));
    server.setShareName(QStringLiteral("scans"));
    server.setLoginName(loginName);
    server.setLoginPassword(password);
    server.setPortNumber(445);
    return server;
}

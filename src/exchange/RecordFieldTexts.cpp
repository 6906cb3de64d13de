/*
 * Turns each record kind into key and text pairs for comparing, printing and reading back. Numbers
 * become decimal text, and a server's type becomes "smb" or "ftp".
 */
#include "exchange/RecordFieldTexts.h"

#include "model/AdrData.h"

#include <QStringList>

namespace
{
QString memberList(const CAdrGroup& group)
{
    QStringList ids;
    // Ids follow the order getMemberIds gives: members 3, 7 and 12 become "3,7,12", and a group
    // without members gives an empty text.
    for (const quint16 id : group.getMemberIds())
        ids.append(QString::number(id));
    return ids.join(QLatin1Char(','));
}
} // namespace

FieldTexts fieldTextsOf(const CAdrMemberAioFax& entry)
{
    return {{QStringLiteral("name"), entry.GetName()}, {QStringLiteral("number"), entry.getPhoneNumber()}};
}

FieldTexts fieldTextsOf(const CAdrMemberAioEmail& entry)
{
    return {{QStringLiteral("name"), entry.GetName()}, {QStringLiteral("address"), entry.getMailAddress()}};
}

FieldTexts fieldTextsOf(const CAdrMemberAioServer& entry)
{
    // Any type other than SMB is written as "ftp".
    const bool smb = entry.getServerType() == CAdrMemberAioServer::kServerTypeSmb;
    return {{QStringLiteral("name"), entry.GetName()},
            {QStringLiteral("type"), smb ? QStringLiteral("smb") : QStringLiteral("ftp")},
            {QStringLiteral("server"), entry.getServerAddress()},
            {QStringLiteral("shareName"), entry.getShareName()},
            {QStringLiteral("path"), entry.getPath()},
            {QStringLiteral("loginName"), entry.getLoginName()},
            {QStringLiteral("password"), entry.getLoginPassword()},
            {QStringLiteral("port"), QString::number(entry.getPortNumber())}};
}

FieldTexts fieldTextsOf(const CAdrMemberPcFax& entry)
{
    // The communication mode is written as its number, not as a name.
    return {{QStringLiteral("name"), entry.GetName()},
            {QStringLiteral("number"), entry.getPhoneNumber()},
            {QStringLiteral("company"), entry.getCompany()},
            {QStringLiteral("note"), entry.getNote()},
            {QStringLiteral("commMode"), QString::number(entry.getCommMode())}};
}

FieldTexts fieldTextsOf(const CAdrGroup& group)
{
    return {{QStringLiteral("name"), group.GetName()}, {QStringLiteral("members"), memberList(group)}};
}

/*
 * Copies, compares and formats server entries, whose connection fields go beyond the id and name
 * every entry has.
 */
#include "model/AdrMemberAioServer.h"

#include "model/KindCodes.h"
#include "model/ModelError.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"

CAdrMemberAioServer::CAdrMemberAioServer(const CAdrMemberAioServer& source) : CAdrMember()
{
    copyOrKeepDefaults(*this, source);
}

BookKind CAdrMemberAioServer::kind() const
{
    return BookKind::Server;
}

void CAdrMemberAioServer::CopyFrom(const CAdrMemberAioServer* source)
{
    if (!source)
        throwModelError();
    if (source == this)
        return;
    // The type is checked before any field is written. A source with an unknown type therefore
    // raises the error and leaves this entry unchanged, where a partial copy would leave mixed
    // fields.
    if (source->serverType != kServerTypeFtp && source->serverType != kServerTypeSmb)
        throwModelError();
    copyBaseFrom(*source);
    serverType = source->serverType;
    serverAddress = source->serverAddress;
    loginName = source->loginName;
    loginPassword = source->loginPassword;
    path = source->path;
    shareName = source->shareName;
    portNumber = source->portNumber;
}

bool CAdrMemberAioServer::IsEqual(const CAdrMemberAioServer* other) const
{
    if (!other)
        return false;
    if (other == this)
        return true;
    // Every field but the change mark is compared, the login password and port included.
    return isBaseEqual(*other) && serverType == other->serverType && serverAddress == other->serverAddress
           && loginName == other->loginName && loginPassword == other->loginPassword && path == other->path
           && shareName == other->shareName && portNumber == other->portNumber;
}

QString CAdrMemberAioServer::GetServerTypeText() const
{
    // Any type other than SMB, including a value that is neither FTP nor SMB, shows the FTP text.
    return loadString(serverType == kServerTypeSmb ? IDS_SERVER_TYPE_SMB : IDS_SERVER_TYPE_FTP);
}

QString CAdrMemberAioServer::GetPortText() const
{
    // Plain decimal with no padding, so port 21 gives "21".
    return QString::number(portNumber);
}

#pragma once

#include "model/AdrMember.h"

// A scan destination of the printer address book: a computer folder reached by SMB, or an FTP
// server, to which the device saves scanned documents.
class CAdrMemberAioServer : public CAdrMember
{
public:
    static constexpr quint16 kMaxId = 32;
    static constexpr quint16 kServerTypeFtp = 0;
    static constexpr quint16 kServerTypeSmb = 1;

    CAdrMemberAioServer() = default;
    CAdrMemberAioServer(const CAdrMemberAioServer& source);

    BookKind kind() const override;
    quint16 maxId() const override { return kMaxId; }

    // Copies every field including the change mark. A null source, or one whose server type is
    // neither FTP nor SMB, raises the model error and leaves this entry as it was.
    void CopyFrom(const CAdrMemberAioServer* source);
    // Equal in id, name and every server field; the change mark takes no part.
    bool IsEqual(const CAdrMemberAioServer* other) const;

    // "Computer (SMB)" for type 1, "Server (FTP)" for anything else.
    QString GetServerTypeText() const;
    QString GetPortText() const;

    quint16 getServerType() const { return serverType; }
    void setServerType(quint16 type) { serverType = type; }
    QString getServerAddress() const { return serverAddress; }
    void setServerAddress(const QString& address) { serverAddress = address; }
    QString getLoginName() const { return loginName; }
    void setLoginName(const QString& login) { loginName = login; }
    QString getLoginPassword() const { return loginPassword; }
    void setLoginPassword(const QString& password) { loginPassword = password; }
    QString getPath() const { return path; }
    void setPath(const QString& folderPath) { path = folderPath; }
    QString getShareName() const { return shareName; }
    void setShareName(const QString& share) { shareName = share; }
    quint16 getPortNumber() const { return portNumber; }
    void setPortNumber(quint16 port) { portNumber = port; }

private:
    quint16 serverType = kServerTypeSmb;
    QString serverAddress;
    QString loginName;
    QString loginPassword;
    QString path;
    QString shareName;
    quint16 portNumber = 0;
};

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

    BookKind Kind() const override;
    quint16 MaxId() const override { return kMaxId; }

    // Copies every field including the change mark. A null source, or one whose server type is
    // neither FTP nor SMB, raises the model error and leaves this entry as it was.
    void CopyFrom(const CAdrMemberAioServer* source);
    // Equal in id, name and every server field; the change mark takes no part.
    bool IsEqual(const CAdrMemberAioServer* other) const;

    // "Computer (SMB)" for type 1, "Server (FTP)" for anything else.
    QString GetServerTypeText() const;
    QString GetPortText() const;

    quint16 GetServerType() const { return serverType; }
    void SetServerType(quint16 type) { serverType = type; }
    QString GetServerAddress() const { return serverAddress; }
    void SetServerAddress(const QString& address) { serverAddress = address; }
    QString GetLoginName() const { return loginName; }
    void SetLoginName(const QString& login) { loginName = login; }
    QString GetLoginPassword() const { return loginPassword; }
    void SetLoginPassword(const QString& password) { loginPassword = password; }
    QString GetPath() const { return path; }
    void SetPath(const QString& folderPath) { path = folderPath; }
    QString GetShareName() const { return shareName; }
    void SetShareName(const QString& share) { shareName = share; }
    quint16 GetPortNumber() const { return portNumber; }
    void SetPortNumber(quint16 port) { portNumber = port; }

private:
    quint16 serverType = kServerTypeSmb;
    QString serverAddress;
    QString loginName;
    QString loginPassword;
    QString path;
    QString shareName;
    quint16 portNumber = 0;
};

#pragma once

#include <QList>
#include <QString>

#include <optional>

// One share of this computer, as the platform lists it.
struct ShareInfo
{
    QString name;
    QString path;
};

// What sharing a folder for the scanner asks of the platform.
struct ShareRequest
{
    QString folder;
    QString shareName;
    QString accountName;
    QString password; // for platforms that need it to grant access; never logged
    QString remark;
};

// The computer's side of the scan-folder set-up: its names, its shares and its local accounts, as
// one operating system provides them. The four calls that change or read protected state may ask
// the user for administrator consent and may therefore take as long as the user does.
class ISharingPlatform
{
public:
    virtual ~ISharingPlatform() = default;

    // The computer's NetBIOS name, at most 15 characters.
    virtual QString computerName() const = 0;
    // Dotted IPv4 text of the first address of the computer's host name; empty when unknown.
    virtual QString localIpAddress() const = 0;
    // Every share of this computer; nullopt when they cannot be listed.
    virtual std::optional<QList<ShareInfo>> listShares() const = 0;
    // The name resolves to an account (false for an empty name).
    virtual bool accountExists(const QString& name) const = 0;
    // The comment of the local account of that name; nullopt when there is no such local account.
    virtual std::optional<QString> localAccountComment(const QString& name) const = 0;
    // False where network logons can only be made as guest: a share for a named account could
    // then never be reached.
    virtual bool acceptsAccountLogons() const = 0;

    // An account that cannot be read counts as not enabled.
    virtual bool isAccountEnabled(const QString& name) = 0;
    virtual bool setAccountEnabled(const QString& name, bool enable) = 0;
    // A local account for network logons only, with this password and comment, enabled.
    virtual bool createAccount(const QString& name, const QString& password, const QString& comment) = 0;
    // Shares the folder under the name and grants the account read, write and delete access to
    // the share and to the folder.
    virtual bool shareFolder(const ShareRequest& request) = 0;
};

#pragma once

#include "scanfolder/SharingPlatform.h"

#include <QMap>
#include <QStringList>

// A computer held in memory, for the layers above the platform: its shares and accounts are
// fields the test sets and reads, and it can be told to refuse what a real one may refuse.
class InMemorySharing : public ISharingPlatform
{
public:
    struct Account
    {
        QString password;
        QString comment;
        bool enabled = true;
        bool local = true; // false: a domain account, known but not on this computer
    };

    QString computerName() const override { return name; }
    QString localIpAddress() const override { return address; }
    std::optional<QList<ShareInfo>> listShares() const override;
    bool accountExists(const QString& account) const override;
    std::optional<QString> localAccountComment(const QString& account) const override;
    bool acceptsAccountLogons() const override { return !guestOnly; }
    bool isAccountEnabled(const QString& account) override;
    bool setAccountEnabled(const QString& account, bool enable) override;
    bool createAccount(const QString& account, const QString& password, const QString& comment) override;
    bool shareFolder(const ShareRequest& request) override;

    QString name = QStringLiteral("OFFICE-PC");
    QString address = QStringLiteral("127.0.0.1");
    QList<ShareInfo> shares;
    QMap<QString, Account> accounts;
    // Which account each share was granted to, by share name.
    QMap<QString, QString> grantedAccount;
    bool sharesListable = true;
    bool guestOnly = false;
    bool refuseCreate = false;
    bool refuseShare = false;
    bool refuseEnable = false;
    // Every privileged call, in order: "create NAME", "share NAME", "enable NAME", "disable NAME".
    QStringList calls;
};

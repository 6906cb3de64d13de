#pragma once

#include "scanfolder/SharingPlatform.h"

#include <QElapsedTimer>
#include <QHash>
#include <QStringList>

// How SambaSharing reaches the helper and which Samba configuration it works on.
struct SambaSharingSettings
{
    // The program and leading arguments that start the helper with root's rights: pkexec and the
    // helper's path, or the helper alone where the caller is root already. Empty: those calls fail.
    QStringList privilegedCommand;
    // The helper itself, started with the user's own rights for the step that needs no more
    // (sharing a folder). Empty: that call fails.
    QString helper;
    // Another smb.conf for every Samba tool; empty for the system's own.
    QString sambaConfig;
};

// The variable through which a developer names another helper, such as the one of a build tree.
// Only a program without root takes it: root never runs a file a user may have written.
inline constexpr char kDevelopmentHelperVariable[] = "ABE_DEVELOPMENT_SHARING_HELPER";

// The installed helper (or the one the development variable names), through pkexec for root's
// steps, and the system's Samba configuration.
SambaSharingSettings productionSambaSettings();

// The computer's shares and accounts as Samba on Linux provides them: usershares made through
// `net usershare`, scanner accounts that are local accounts without a login shell in Samba's
// password database. Reads run as the user; the three calls on accounts run the helper with
// root's rights, which asks for administrator consent; sharing a folder runs it as the user.
class SambaSharing : public ISharingPlatform
{
public:
    explicit SambaSharing(SambaSharingSettings settings);

    QString computerName() const override;
    QString localIpAddress() const override;
    std::optional<QList<ShareInfo>> listShares() const override;
    bool accountExists(const QString& name) const override;
    std::optional<QString> localAccountComment(const QString& name) const override;
    bool acceptsAccountLogons() const override;

    bool isAccountEnabled(const QString& name) override;
    bool setAccountEnabled(const QString& name, bool enable) override;
    // The helper marks the account with the scanner comment itself, whatever comment is given: it
    // lets nobody write another one, since the comment is what it later checks before it changes
    // an account.
    bool createAccount(const QString& name, const QString& password, const QString& comment) override;
    // The share gets the scanner remark from the helper, for the same reason; the password is not
    // needed, since the account has it already.
    bool shareFolder(const ShareRequest& request) override;

private:
    static constexpr qint64 kShareListFreshMs = 2000;

    QString readComputerName() const;
    std::optional<QList<ShareInfo>> readShares() const;
    int runPrivilegedHelper(const QStringList& arguments, const QByteArray& input = {});
    // Arguments that point a Samba tool at the configuration, by the tool's own option.
    QStringList withConfig(const QString& option, const QStringList& arguments) const;

    SambaSharingSettings m_settings;
    // Whether each account is enabled, as the helper answered or as this program set it: a save
    // that changes nothing then asks for no consent.
    QHash<QString, bool> m_knownEnabled;
    // What the Samba tools answered last: the computer's name does not change while the program
    // runs, the shares are read again after a short while and after this program shared a folder.
    mutable QString m_computerName;
    mutable std::optional<QList<ShareInfo>> m_shares;
    mutable QElapsedTimer m_sharesRead;
};

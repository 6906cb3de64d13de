/*
 * Answers the sharing platform's questions from the fake computer's public fields. Each privileged
 * call is appended to calls before it is decided, so a refused or failing call still shows there.
 * A created account is local and enabled, and a share is added only for an account already in
 * accounts.
 */
#include "support/InMemorySharing.h"

std::optional<QList<ShareInfo>> InMemorySharing::listShares() const
{
    if (!sharesListable)
        return std::nullopt;
    return shares;
}

bool InMemorySharing::accountExists(const QString& account) const
{
    return accounts.contains(account);
}

std::optional<QString> InMemorySharing::localAccountComment(const QString& account) const
{
    const auto found = accounts.constFind(account);
    // A domain account (local false) is treated like an unknown one and has no comment.
    if (found == accounts.cend() || !found->local)
        return std::nullopt;
    return found->comment;
}

bool InMemorySharing::isAccountEnabled(const QString& account)
{
    const auto found = accounts.constFind(account);
    return found != accounts.cend() && found->enabled;
}

bool InMemorySharing::setAccountEnabled(const QString& account, bool enable)
{
    calls.append((enable ? QStringLiteral("enable ") : QStringLiteral("disable ")) + account);
    const auto found = accounts.find(account);
    // The refusal flag wins even for an existing account; either way the call is already logged.
    if (refuseEnable || found == accounts.end())
        return false;
    found->enabled = enable;
    return true;
}

bool InMemorySharing::createAccount(const QString& account, const QString& password, const QString& comment)
{
    calls.append(QStringLiteral("create ") + account);
    if (refuseCreate || accounts.contains(account))
        return false;
    // Fields in order: password, comment, enabled, local.
    accounts.insert(account, {password, comment, true, true});
    return true;
}

bool InMemorySharing::shareFolder(const ShareRequest& request)
{
    calls.append(QStringLiteral("share ") + request.shareName);
    if (refuseShare || !accounts.contains(request.accountName))
        return false;
    shares.append({request.shareName, request.folder});
    grantedAccount.insert(request.shareName, request.accountName);
    return true;
}

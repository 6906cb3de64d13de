#pragma once

#include "scanfolder/SecretStore.h"

// The desktop's secret store through QtKeychain: the Secret Service (GNOME Keyring, KeePassXC ...)
// or KWallet, whichever the session runs. Each call waits for the store's answer on a local event
// loop that leaves user input for later, as the callers need the secret before they go on. Nothing
// is ever kept outside the store by QtKeychain itself: where no store runs, calls answer
// Unavailable.
class KeychainSecretStore : public SecretStore
{
public:
    Outcome store(const QString& key, const QString& secret) override;
    Outcome load(const QString& key, QString& secret) override;
};

#pragma once

#include <QString>

// A store of secrets kept for the user by the desktop (its keyring or wallet), under keys of the
// program's own.
class SecretStore
{
public:
    enum class Outcome {
        Done,
        NotFound,    // no secret under the key
        Unavailable, // no store runs, or it refused: keep the secret elsewhere
    };

    virtual ~SecretStore() = default;
    virtual Outcome store(const QString& key, const QString& secret) = 0;
    virtual Outcome load(const QString& key, QString& secret) = 0;
};

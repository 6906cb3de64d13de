/*
 * Holds secrets in a map by key; while running is false, every store and load answers Unavailable
 * without touching the map or the out parameter.
 */
#pragma once

#include "scanfolder/SecretStore.h"

#include <QMap>

// A secret store held in memory, running or not as the test says.
class InMemorySecretStore : public SecretStore
{
public:
    Outcome store(const QString& key, const QString& secret) override
    {
        if (!running)
            return Outcome::Unavailable;
        secrets.insert(key, secret);
        return Outcome::Done;
    }
    Outcome load(const QString& key, QString& secret) override
    {
        if (!running)
            return Outcome::Unavailable;
        // A missing key leaves secret as it was and reports NotFound rather than an empty secret.
        if (!secrets.contains(key))
            return Outcome::NotFound;
        secret = secrets.value(key);
        return Outcome::Done;
    }

    bool running = true;
    QMap<QString, QString> secrets;
};

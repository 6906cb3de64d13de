/*
 * Stores and reads text secrets under a key in the desktop store through QtKeychain. Both calls
 * share runJob, which turns the job's error into an Outcome.
 */
#include "scanfolder/KeychainSecretStore.h"

#include <QEventLoop>

#include <qt6keychain/keychain.h>

namespace
{
// The program's entries in the store.
const QString kService = QStringLiteral("address-book-editor");

SecretStore::Outcome runJob(QKeychain::Job& job)
{
    // The job lives on the caller's stack, so QtKeychain must not delete it after it finishes.
    job.setAutoDelete(false);
    // An entry QtKeychain would write in the clear where no store runs is no secret kept.
    job.setInsecureFallback(false);
    QEventLoop loop;
    bool finished = false;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    job.start();
    // The job may finish inside start(); without the flag, exec would wait for a signal that
    // already came.
    if (!finished)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    switch (job.error()) {
    case QKeychain::NoError:
        return SecretStore::Outcome::Done;
    case QKeychain::EntryNotFound:
        return SecretStore::Outcome::NotFound;
    // Every error except a missing entry counts as Unavailable.
    default:
        return SecretStore::Outcome::Unavailable;
    }
}
} // namespace

SecretStore::Outcome KeychainSecretStore::store(const QString& key, const QString& secret)
{
    QKeychain::WritePasswordJob job(kService);
    job.setKey(key);
    job.setTextData(secret);
    return runJob(job);
}

SecretStore::Outcome KeychainSecretStore::load(const QString& key, QString& secret)
{
    QKeychain::ReadPasswordJob job(kService);
    job.setKey(key);
    const Outcome outcome = runJob(job);
    // Unless the read succeeded, the caller's secret is left as it was.
    if (outcome == Outcome::Done)
        secret = job.textData();
    return outcome;
}

/*
 * Finds the program's state folder and creates folders that only their owner can use.
 */
#include "exchange/StateFolder.h"

#include <QDir>
#include <QFile>

QString stateFolder()
{
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    // A relative XDG_STATE_HOME is ignored, as the XDG base directory rules require.
    if (state.isEmpty() || !QDir::isAbsolutePath(state))
        state = QDir::homePath() + QStringLiteral("/.local/state");
    return state + QStringLiteral("/address-book-editor");
}

bool makeOwnerOnlyFolder(const QString& path)
{
    // An existing folder keeps its permissions as they are.
    if (QDir(path).exists())
        return true;
    if (!QDir().mkpath(path))
        return false;
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return true;
}

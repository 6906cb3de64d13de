#include "exchange/DeviceSnapshots.h"

#include "exchange/AdrInputOutput.h"
#include "exchange/StateFolder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QUrl>

#include <mutex>

namespace
{
const QString kSuffix = QStringLiteral(".abk");

// The ids sort by the moment they were kept: the oldest of a device's folder come first.
QString newId()
{
    return QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz")) + QLatin1Char('-')
           + QStringLiteral("%1").arg(QRandomGenerator::system()->generate(), 8, 16, QLatin1Char('0'));
}

// An id comes from the command line too: anything else than an id never becomes part of a path.
bool isSnapshotId(const QString& id)
{
    static const QRegularExpression pattern(QStringLiteral("^\\d{8}-\\d{6}-\\d{3}-[0-9a-f]{8}$"));
    return pattern.match(id).hasMatch();
}

// Threads of one process keep snapshots of one device at once (a device listed twice in a
// distribution): each removal of the oldest sees the files the others finished.
std::mutex& keepMutex()
{
    static std::mutex mutex;
    return mutex;
}
} // namespace

DeviceSnapshots::DeviceSnapshots(QString folder, int keptPerDevice)
    : m_folder(std::move(folder)), m_keptPerDevice(keptPerDevice)
{}

QString DeviceSnapshots::deviceFolder(const QString& device) const
{
    // Every character that could leave the folder or mean something to the shell is encoded:
    // "192.0.2.7:8080" becomes "192%2E0%2E2%2E7%3A8080".
    const QByteArray name = QUrl::toPercentEncoding(device, QByteArray(), QByteArrayLiteral(".~"));
    return m_folder + QLatin1Char('/') + QString::fromLatin1(name);
}

QString DeviceSnapshots::keep(const QString& device, const CAdrData& books) const
{
    if (device.isEmpty())
        return {};
    const QString folder = deviceFolder(device);
    const std::lock_guard<std::mutex> lock(keepMutex());
    if (!makeOwnerOnlyFolder(m_folder) || !makeOwnerOnlyFolder(folder))
        return {};
    const QString id = newId();
    if (CAdrInputOutput::WriteBackupFile(&books, folder + QLatin1Char('/') + id + kSuffix) != ResultCode::Ok)
        return {};
    removeOldest(folder);
    return id;
}

void DeviceSnapshots::removeOldest(const QString& deviceFolder) const
{
    QStringList kept = QDir(deviceFolder).entryList({QLatin1Char('*') + kSuffix}, QDir::Files, QDir::Name);
    while (kept.size() > m_keptPerDevice)
        QFile::remove(deviceFolder + QLatin1Char('/') + kept.takeFirst());
}

QString DeviceSnapshots::fileOf(const QString& id) const
{
    if (!isSnapshotId(id))
        return {};
    const QStringList devices = QDir(m_folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& device : devices) {
        const QString file = m_folder + QLatin1Char('/') + device + QLatin1Char('/') + id + kSuffix;
        if (QFileInfo(file).isFile())
            return file;
    }
    return {};
}

QString DeviceSnapshots::deviceOf(const QString& id) const
{
    const QString file = fileOf(id);
    if (file.isEmpty())
        return {};
    return QUrl::fromPercentEncoding(QFileInfo(file).dir().dirName().toLatin1());
}

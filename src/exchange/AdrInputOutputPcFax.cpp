// The PC Fax address book file.
#include "exchange/AdrInputOutput.h"

#include "exchange/LibrarySet.h"
#include "exchange/RecordConversion.h"
#include "model/AdrData.h"
#include "resources/StringTable.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace
{
// Adds the PC Fax entries and groups of data to set.
quint16 addPcFaxBook(AbifDataHandle set, const CAdrData& data)
{
    const quint16 result = AddPcFaxEntries(set, data);
    return result != kResultOk ? result : AddPcFaxGroups(set, data);
}

bool readsCleanly(const LibraryText& path)
{
    const LibrarySet probe;
    return AbifGADFile_Read(path.data(), probe.get(), 0) == ABIF_OK;
}
} // namespace

QString CAdrInputOutput::DefaultPcFaxPath()
{
    const QString name =
        LoadString(IDS_DEFAULT_PCFAX_NAME) + QLatin1Char('.') + LoadString(IDS_PCFAX_EXTENSION);
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return documents.isEmpty() ? name : QDir(documents).filePath(name);
}

bool CAdrInputOutput::EnsureDefaultPcFaxFile(QString& path)
{
    const QString defaultPath = DefaultPcFaxPath();
    LibraryText buffer;
    if (!ToLibraryText(defaultPath, buffer))
        return false;
    if (QFileInfo::exists(defaultPath)) {
        if (!readsCleanly(buffer))
            return false;
    } else {
        // A fresh account may have no documents folder yet.
        QDir().mkpath(QFileInfo(defaultPath).absolutePath());
        const LibrarySet empty;
        if (AbifGADFile_Write(buffer.data(), empty.get(), 0) != ABIF_OK)
            return false;
    }
    path = defaultPath;
    return true;
}

quint16 CAdrInputOutput::ReadPcFaxFile(CAdrData* data, const QString& path)
{
    if (!data)
        return kResultInvalidCall;
    data->Clear(kKindPcFax | kKindPcFaxGroup);
    LibraryText buffer;
    LibrarySet set;
    if (!ToLibraryText(path, buffer) || AbifGADFile_Read(buffer.data(), set.get(), 0) != ABIF_OK)
        return kResultReadFailed;
    quint16 result = FillPcFaxEntries(*data, set.get(), false);
    if (result == kResultOk)
        result = FillPcFaxGroups(*data, set.get());
    if (result != kResultOk)
        return result;
    ReplaceLibrarySet(pcFaxSet, set.release());
    return kResultOk;
}

quint16 CAdrInputOutput::OpenPcFaxFile(CAdrData* data, QString& path, bool fallBackToDefault)
{
    if (path.isEmpty() && !EnsureDefaultPcFaxFile(path)) {
        path.clear();
        return kResultOk;
    }
    const quint16 result = ReadPcFaxFile(data, path);
    if (result == kResultOk)
        return kResultOk;
    if (!fallBackToDefault)
        return result;
    // The file named is gone or unreadable: go on with the default file, or with none.
    QString defaultPath;
    if (EnsureDefaultPcFaxFile(defaultPath) && ReadPcFaxFile(data, defaultPath) == kResultOk)
        path = defaultPath;
    else
        path.clear();
    return kResultOk;
}

quint16 CAdrInputOutput::WritePcFaxFile(const CAdrData* data, const QString& path)
{
    if (!data)
        return kResultInvalidCall;
    LibrarySet set;
    const quint16 result = addPcFaxBook(set.get(), *data);
    if (result != kResultOk)
        return result;
    LibraryText buffer;
    if (!ToLibraryText(path, buffer) || AbifGADFile_Write(buffer.data(), set.get(), 0) != ABIF_OK)
        return kResultWriteFailed;
    ReplaceLibrarySet(pcFaxSet, set.release());
    return kResultOk;
}

quint16 CAdrInputOutput::UpdatePcFaxFile(const CAdrData* data, const QString& path)
{
    if (!data)
        return kResultInvalidCall;
    LibrarySet newSet;
    LibrarySet resultSet;
    const quint16 result = addPcFaxBook(newSet.get(), *data);
    if (result != kResultOk)
        return result;
    LibraryText buffer;
    if (!ToLibraryText(path, buffer)
        || AbifGADFile_Update(buffer.data(), pcFaxSet, newSet.get(), resultSet.get(), 32) != ABIF_OK)
        return kResultWriteFailed;
    ReplaceLibrarySet(pcFaxSet, resultSet.release());
    return kResultOk;
}

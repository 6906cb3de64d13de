// The PC Fax address book file.
#include "exchange/AdrInputOutput.h"

#include "exchange/LibrarySet.h"
#include "exchange/RecordConversion.h"
#include "model/AdrData.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace
{
// Adds the PC Fax entries and groups of data to set.
ResultCode addPcFaxBook(AbifDataHandle set, const CAdrData& data)
{
    // Groups are added only after the entries succeeded; the first failing result is returned.
    const ResultCode result = AddPcFaxEntries(set, data);
    return result != ResultCode::Ok ? result : AddPcFaxGroups(set, data);
}

bool readsCleanly(const LibraryText& path)
{
    // The file is read into a throwaway set only to see whether the library accepts it.
    const LibrarySet probe;
    return AbifGADFile_Read(path.data(), probe.get(), 0) == ABIF_OK;
}
} // namespace

QString CAdrInputOutput::DefaultPcFaxPath()
{
    const QString name =
        loadString(IDS_DEFAULT_PCFAX_NAME) + QLatin1Char('.') + loadString(IDS_PCFAX_EXTENSION);
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Without a documents location the bare file name is returned, which names a file relative to
    // the working directory.
    return documents.isEmpty() ? name : QDir(documents).filePath(name);
}

bool CAdrInputOutput::EnsureDefaultPcFaxFile(QString& path)
{
    const QString defaultPath = DefaultPcFaxPath();
    LibraryText buffer;
    if (!toLibraryText(defaultPath, buffer))
        return false;
    // An existing default file is used only when it reads cleanly and is never overwritten here; a
    // missing one is created holding an empty set.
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

ResultCode CAdrInputOutput::ReadPcFaxFile(CAdrData* data, const QString& path)
{
    if (!data)
        return ResultCode::InvalidCall;
    // The PC Fax kinds are cleared before the read, so on any failure data holds none of them.
    data->Clear(kKindPcFax | kKindPcFaxGroup);
    LibraryText buffer;
    LibrarySet set;
    if (!toLibraryText(path, buffer) || AbifGADFile_Read(buffer.data(), set.get(), 0) != ABIF_OK)
        return ResultCode::ReadFailed;
    ResultCode result = FillPcFaxEntries(*data, set.get(), std::nullopt);
    if (result == ResultCode::Ok)
        result = FillPcFaxGroups(*data, set.get());
    if (result != ResultCode::Ok)
        return result;
    // Only a fully converted read becomes pcFaxSet, the base that UpdatePcFaxFile sends
    // differences against.
    replaceLibrarySet(pcFaxSet, set.release());
    return ResultCode::Ok;
}

ResultCode CAdrInputOutput::OpenPcFaxFile(CAdrData* data, QString& path, bool fallBackToDefault)
{
    // An empty path means the default file. When that cannot be made ready, the call still answers
    // Ok with path empty, meaning no PC Fax file is open.
    if (path.isEmpty() && !EnsureDefaultPcFaxFile(path)) {
        path.clear();
        return ResultCode::Ok;
    }
    const ResultCode result = ReadPcFaxFile(data, path);
    if (result == ResultCode::Ok)
        return ResultCode::Ok;
    // Without fallback, the read's error is returned and path keeps the name that failed.
    if (!fallBackToDefault)
        return result;
    // The file named is gone or unreadable: go on with the default file, or with none.
    QString defaultPath;
    // With fallback the answer is Ok even when the default also fails; path then comes back empty.
    if (EnsureDefaultPcFaxFile(defaultPath) && ReadPcFaxFile(data, defaultPath) == ResultCode::Ok)
        path = defaultPath;
    else
        path.clear();
    return ResultCode::Ok;
}

ResultCode CAdrInputOutput::WritePcFaxFile(const CAdrData* data, const QString& path)
{
    if (!data)
        return ResultCode::InvalidCall;
    LibrarySet set;
    const ResultCode result = addPcFaxBook(set.get(), *data);
    if (result != ResultCode::Ok)
        return result;
    LibraryText buffer;
    if (!toLibraryText(path, buffer) || AbifGADFile_Write(buffer.data(), set.get(), 0) != ABIF_OK)
        return ResultCode::WriteFailed;
    // The whole written set becomes the new base for later updates; a failed write leaves the old
    // base.
    replaceLibrarySet(pcFaxSet, set.release());
    return ResultCode::Ok;
}

ResultCode CAdrInputOutput::UpdatePcFaxFile(const CAdrData* data, const QString& path)
{
    if (!data)
        return ResultCode::InvalidCall;
    LibrarySet newSet;
    LibrarySet resultSet;
    const ResultCode result = addPcFaxBook(newSet.get(), *data);
    if (result != ResultCode::Ok)
        return result;
    LibraryText buffer;
    if (!toLibraryText(path, buffer)
        || AbifGADFile_Update(buffer.data(), pcFaxSet, newSet.get(), resultSet.get(), 32) != ABIF_OK)
        return ResultCode::WriteFailed;
    // The library's result set becomes the base of the next update; on failure pcFaxSet stays as
    // it was.
    replaceLibrarySet(pcFaxSet, resultSet.release());
    return ResultCode::Ok;
}

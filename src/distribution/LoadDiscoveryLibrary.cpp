#include "distribution/LoadDiscoveryLibrary.h"

#include "distribution/DynamicLoadLibrary.h"

#include <QDir>

#include <memory>

namespace
{
#ifdef Q_OS_WIN
const QString kLibraryPattern = QStringLiteral("*.dll");
#else
const QString kLibraryPattern = QStringLiteral("*.so");
#endif
} // namespace

bool LoadDiscoveryLibrary(const QString& programFolder, CDynamicLoadLibrary* engine)
{
    const QDir folder(programFolder);
    const QStringList names = folder.entryList({kLibraryPattern}, QDir::Files | QDir::Readable, QDir::Name);
    for (const QString& name : names) {
        auto module = std::make_unique<QLibrary>(folder.absoluteFilePath(name));
        // Every QLibrary of a file shares one handle, and one unload() closes it for all of them:
        // a library tried here may be in use elsewhere in the program, so it stays mapped.
        module->setLoadHints(QLibrary::PreventUnloadHint);
        if (!module->load()) {
            continue;
        }
        if (engine->Bind(*module)) {
            engine->retain(std::move(module));
            return true;
        }
        module->unload();
    }
    return false;
}

/*
 * Checks that LoadDiscoveryLibrary, given a program folder, binds a CVantor engine only to a
 * shared library that carries all ten discovery exports. It also checks that a DeviceSearch
 * pointed at a folder without such a library still starts, finds nothing and ends. Before each
 * test the fixture fills a temporary folder with decoy .so entries, so the loader has to pass over
 * them.
 */
#include "distribution/LoadDiscoveryLibrary.h"
#include "distribution/DeviceSearch.h"
#include "distribution/Vantor.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{
// Upper bound for QSignalSpy::wait. The test fails if searchEnded is not emitted within 30
// seconds.
constexpr int kSearchEndTimeoutMs = 30000;

// A program folder holding other shared libraries: a system library, one with nine of the ten
// exports, a file that is no library at all and a folder named like a library.
class ProgramFolderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(QFile::copy(QStringLiteral(ABE_ZLIB_PATH), path("libz.so")));
        ASSERT_TRUE(QFile::copy(QStringLiteral(ABE_PARTIAL_DISCOVERY_PATH), path("libpartial.so")));
        QFile junk(path("broken.so"));
        ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
        junk.write("not a library");
        junk.close();
        // A directory whose name ends in .so, so a loader that went by the name alone would try to
        // open a folder.
        ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("plugins.so")));
    }

    QString path(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }

    QTemporaryDir folder;
};

TEST_F(ProgramFolderTest, FolderWithoutTheDiscoveryLibraryBindsNothing)
{
    CVantor engine;
    EXPECT_FALSE(LoadDiscoveryLibrary(folder.path(), &engine));
    EXPECT_FALSE(engine.hasModule());
    EXPECT_FALSE(engine.open());
}

TEST_F(ProgramFolderTest, TheLibraryWithAllTenExportsIsBound)
{
    // Copied under a new name, so the expected moduleFileName shows the engine is bound to the
    // file found in the folder.
    ASSERT_TRUE(QFile::copy(QStringLiteral(ABE_DISCOVERY_LIBRARY_PATH), path("libvendor.so")));
    CVantor engine;
    ASSERT_TRUE(LoadDiscoveryLibrary(folder.path(), &engine));
    EXPECT_EQ(engine.moduleFileName(), path("libvendor.so"));
    EXPECT_TRUE(engine.open());
    EXPECT_TRUE(engine.isOpen());
}

TEST_F(ProgramFolderTest, SearchWithoutTheDiscoveryLibraryFindsNothingAndStillEnds)
{
    DeviceSearch search;
    search.setLibraryFolder(folder.path());
    int devices = 0;
    QObject::connect(&search, &DeviceSearch::deviceFound, [&devices] { ++devices; });
    // The spy is attached before start so no emission is missed. Exactly one end is expected even
    // though no library was loaded.
    QSignalSpy ended(&search, &DeviceSearch::searchEnded);
    DiscoverySettings settings;
    settings.subnet = QStringLiteral("127.0.0.0");
    ASSERT_TRUE(search.start(settings));
    ASSERT_TRUE(ended.wait(kSearchEndTimeoutMs));
    EXPECT_EQ(ended.count(), 1);
    EXPECT_EQ(devices, 0);
    EXPECT_FALSE(search.isRunning());
}
} // namespace

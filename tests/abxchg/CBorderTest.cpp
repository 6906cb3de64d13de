// No exception crosses the library's C border: when memory runs out inside a call, the call
// answers with a failure and the library stays usable.
#include "support/FailingAllocations.h"
#include "support/LibrarySupport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>

namespace
{
TEST(CBorderTest, CallsThatRunOutOfMemoryAnswerWithAFailure)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::u16string path = text16(folder.filePath(QStringLiteral("book.abd")));
    ScopedSet set;
    const std::array<AbifMyFaxRecord, 2> records = {makeMyFax(1, QStringLiteral("one")),
                                                    makeMyFax(2, QStringLiteral("two"))};
    {
        const FailingAllocations outOfMemory;
        EXPECT_EQ(0u, ABIFData_Create());
        EXPECT_NE(ABIF_OK, ABIFData_Add_MyFax(set, 2, records.data()));
        EXPECT_NE(ABIF_OK, AbifGADFile_Write(path.c_str(), set, 0));
    }
    EXPECT_EQ(0, ABIFData_GetCount_MyFax(set)) << "a refused add leaves the set as it was";
    ASSERT_EQ(ABIF_OK, ABIFData_Add_MyFax(set, 2, records.data())) << "and the library still works";
    EXPECT_EQ(ABIF_OK, AbifGADFile_Write(path.c_str(), set, 0));
}
} // namespace

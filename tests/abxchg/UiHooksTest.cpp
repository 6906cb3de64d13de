// Callers of every form of the prompts: the library reads a caller's structure no further than
// the form the caller was built with, and loads only under its versioned name.
#include "support/LibrarySupport.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>

#include <dlfcn.h>
#include <sys/mman.h>
#include <unistd.h>

namespace
{
// Memory whose last byte is followed by a page nobody may read: a structure placed at its end
// makes any read past the structure fault at once.
class GuardedPage
{
public:
    GuardedPage() : m_pageSize(static_cast<size_t>(::sysconf(_SC_PAGESIZE)))
    {
        void* block =
            ::mmap(nullptr, 2 * m_pageSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        m_block = block == MAP_FAILED ? nullptr : static_cast<unsigned char*>(block);
        if (m_block)
            ::mprotect(m_block + m_pageSize, m_pageSize, PROT_NONE);
    }
    ~GuardedPage()
    {
        if (m_block)
            ::munmap(m_block, 2 * m_pageSize);
    }
    GuardedPage(const GuardedPage&) = delete;
    GuardedPage& operator=(const GuardedPage&) = delete;

    bool isValid() const { return m_block != nullptr; }
    // The first bytes of the structure, placed so that they end where the readable page ends.
    template <typename Structure> const Structure* placeAtEnd(const Structure& structure, size_t bytes)
    {
        unsigned char* at = m_block + m_pageSize - bytes;
        std::memcpy(at, &structure, bytes);
        return reinterpret_cast<const Structure*>(at);
    }

private:
    size_t m_pageSize;
    unsigned char* m_block = nullptr;
};

// What the prompts were asked.
struct Prompts
{
    QString file;
    int filesChosen = 0;
    int reviews = 0;
    int reports = 0;

    static int32_t chooseFile(void* userData, void*, uint32_t, AbifChar* path, uint32_t* target)
    {
        auto* prompts = static_cast<Prompts*>(userData);
        ++prompts->filesChosen;
        const std::u16string chosen = text16(prompts->file);
        std::copy(chosen.begin(), chosen.end(), path);
        path[chosen.size()] = 0;
        *target = ABIF_IMPORT_PCFAX;
        return ABIF_OK;
    }
    static void report(void* userData, const AbifImportReport*)
    {
        ++static_cast<Prompts*>(userData)->reports;
    }
    // Keeps every row out, so that a review shows in the result.
    static int32_t review(void* userData, void*, AbifImportPreviewHandle)
    {
        ++static_cast<Prompts*>(userData)->reviews;
        return ABIF_E_CANCELLED;
    }
};

class UiHooksTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        ASSERT_TRUE(m_page.isValid());
        m_prompts.file = m_folder.filePath(QStringLiteral("contacts.csv"));
        ASSERT_TRUE(writeFileBytes(m_prompts.file, "Name,Fax\r\nAnna Berg,0123456\r\nCarl Dahl,0765432\r\n"));
    }
    void TearDown() override { Abif_SetUiHooks(nullptr); }

    // Imports the file through the registered prompts; the result and the entries stored.
    int32_t import(int& stored)
    {
        ScopedSet set;
        const int32_t result = Abif_Import(nullptr, u"", ABIF_IMPORT_PCFAX, set, 512);
        stored = ABIFData_GetCount_MyFax(set);
        return result;
    }

    AbifUiHooksEx everyPrompt()
    {
        AbifUiHooksEx hooks{};
        hooks.size = sizeof hooks;
        hooks.userData = &m_prompts;
        hooks.chooseImportFile = &Prompts::chooseFile;
        hooks.reportImport = &Prompts::report;
        hooks.reviewImport = &Prompts::review;
        return hooks;
    }

    QTemporaryDir m_folder;
    GuardedPage m_page;
    Prompts m_prompts;
};
} // namespace

// A program built against the first form passes four members and no size; nothing after them is
// read or ever called.
TEST_F(UiHooksTest, FirstFormCallerIsReadNoFurtherThanItsFourMembers)
{
    const AbifUiHooks firstForm{&m_prompts, &Prompts::chooseFile, &Prompts::report, nullptr};
    ASSERT_EQ(ABIF_OK, Abif_SetUiHooks(m_page.placeAtEnd(firstForm, sizeof firstForm)));

    int stored = 0;
    EXPECT_EQ(ABIF_OK, import(stored));
    EXPECT_EQ(2, stored);
    EXPECT_EQ(1, m_prompts.filesChosen);
    EXPECT_EQ(1, m_prompts.reports);
    EXPECT_EQ(0, m_prompts.reviews);
}

// The sized form: members the size covers are taken, those beyond it are absent.
TEST_F(UiHooksTest, SizedFormIsReadAsFarAsItsSizeCovers)
{
    struct Case
    {
        const char* what;
        size_t size;
        int32_t result;
        int stored;
        int filesChosen;
        int reviews;
    };
    const Case cases[] = {
        {"the whole structure", sizeof(AbifUiHooksEx), ABIF_E_CANCELLED, 0, 1, 1},
        {"a caller from before the review", offsetof(AbifUiHooksEx, reviewImport), ABIF_OK, 2, 1, 0},
        {"the size and userData only", ABIF_UI_HOOKS_EX_MIN_SIZE, ABIF_E_CANCELLED, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_prompts = Prompts{m_prompts.file};
        AbifUiHooksEx hooks = everyPrompt();
        hooks.size = static_cast<uint32_t>(c.size);
        ASSERT_EQ(ABIF_OK, Abif_SetUiHooksEx(m_page.placeAtEnd(hooks, c.size)));
        int stored = -1;
        EXPECT_EQ(c.result, import(stored));
        EXPECT_EQ(c.stored, stored);
        EXPECT_EQ(c.filesChosen, m_prompts.filesChosen);
        EXPECT_EQ(c.reviews, m_prompts.reviews);
    }
}

// A size too small to be any form is refused, and the prompts registered before stay.
TEST_F(UiHooksTest, SizeBelowTheSmallestFormIsRefused)
{
    const AbifUiHooksEx hooks = everyPrompt();
    ASSERT_EQ(ABIF_OK, Abif_SetUiHooksEx(&hooks));
    AbifUiHooksEx tooSmall = everyPrompt();
    tooSmall.size = sizeof(uint32_t);
    EXPECT_EQ(ABIF_E_INVALID_ARGUMENT,
              Abif_SetUiHooksEx(m_page.placeAtEnd(tooSmall, offsetof(AbifUiHooksEx, userData))));

    int stored = -1;
    EXPECT_EQ(ABIF_E_CANCELLED, import(stored));
    EXPECT_EQ(1, m_prompts.reviews);
}

// The library is loaded under its versioned name (its SONAME), never under a bare "libabxchgif.so"
// that an incompatible build could take the place of.
TEST(AbxchgifLibrary, LoadsUnderItsVersionedName)
{
    Dl_info info{};
    ASSERT_NE(0, ::dladdr(reinterpret_cast<const void*>(&Abif_SetUiHooksEx), &info));
    const QString name = QFileInfo(QString::fromLocal8Bit(info.dli_fname)).fileName();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^libabxchgif\\.so\\.[0-9]+$")).match(name).hasMatch())
        << qPrintable(name);
}

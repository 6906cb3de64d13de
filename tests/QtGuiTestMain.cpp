// The test main of the GUI suites: a QApplication with real widgets, on the offscreen platform
// unless the environment names another.
#include <QApplication>

#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int result = 0;
    {
        QApplication app(argc, argv);
        ::testing::InitGoogleTest(&argc, argv);
        result = RUN_ALL_TESTS();
    }
#if defined(__SANITIZE_ADDRESS__)
    // Qt paints large areas on threads of its own pool, which it joins only as the process
    // exits. A pool thread still ending then holds its thread data where the leak checker no
    // longer looks, and the data reads as lost now and then. Checking here, while the pool's
    // threads idle, sees everything the tests left behind and nothing of that race.
    __lsan_do_leak_check();
#endif
    return result;
}

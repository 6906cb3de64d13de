// The device work of the real program: reads and writes run off the user-interface thread while
// the window goes on handling events, and the library's prompts are answered there.
#include "app/UserInfo.h"
#include "document/AddressEditorDoc.h"
#include "model/AdrHistory.h"
#include "program/QtDocumentUi.h"
#include "support/DeviceTestSupport.h"
#include "support/ScriptedMessageBox.h"
#include "support/SettingsSandbox.h"
#include "support/TemporaryHome.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace
{
class DeviceWorkTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        ASSERT_TRUE(settings.isValid());
    }
    void TearDown() override { Abif_SetDevicePorts(80, 60000); }

    // A document started on the device through the command line, as the program does.
    bool startDocument(std::unique_ptr<CAddressEditorDoc>& document)
    {
        StartUpRequest request;
        request.connectionType = ConnectionType::Network;
        request.address = device.address();
        document = std::make_unique<CAddressEditorDoc>(userInfo, ui, request);
        return document->StartUp();
    }

    TemporaryHome home;
    SettingsSandbox settings;
    CUserInfo userInfo;
    ScriptedMessageBox messages;
    QtDocumentUi ui;
    DeviceSimulator device;
};

// A device that takes its time answering does not freeze the window: the event loop keeps
// running (timers fire, the window repaints) while the book is read.
TEST_F(DeviceWorkTest, TheWindowHandlesEventsWhileASlowDeviceIsRead)
{
    ASSERT_TRUE(startSimulator(
        device, {QStringLiteral("--demo"), QStringLiteral("--latency-ms"), QStringLiteral("600")}));
    ASSERT_EQ(ABIF_OK, Abif_SetDevicePorts(device.port(), 60000));
    QWidget window;
    window.show();
    ui.setParentWindow(&window);
    int ticks = 0;
    bool busyShown = false;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        ++ticks;
        if (QWidget* modal = QApplication::activeModalWidget())
            busyShown = busyShown || modal->objectName() == QLatin1String("deviceWork");
    });
    ticker.start(20);

    std::unique_ptr<CAddressEditorDoc> document;
    ASSERT_TRUE(startDocument(document));
    EXPECT_TRUE(document->isDeviceOnline());
    EXPECT_FALSE(document->history().GetCurrent()->faxEntryMap().isEmpty());
    EXPECT_GT(ticks, 5) << "the event loop ran while the device answered";
    EXPECT_TRUE(busyShown) << "the window said what it was doing";
    EXPECT_EQ(nullptr, QApplication::activeModalWidget()) << "and stopped saying it when done";
}

// The library asks for the panel password from the device worker; the question is shown on the
// user-interface thread and its answer goes back to the read.
TEST_F(DeviceWorkTest, ThePanelPasswordIsAskedOnTheUserInterfaceThread)
{
    device.setPanelPassword(QStringLiteral("2468"));
    ASSERT_TRUE(startSimulator(device, {QStringLiteral("--demo")}));
    ASSERT_EQ(ABIF_OK, Abif_SetDevicePorts(device.port(), 60000));
    int prompts = 0;
    QTimer answerer;
    QObject::connect(&answerer, &QTimer::timeout, [&] {
        auto* prompt = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        if (!prompt)
            return;
        ++prompts;
        EXPECT_EQ(QApplication::instance()->thread(), QThread::currentThread());
        prompt->setTextValue(QStringLiteral("2468"));
        prompt->accept();
    });
    answerer.start(10);

    std::unique_ptr<CAddressEditorDoc> document;
    ASSERT_TRUE(startDocument(document));
    EXPECT_EQ(1, prompts);
    EXPECT_TRUE(document->isDeviceOnline());
    EXPECT_FALSE(document->history().GetCurrent()->faxEntryMap().isEmpty());
}
} // namespace

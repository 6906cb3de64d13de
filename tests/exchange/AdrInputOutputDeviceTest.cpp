/*
 * Tests CAdrInputOutput against a DeviceSimulator that is started with command-line options. The
 * tests check the result codes of ReadPrinterBook, UpdatePrinterBook and WritePrinterBook for
 * devices that are not ready, busy, silent, protected by a password or locked out. Each test first
 * calls startDevice, which launches the simulator and then connectExchange. ScriptedExchangeUi
 * answers password prompts from its m_panelPasswords list and counts them in m_passwordPrompts, so
 * a test can check how often the user was asked.
 */
#include "exchange/AdrInputOutput.h"
#include "model/AdrData.h"
#include "support/DeviceTestSupport.h"
#include "support/ScriptedExchangeUi.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
// The exchange object against one real simulated device on a loopback address.
class AdrInputOutputDeviceTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        exchange.reset();
        // Puts the library's device ports back to 80 and 60000, because connectExchange had set
        // them to the simulator's port.
        Abif_SetDevicePorts(80, 60000);
    }

    // Starts the device with the demo book and the further options, and makes it the target.
    void startDevice(const QStringList& options)
    {
        // The demo book supplies the fax entries 1, 2 and 3 and the mail entry 1 that the tests
        // look up.
        QStringList arguments = {QStringLiteral("--demo"), QStringLiteral("--snmp-port"),
                                 QStringLiteral("0")};
        arguments += options;
        // A failed ASSERT here returns only from this helper, not from the test that called it.
        ASSERT_TRUE(startSimulator(device, arguments));
        connectExchange();
    }

    void connectExchange()
    {
        // Each call replaces the exchange, and any password the old one kept goes with it, so the
        // tests use a call here to stand for a restart of the program.
        exchange = std::make_unique<CAdrInputOutput>(1033, &ui);
        ASSERT_EQ(ABIF_OK, Abif_SetDevicePorts(device.port(), 60000));
        ASSERT_EQ(0u, exchange->SetDevice(ConnectionType::Network, device.address()));
    }

    // Copies entry id from data's fax map, or returns a default-built entry when none is held, so
    // the callers never dereference a null.
    CAdrMemberAioFax fax(const CAdrData& data, quint16 id) const
    {
        const CAdrMemberAioFax* held = data.faxEntryMap().Lookup(id);
        return held ? CAdrMemberAioFax(*held) : CAdrMemberAioFax();
    }

    DeviceSimulator device;
    ScriptedExchangeUi ui;
    std::unique_ptr<CAdrInputOutput> exchange;
};

TEST_F(AdrInputOutputDeviceTest, ADeviceThatIsNotReadyGivesSevenWithoutAnImage)
{
    startDevice({QStringLiteral("--not-ready")});
    CAdrData data;
    EXPECT_EQ(ResultCode::DeviceNotReady, exchange->ReadPrinterBook(&data));
    EXPECT_FALSE(exchange->hasDeviceImage());
    EXPECT_TRUE(data.faxEntryMap().isEmpty());
}

TEST_F(AdrInputOutputDeviceTest, ABusyScannerGivesTwelve)
{
    startDevice({QStringLiteral("--scanner-busy")});
    CAdrData data;
    EXPECT_EQ(ResultCode::ScannerInUse, exchange->ReadPrinterBook(&data));
}

// Stopping the simulator after connecting gives the same code as a device that reports itself not
// ready.
TEST_F(AdrInputOutputDeviceTest, ADeviceThatDoesNotAnswerIsNotReady)
{
    startDevice({});
    device.stop();
    CAdrData data;
    EXPECT_EQ(ResultCode::DeviceNotReady, exchange->ReadPrinterBook(&data));
}

TEST_F(AdrInputOutputDeviceTest, ThePasswordIsAskedUntilRightOrCancelled)
{
    device.setPanelPassword(QStringLiteral("1234"));
    startDevice({});
    // The first scripted answer is wrong and the second is right, so the read succeeds after
    // exactly two prompts.
    ui.m_panelPasswords = {QStringLiteral("0000"), QStringLiteral("1234")};
    CAdrData data;
    ASSERT_EQ(ResultCode::Ok, exchange->ReadPrinterBook(&data));
    EXPECT_EQ(2, ui.m_passwordPrompts);
    EXPECT_FALSE(data.faxEntryMap().isEmpty());
    EXPECT_TRUE(exchange->hasDeviceImage());

    // The accepted password is kept for later calls; a new exchange must ask again.
    ASSERT_EQ(ResultCode::Ok, exchange->ReadPrinterBook(&data));
    EXPECT_EQ(2, ui.m_passwordPrompts);
    // With the list emptied, the fresh exchange's single prompt ends in Cancelled, and the count
    // rises to 3.
    connectExchange();
    ui.m_panelPasswords.clear();
    EXPECT_EQ(ResultCode::Cancelled, exchange->ReadPrinterBook(&data));
    EXPECT_EQ(3, ui.m_passwordPrompts);
}

// Every password is refused during the lock-out, the right one too: asking again would only
// tell the user a right password is wrong.
TEST_F(AdrInputOutputDeviceTest, TheLockOutEndsThePasswordLoopsOfReadAndUpdate)
{
    device.setPanelPassword(QStringLiteral("1234"));
    startDevice({});
    // Ten wrong answers are more than the loop uses, since it stops at the lock-out after six
    // prompts.
    ui.m_panelPasswords = QStringList(10, QStringLiteral("0000"));
    CAdrData data;
    EXPECT_EQ(ResultCode::PanelLocked, exchange->ReadPrinterBook(&data));
    EXPECT_EQ(6, ui.m_passwordPrompts) << "five wrong guesses lock the panel, the sixth answer tells it";

    // An exchange that read before the lock-out is stopped by it when it saves.
    DeviceSimulator other;
    other.setPanelPassword(QStringLiteral("1234"));
    ASSERT_TRUE(startSimulator(other, {QStringLiteral("--demo")}, 1, device.port()));
    ASSERT_EQ(0u, exchange->SetDevice(ConnectionType::Network, other.address()));
    ui.m_panelPasswords = {QStringLiteral("1234")};
    // The count is reset so that only the prompts made after switching devices are counted.
    ui.m_passwordPrompts = 0;
    ASSERT_EQ(ResultCode::Ok, exchange->ReadPrinterBook(&data));
    // The lock comes after the read, so only the update meets it.
    lockPanel(other.deviceId());
    CAdrMemberAioFax changed = fax(data, 1);
    changed.SetName(QStringLiteral("changed"));
    data.Put(&changed);
    ui.m_panelPasswords = QStringList(10, QStringLiteral("1234"));
    EXPECT_EQ(ResultCode::PanelLocked, exchange->UpdatePrinterBook(&data));
    // Ten right answers are scripted, but the PanelLocked reply to the first one ends the update
    // loop.
    EXPECT_EQ(1, ui.m_passwordPrompts);
}

TEST_F(AdrInputOutputDeviceTest, AnUpdateWritesExactlyTheChangeMade)
{
    startDevice({});
    CAdrData data;
    ASSERT_EQ(ResultCode::Ok, exchange->ReadPrinterBook(&data));
    CAdrData expected;
    // expected copies every kind of the book that was read and then gets the same single change,
    // so it stands for what the device should hold.
    expected.CopyFrom(&data, kKindAll);
    CAdrMemberAioFax changed = fax(data, 2);
    changed.setPhoneNumber(QStringLiteral("0555"));
    data.Put(&changed);
    expected.Put(&changed);
    ASSERT_EQ(ResultCode::Ok, exchange->UpdatePrinterBook(&data));
    EXPECT_TRUE(data.IsEqualFax(&expected)) << "refilled from the device's answer";

    // A second connection sees exactly that change.
    connectExchange();
    CAdrData again;
    ASSERT_EQ(ResultCode::Ok, exchange->ReadPrinterBook(&again));
    EXPECT_TRUE(again.IsEqualFax(&expected));
    EXPECT_TRUE(again.IsEqualMail(&expected));
    EXPECT_TRUE(again.IsEqualServers(&expected));
    EXPECT_TRUE(again.IsEqualSubComm(&expected));
}

TEST_F(AdrInputOutputDeviceTest, DelayedStartFaxesGiveFifteenAndTheDevicesContent)
{
    // Fax id 3 is given to the simulator as delayed: the update returns FaxDelayed, entry 3 is
    // refilled with the device's version, and the mail change in the same update is still kept.
    startDevice({QStringLiteral("--delayed-fax-ids"), QStringLiteral("3")});
    CAdrData data;
    ASSERT_EQ(ResultCode::Ok, exchange->ReadPrinterBook(&data));
    const CAdrMemberAioFax original = fax(data, 3);
    CAdrMemberAioFax held = original;
    held.SetName(QStringLiteral("waits for a fax"));
    data.Put(&held);
    CAdrMemberAioEmail mail(*data.mailEntryMap().Lookup(1));
    mail.SetName(QStringLiteral("written"));
    data.Put(&mail);

    EXPECT_EQ(ResultCode::FaxDelayed, exchange->UpdatePrinterBook(&data));
    EXPECT_EQ(original.GetName(), fax(data, 3).GetName()) << "refilled with what the device kept";
    EXPECT_EQ(QStringLiteral("written"), data.mailEntryMap().Lookup(1)->GetName());
    EXPECT_TRUE(exchange->hasDeviceImage());
}

TEST_F(AdrInputOutputDeviceTest, AnUpdateAskedForThePasswordRetriesWithIt)
{
    device.setPanelPassword(QStringLiteral("4321"));
    startDevice({});
    ui.m_panelPasswords = {QStringLiteral("4321")};
    CAdrData data;
    ASSERT_EQ(ResultCode::Ok, exchange->ReadPrinterBook(&data));
    // Another exchange object starts without the password, as after a restart of the program.
    connectExchange();
    EXPECT_EQ(ResultCode::InvalidCall, exchange->UpdatePrinterBook(&data)) << "nothing read yet";
    ui.m_panelPasswords = {QStringLiteral("4321")};
    ASSERT_EQ(ResultCode::Ok, exchange->ReadPrinterBook(&data));
    // Emptying the list means the update can pass only by reusing the password that the read
    // accepted.
    ui.m_panelPasswords.clear();
    CAdrMemberAioFax changed = fax(data, 1);
    changed.SetName(QStringLiteral("changed"));
    data.Put(&changed);
    EXPECT_EQ(ResultCode::Ok, exchange->UpdatePrinterBook(&data)) << "the kept password is used";
}

TEST_F(AdrInputOutputDeviceTest, WritingWithoutDestinationsIsAnInvalidCall)
{
    startDevice({});
    CAdrData data;
    AbifDestination destination{};
    // A marker value: because it is still there after the three refused calls, none of them
    // reached the library.
    destination.result = 0x12345678;
    // Each call breaks one precondition in turn: zero destinations, a null destination pointer, or
    // null data.
    EXPECT_EQ(ResultCode::InvalidCall, exchange->WritePrinterBook(&data, &destination, 0));
    EXPECT_EQ(ResultCode::InvalidCall, exchange->WritePrinterBook(&data, nullptr, 1));
    EXPECT_EQ(ResultCode::InvalidCall, exchange->WritePrinterBook(nullptr, &destination, 1));
    EXPECT_EQ(0x12345678u, destination.result) << "the library was not called";
}
} // namespace

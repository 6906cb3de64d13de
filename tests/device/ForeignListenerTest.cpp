// The device link on this computer's loopback addresses, where any local user may listen first:
// a listener of another user gets nothing, the device's own service (root's, a system account's
// or the user's) everything as before.
#include "support/DeviceTestSupport.h"
#include "support/TemporaryUser.h"

#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

namespace
{
const QString kPanelPassword = QStringLiteral("4711");

class ForeignListenerTest : public testing::Test
{
protected:
    void TearDown() override { Abif_SetDevicePorts(80, 60000); }

    // mfpsim on the USB proxy's address, run by the account, at a free port that becomes the
    // USB port. False, with the reason added to the test's failure, when it does not start.
    bool startUsbDevice(uid_t uid, gid_t gid)
    {
        m_device.setPanelPassword(kPanelPassword);
        if (uid != ::geteuid())
            m_device.runAs(uid, gid);
        QString error;
        if (!m_device.start(QStringLiteral("127.0.0.1"), 0, {QStringLiteral("--demo")}, &error)) {
            ADD_FAILURE() << error.toStdString();
            return false;
        }
        EXPECT_EQ(ABIF_OK, Abif_SetDevicePorts(80, m_device.port()));
        return true;
    }

    std::u16string usbDevice() const
    {
        std::u16string device(ABIF_TEXT_BUFFER_CHARS, u'\0');
        EXPECT_EQ(ABIF_OK, AbifDevice_SetDestinationDevice(device.data(), ABIF_CONNECTION_USB, nullptr));
        device.resize(std::char_traits<char16_t>::length(device.c_str()));
        return device;
    }

    // Reads the book over USB with the device's password.
    int32_t readWithPassword(int& entries) const
    {
        ScopedSet set;
        PasswordBuffer password = passwordBuffer(kPanelPassword);
        const int32_t result = AbifDevice_ReadData(usbDevice().c_str(), set, 8, password.data());
        entries = ABIFData_GetCount_Fax(set);
        return result;
    }

    DeviceSimulator m_device;
};
} // namespace

TEST_F(ForeignListenerTest, ListenerOfTheUserGetsThePassword)
{
    ASSERT_TRUE(startUsbDevice(::geteuid(), ::getegid()));
    int entries = 0;
    EXPECT_EQ(ABIF_OK, readWithPassword(entries));
    EXPECT_LT(0, entries);
}

TEST_F(ForeignListenerTest, ListenerOfASystemAccountGetsThePassword)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "running the device as a system account needs root";
    const passwd* daemonAccount = ::getpwnam("daemon");
    ASSERT_NE(nullptr, daemonAccount);
    ASSERT_TRUE(startUsbDevice(daemonAccount->pw_uid, daemonAccount->pw_gid));
    int entries = 0;
    EXPECT_EQ(ABIF_OK, readWithPassword(entries));
    EXPECT_LT(0, entries);
}

// Another user's program on the USB proxy's port, answering as the device would: no request
// reaches it, so neither the password nor the book does, and the reason is told.
TEST_F(ForeignListenerTest, ListenerOfAnotherUserGetsNothing)
{
    const TemporaryUser other;
    if (!other.isValid())
        GTEST_SKIP() << "no account of another user: " << other.reason().toStdString();
    ASSERT_TRUE(startUsbDevice(other.uid(), other.gid()));

    int entries = -1;
    EXPECT_EQ(ABIF_E_FOREIGN_LISTENER, readWithPassword(entries));
    EXPECT_EQ(0, entries);
    EXPECT_EQ(uint32_t(ABIF_E_FOREIGN_LISTENER), AbifDevice_GetStatus(usbDevice().c_str(), 0));
    uint64_t sentBefore = 0;
    uint64_t received = 0;
    ASSERT_EQ(ABIF_OK, Abif_GetDeviceTraffic(&sentBefore, &received));
    ScopedSet lastRead;
    ScopedSet changed;
    ScopedSet result;
    const AbifFaxRecord entry = makeFax(1, QStringLiteral("Anna"));
    ASSERT_EQ(ABIF_OK, ABIFData_Add_Fax(changed, 1, &entry));
    PasswordBuffer password = passwordBuffer(kPanelPassword);
    EXPECT_EQ(ABIF_E_FOREIGN_LISTENER,
              AbifDevice_UpdateData(usbDevice().c_str(), lastRead, changed, result, 40, password.data()));
    uint64_t sentAfter = 0;
    ASSERT_EQ(ABIF_OK, Abif_GetDeviceTraffic(&sentAfter, &received));
    EXPECT_EQ(sentBefore, sentAfter);

    // Once the device's own service answers there again, the link works as before.
    m_device.stop();
    DeviceSimulator own;
    own.setPanelPassword(kPanelPassword);
    QString error;
    ASSERT_TRUE(own.start(QStringLiteral("127.0.0.1"), 0, {QStringLiteral("--demo")}, &error))
        << error.toStdString();
    ASSERT_EQ(ABIF_OK, Abif_SetDevicePorts(80, own.port()));
    EXPECT_EQ(ABIF_OK, readWithPassword(entries));
}

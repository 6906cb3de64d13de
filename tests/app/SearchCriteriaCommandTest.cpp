/*
 * Tests the search-criteria command against a CUserInfo seeded with known subnet, timeout and
 * community values. The run helper passes a lambda as the dialog: it records the criteria it was
 * opened on, may edit them, and reports whether they changed. The tests check what the dialog
 * opens on, that confirmed edits are written back, that unconfirmed edits are not, and that a
 * failed write shows a single warning box. By member order, the sandbox and the message capture
 * are built before CUserInfo.
 */
#include "app/SearchCriteriaCommand.h"
#include "app/SettingsLocation.h"
#include "app/UserInfo.h"
#include "support/ScriptedMessageBox.h"
#include "support/SettingsSandbox.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <optional>

namespace
{
class SearchCriteriaCommandTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The seeded values differ from the defaults that UserInfoTest reads, such as the timeout
        // of 4, so the opening test can tell stored values from defaults.
        ASSERT_TRUE(settings.SetSubnet(QStringLiteral("192.168.1.0")));
        ASSERT_TRUE(settings.SetDiscoveryTimeOut(7));
        ASSERT_TRUE(settings.SetCommunityName(QStringLiteral("office")));
    }

    // Runs the command with dialogs that record what they opened on, then apply edit and answer
    // whether the criteria changed.
    bool run(bool changed, const std::function<void(DiscoverySettings&)>& edit = {})
    {
        // The lambda captures by reference, so it records into opened and reads changed while the
        // command runs; the command's own answer is returned.
        return runSearchCriteriaCommand(settings, [&](DiscoverySettings& criteria) {
            // The copy is taken before the edit, so it keeps what the dialog was opened on and not
            // what it hands back.
            opened = criteria;
            if (edit)
                edit(criteria);
            // The flag alone decides whether the command treats the criteria as changed;
            // CriteriaNotConfirmedAreNotStored edits them but answers false.
            return changed;
        });
    }

    void expectStored(const QString& subnet, int seconds, const QString& community) const
    {
        EXPECT_EQ(settings.GetSubnet(), subnet);
        EXPECT_EQ(settings.GetDiscoveryTimeOut(), seconds);
        EXPECT_EQ(settings.GetCommunityName(), community);
    }

    SettingsSandbox sandbox;
    ScriptedMessageBox messages;
    CUserInfo settings;
    // Stays empty unless the command reaches its dialog.
    std::optional<DiscoverySettings> opened;
};

TEST_F(SearchCriteriaCommandTest, OpensOnTheStoredCriteriaAndTheStandardPort)
{
    run(false);
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->subnet, QStringLiteral("192.168.1.0"));
    EXPECT_EQ(opened->discoveryTimeOut, 7);
    EXPECT_EQ(opened->communityName, QStringLiteral("office"));
    // The port is not among the stored values, so it must match the port of a default-constructed
    // DiscoverySettings.
    EXPECT_EQ(opened->snmpPort, DiscoverySettings().snmpPort);
}

TEST_F(SearchCriteriaCommandTest, ChangedCriteriaAreStoredAndAnEmptySubnetToo)
{
    const struct
    {
        const char* subnet;
        int seconds;
    } cases[] = {{"", 1}, {"fd00::1", 60}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.subnet);
        EXPECT_TRUE(run(true, [&c](DiscoverySettings& criteria) {
            criteria.subnet = QLatin1String(c.subnet);
            criteria.discoveryTimeOut = c.seconds;
            criteria.communityName = QStringLiteral("kvorna2");
        }));
        // Each pass overwrites what the previous case stored.
        expectStored(QLatin1String(c.subnet), c.seconds, QStringLiteral("kvorna2"));
    }
    // Successful stores show no message box at all.
    EXPECT_TRUE(messages.shownBoxes().isEmpty());
}

TEST_F(SearchCriteriaCommandTest, CriteriaNotConfirmedAreNotStored)
{
    EXPECT_FALSE(
        run(false, [](DiscoverySettings& criteria) { criteria.subnet = QStringLiteral("10.1.1.0"); }));
    expectStored(QStringLiteral("192.168.1.0"), 7, QStringLiteral("office"));
}

TEST_F(SearchCriteriaCommandTest, CriteriaThatCannotBeWrittenAreReported)
{
    // A folder where the settings file should be: every write fails, whoever runs the test.
    const QString file = openUserSettings()->fileName();
    // The remove succeeds only if the file exists, which SetUp's writes ensure.
    ASSERT_TRUE(QFile::remove(file));
    ASSERT_TRUE(QDir().mkpath(file));
    EXPECT_FALSE(
        run(true, [](DiscoverySettings& criteria) { criteria.subnet = QStringLiteral("10.1.1.0"); }));
    // Exactly one box is shown, so the failure is reported once and the command answers false.
    ASSERT_EQ(messages.shownTexts(), QStringList{QStringLiteral("The settings could not be saved.")});
    EXPECT_EQ(messages.shownBoxes().first().icon, MessageIcon::Warning);
}
} // namespace

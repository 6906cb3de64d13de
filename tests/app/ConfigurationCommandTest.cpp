/*
 * Tests runConfigurationCommand against a CUserInfo whose user settings live in a SettingsSandbox.
 * Each test may first seed the stored config record, the connection-type save value and the
 * international prefix. It then runs the command through a scripted dialog callback and checks two
 * things: what the dialog was opened with, and what the settings hold afterwards. The callback
 * copies the choice it receives into opened before any edit is applied, so the opening state can
 * be checked even when the dialog is cancelled. Returning false from the callback stands for
 * Cancel; returning true after applying the edit stands for OK.
 */
#include "app/ConfigurationCommand.h"
#include "app/SettingsLocation.h"
#include "app/UserInfo.h"
#include "support/SettingsSandbox.h"

#include <gtest/gtest.h>

#include <optional>

namespace
{
class ConfigurationCommandTest : public ::testing::Test
{
protected:
    // Runs the command with a dialog that records what it was opened with and then applies edit;
    // without an edit the dialog is cancelled.
    bool run(const std::function<void(ConfigurationChoice&)>& edit)
    {
        // The command's own result is returned; the tests expect false for Cancel and for a
        // refused prefix, and true otherwise.
        return runConfigurationCommand(info, [this, &edit](ConfigurationChoice& choice) {
            // Copied before edit runs, so opened holds the state the dialog was opened with, even
            // after a cancel.
            opened = choice;
            if (!edit)
                return false;
            edit(choice);
            return true;
        });
    }

    // ASSERT_TRUE is allowed here because store returns void; a failure returns from store only,
    // and the calling test goes on.
    void store(const ConfigRecord& config, int conTypeSave)
    {
        ASSERT_TRUE(info.SetConfig(config));
        ASSERT_TRUE(info.SetConTypeSave(conTypeSave));
    }

    // Declared before info, so it is constructed before it and destroyed after it.
    SettingsSandbox sandbox;
    CUserInfo info;
    std::optional<ConfigurationChoice> opened;
};

TEST_F(ConfigurationCommandTest, OpensOnTheDefaults)
{
    // run({}) passes an empty function, so the callback cancels and the command returns false.
    EXPECT_FALSE(run({}));
    ASSERT_TRUE(opened);
    EXPECT_FALSE(opened->fromLargest);
    EXPECT_TRUE(opened->realTimeSearch);
    EXPECT_TRUE(opened->resetAvailable);
    EXPECT_FALSE(opened->reset);
    EXPECT_EQ(opened->internationalPrefix, QStringLiteral("00"));
}

TEST_F(ConfigurationCommandTest, OpensOnTheStoredValues)
{
    // The third field is the speed-dial mode: 2 opens with fromLargest set, and a second field of
    // 0 opens with realTimeSearch off. With conTypeSave 0 and no caution flag, reset is not
    // offered.
    store({1, 0, 2, 0}, 0);
    ASSERT_TRUE(info.setInternationalPrefix(QStringLiteral("011")));
    run({});
    ASSERT_TRUE(opened);
    EXPECT_TRUE(opened->fromLargest);
    EXPECT_FALSE(opened->realTimeSearch);
    EXPECT_FALSE(opened->resetAvailable);
    EXPECT_EQ(opened->internationalPrefix, QStringLiteral("011"));
}

TEST_F(ConfigurationCommandTest, ResetIsOfferedWhileTheCautionIsSuppressed)
{
    // conTypeSave is still 0 here; the caution flag alone makes reset available.
    store({1, 1, 1, ConfigRecord::kFlagNoConnectCaution}, 0);
    run({});
    ASSERT_TRUE(opened);
    EXPECT_TRUE(opened->resetAvailable);
}

TEST_F(ConfigurationCommandTest, CancelWritesNothing)
{
    EXPECT_FALSE(run({}));
    EXPECT_FALSE(openUserSettings()->contains(QStringLiteral("Config")));
    EXPECT_FALSE(openUserSettings()->contains(QStringLiteral("ConTypeSave")));
    EXPECT_FALSE(openUserSettings()->contains(QStringLiteral("InternationalPrefix")));
}

TEST_F(ConfigurationCommandTest, OkStoresTheChoicesAndKeepsTheRest)
{
    store({0, 1, 1, ConfigRecord::kFlagNoConnectCaution}, 1);
    EXPECT_TRUE(run([](ConfigurationChoice& choice) {
        choice.fromLargest = true;
        choice.realTimeSearch = false;
        choice.internationalPrefix = QStringLiteral("0011");
    }));
    // fromLargest true writes speed-dial mode 2 and realTimeSearch false writes 0 into the second
    // field; the first field, the flags and conTypeSave 1 are untouched.
    EXPECT_EQ(info.GetConfig(), (ConfigRecord{0, 0, 2, ConfigRecord::kFlagNoConnectCaution}));
    EXPECT_EQ(info.GetConTypeSave(), 1);
    EXPECT_EQ(info.internationalPrefix(), QStringLiteral("0011"));
}

// A prefix the device cannot dial is refused as a whole: no other choice is stored with it.
TEST_F(ConfigurationCommandTest, OkWithAPrefixThatIsNoneStoresNothing)
{
    EXPECT_FALSE(run([](ConfigurationChoice& choice) {
        choice.fromLargest = true;
        choice.internationalPrefix = QStringLiteral("+1");
    }));
    EXPECT_FALSE(openUserSettings()->contains(QStringLiteral("Config")));
    EXPECT_EQ(info.internationalPrefix(), QStringLiteral("00"));
}

TEST_F(ConfigurationCommandTest, OkWithoutResetLeavesTheCautionAsItWas)
{
    // A saved connection says nothing about the caution: it must still be shown.
    store({1, 1, 1, 0}, 1);
    EXPECT_TRUE(run([](ConfigurationChoice&) {}));
    EXPECT_EQ(info.GetConfig().flags, 0);
    EXPECT_EQ(info.GetConTypeSave(), 1);
}

TEST_F(ConfigurationCommandTest, ResetBringsBackTheConnectionDialogAndTheCaution)
{
    store({1, 1, 2, ConfigRecord::kFlagNoConnectCaution | 0x100}, 1);
    EXPECT_TRUE(run([](ConfigurationChoice& choice) { choice.reset = true; }));
    // Reset clears only kFlagNoConnectCaution, keeping the other bit 0x100, and sets conTypeSave
    // back to 0.
    EXPECT_EQ(info.GetConfig(), (ConfigRecord{1, 1, 2, 0x100}));
    EXPECT_EQ(info.GetConTypeSave(), 0);
}

TEST_F(ConfigurationCommandTest, SmallestChoiceStoresOne)
{
    // fromLargest false writes 1, whatever mode was stored before, here 7.
    store({1, 1, 7, 0}, 1);
    EXPECT_TRUE(run([](ConfigurationChoice& choice) { choice.fromLargest = false; }));
    EXPECT_EQ(info.GetConfig().speedDialMode, 1);
}
} // namespace

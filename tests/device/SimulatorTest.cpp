/*
 * Checks the device simulator's start-up checks, its panel password from a file and its
 * fault-control endpoint. The refusal test runs the executable directly with fixed address and
 * port options, appends one bad set-up per case, and expects a non-zero exit, the case's text on
 * standard error and no ready line on standard output. The other tests start the simulator through
 * DeviceSimulator and startSimulator, then either read data with a password through
 * AbifDevice_ReadData or read and set faults over HTTP.
 */
#include "support/DeviceTestSupport.h"

#include <httplib.h>

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{
// mfpsim refuses a set-up it cannot honour with a message, before it serves anything.
TEST(SimulatorTest, RefusesBadSetUpWithAMessage)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString longName = folder.filePath(QStringLiteral("long.json"));
    const QString badId = folder.filePath(QStringLiteral("id.json"));
    const QString damaged = folder.filePath(QStringLiteral("damaged.state"));
    // The name is ABIF_FAX_NAME_CHARS repetitions of 'x', which the matching case expects to be
    // refused as too long.
    ASSERT_TRUE(writeFileBytes(longName, R"({"fax": [{"id": 1, "name": ")"
                                             + QByteArray(ABIF_FAX_NAME_CHARS, 'x') + R"("}]})"));
    // The email entry's id of 101 is what the simulator must reject as outside its range.
    ASSERT_TRUE(writeFileBytes(badId, R"({"email": [{"id": 101, "name": "n", "address": "a@b"}]})"));
    ASSERT_TRUE(writeFileBytes(damaged, "not a state"));
    const QString shortPassword = folder.filePath(QStringLiteral("short.password"));
    // Never written, so the option that names it must fail to read it.
    const QString missing = folder.filePath(QStringLiteral("missing.password"));
    // Two digits and a newline: a readable file that still lacks the four digits required.
    ASSERT_TRUE(writeFileBytes(shortPassword, "12\n"));
    // Each case pairs extra arguments with a fragment that must appear on standard error.
    struct Case
    {
        QStringList arguments;
        const char* message;
        QString environmentPassword = QString(); // empty: none in the environment
    };
    // Messages are matched as substrings, so some cases name only the option, as the
    // delayed-fax-ids and latency-ms cases do.
    const Case cases[] = {
        {{QStringLiteral("--password"), QStringLiteral("12")}, "--password takes four digits"},
        {{QStringLiteral("--password-file"), shortPassword},
         "--password-file takes a file holding four digits"},
        {{QStringLiteral("--password-file"), missing}, "--password-file: cannot read"},
        {{QStringLiteral("--password"), QStringLiteral("1234"), QStringLiteral("--password-file"),
          shortPassword},
         "give one"},
        {{}, "MFPSIM_PASSWORD must hold four digits", QStringLiteral("12a4")},
        {{QStringLiteral("--delayed-fax-ids"), QStringLiteral("3,201")}, "--delayed-fax-ids"},
        {{QStringLiteral("--latency-ms"), QStringLiteral("-1")}, "--latency-ms"},
        {{QStringLiteral("--demo"), QStringLiteral("--book"), longName}, "give one"},
        {{QStringLiteral("--book"), longName}, "name longer than 32 characters"},
        {{QStringLiteral("--book"), badId}, "outside its range"},
        {{QStringLiteral("--state"), damaged}, "not a readable address book state"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.arguments.join(QLatin1Char(' ')).toStdString());
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Inserting and then removing an empty value means a password inherited from the parent
        // environment never reaches the child; only the 12a4 case puts one there.
        environment.insert(QStringLiteral("MFPSIM_PASSWORD"), test.environmentPassword);
        if (test.environmentPassword.isEmpty())
            environment.remove(QStringLiteral("MFPSIM_PASSWORD"));
        process.setProcessEnvironment(environment);
        // The fixed address and port options come first and each case's arguments follow them.
        process.start(QStringLiteral(ABE_MFPSIM_PATH),
                      QStringList{QStringLiteral("--address"), testAddress(), QStringLiteral("--port"),
                                  QStringLiteral("0"), QStringLiteral("--snmp-port"), QStringLiteral("0")}
                          + test.arguments);
        // waitForFinished returns false after 20000 ms, so a simulator that starts serving instead
        // of refusing fails here rather than stalling the loop.
        ASSERT_TRUE(process.waitForFinished(20000));
        EXPECT_NE(0, process.exitCode());
        EXPECT_TRUE(process.readAllStandardError().contains(test.message));
        // With no ready line the refusal happened before anything was served.
        EXPECT_FALSE(process.readAllStandardOutput().contains("mfpsim ready"));
    }
    // The damaged state file is left for its owner to look at.
    EXPECT_EQ(QByteArray("not a state"), fileBytes(damaged));
}

// A password in a file (or the environment, as the other tests give it) stays out of the
// process list.
TEST(SimulatorTest, PanelPasswordComesFromAFile)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString passwordFile = folder.filePath(QStringLiteral("panel.password"));
    ASSERT_TRUE(writeFileBytes(passwordFile, "4321\n"));
    DeviceSimulator device;
    // With the helper's own panel password emptied, the reads below can only be judged against the
    // file's 4321.
    device.setPanelPassword(QString());
    ASSERT_TRUE(startSimulator(device, {QStringLiteral("--password-file"), passwordFile}));
    ScopedSet set;
    PasswordBuffer none{};
    PasswordBuffer right = passwordBuffer(QStringLiteral("4321"));
    // The same read of 8 is refused with the value-initialised buffer and accepted with the file's
    // digits, which shows the file was read.
    EXPECT_EQ(ABIF_E_PASSWORD, AbifDevice_ReadData(device.deviceId().c_str(), set, 8, none.data()));
    EXPECT_EQ(ABIF_OK, AbifDevice_ReadData(device.deviceId().c_str(), set, 8, right.data()));
}

// Starts with the control endpoint on, a 1 ms latency and fax id 7 delayed, sets a single fault,
// then checks that the endpoint shows every fault field with only that one changed.
TEST(SimulatorTest, ControlEndpointChangesOnlyTheFaultsItNames)
{
    DeviceSimulator device;
    ASSERT_TRUE(startSimulator(device, {QStringLiteral("--control"), QStringLiteral("--latency-ms"),
                                        QStringLiteral("1"), QStringLiteral("--delayed-fax-ids"),
                                        QStringLiteral("7")}));
    httplib::Client client(device.address().toStdString(), device.port());

    ASSERT_TRUE(device.setFaults(R"({"scannerBusy": true})"));
    const httplib::Result shown = client.Get("/control/faults");
    ASSERT_TRUE(shown);
    // The keys come in alphabetical order; the start-up values 7 and 1 are carried over,
    // scannerBusy is the fault just set, and the rest are false or 0.
    EXPECT_EQ(R"({"delayedFaxIds":[7],"dropUpdateAfterBytes":0,"latencyMs":1,"notReady":false,)"
              R"("panelBusy":false,"scannerBusy":true,"stallReadAfterBytes":0})",
              shown->body);

    // A misspelt key, a string where a number belongs, a fax id of 0, an array instead of an
    // object, and text that is not JSON.
    for (const char* refused : {R"({"scanerBusy": true})", R"({"latencyMs": "10"})",
                                R"({"delayedFaxIds": [0]})", R"([1])", "not json"}) {
        SCOPED_TRACE(refused);
        EXPECT_FALSE(device.setFaults(refused));
    }
    // A refused body must leave no partial change behind, so the faults read back byte for byte as
    // before.
    const httplib::Result unchanged = client.Get("/control/faults");
    ASSERT_TRUE(unchanged);
    EXPECT_EQ(shown->body, unchanged->body);

    DeviceSimulator withoutControl;
    // Without --control the same fault request that succeeded above must fail.
    ASSERT_TRUE(startSimulator(withoutControl, {}, 1));
    EXPECT_FALSE(withoutControl.setFaults(R"({"scannerBusy": true})"));
}
} // namespace

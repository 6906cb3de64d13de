/*
 * Runs FindDevices against a scripted discovery library loaded from ABE_SCRIPTED_DISCOVERY_PATH
 * and judges it by the log of calls that library keeps. ScriptedEngine loads the library, hands it
 * a script of answers and refusals, binds a CVantor to it and opens it, and Calls filters the log
 * by prefix. RecordingNotify collects every reported device with its index and can run a hook on
 * each report. Log lines are compared as text, such as the find lines built by the find helper, so
 * the expected lists must match them exactly and in order.
 */
#include "distribution/FindDevices.h"
#include "distribution/Vantor.h"
#include "support/QtPrinters.h"

#include <QLibrary>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace
{
// An engine bound to the scripted stand-in of the discovery library.
class ScriptedEngine
{
public:
    explicit ScriptedEngine(const char* script)
    {
        auto module = std::make_unique<QLibrary>(QStringLiteral(ABE_SCRIPTED_DISCOVERY_PATH));
        // Two engines of one test share the library; the first one to go must not unmap it.
        module->setLoadHints(QLibrary::PreventUnloadHint);
        EXPECT_TRUE(module->load()) << module->errorString().toStdString();
        // The script is handed to the library before the engine binds to it and opens it.
        const auto configure =
            reinterpret_cast<void (*)(const char*)>(module->resolve("ScriptedDiscoveryConfigure"));
        m_log = reinterpret_cast<const char* (*)()>(module->resolve("ScriptedDiscoveryLog"));
        EXPECT_TRUE(configure && m_log);
        configure(script);
        EXPECT_TRUE(engine.Bind(*module));
        // The unique_ptr is moved into the engine, so the library object lives as long as the
        // engine does.
        engine.retain(std::move(module));
        EXPECT_TRUE(engine.open());
    }

    // The calls made so far whose lines start with prefix.
    QStringList Calls(const QString& prefix) const
    {
        QStringList calls;
        // The log is read afresh on every call and split into lines, with empty ones dropped.
        const QStringList lines = QString::fromUtf8(m_log()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (const QString& line : lines) {
            if (line.startsWith(prefix)) {
                calls.append(line);
            }
        }
        return calls;
    }

    CVantor engine;

private:
    const char* (*m_log)() = nullptr;
};

class RecordingNotify : public IDiscoveryNotify
{
public:
    void deviceFound(int reported, const DiscoveredDevice& device) override
    {
        // The report is stored before the hook runs, so a cancel from the hook still leaves that
        // report recorded.
        indexes.push_back(reported);
        devices.push_back(device);
        if (onReport) {
            onReport();
        }
    }

    QStringList Addresses() const
    {
        QStringList addresses;
        for (const DiscoveredDevice& device : devices) {
            addresses.append(device.address);
        }
        return addresses;
    }

    std::vector<int> indexes;
    std::vector<DiscoveredDevice> devices;
    std::function<void()> onReport;
};

QString find(int ipVersion, int kind, const QString& target, int timeoutMs)
{
    // The line the scripted library logs for a find: version, kind, target and timeout in ms,
    // followed by options-ok.
    return QStringLiteral("find %1 %2 %3 %4 options-ok")
        .arg(QString::number(ipVersion), QString::number(kind), target, QString::number(timeoutMs));
}

QStringList ipv6Finds(const QString& target, int timeoutMs)
{
    // IPv6 finds are expected only on a machine that has an IPv6 address; otherwise the list is
    // empty.
    if (!isIpv6Available()) {
        return {};
    }
    return {find(5, 0, target, timeoutMs), find(5, 2, target, timeoutMs)};
}

TEST(FindDevicesTest, EachFindGetsAQuarterOfTheSearchTime)
{
    struct Case
    {
        int searchSeconds;
        int timeoutMs;
    };
    // Outside 1 to 60 seconds the search takes the settings' default of 4.
    const Case cases[] = {{4, 1000}, {7, 1750}, {1, 250}, {60, 15000}, {0, 1000}, {61, 1000}, {-3, 1000}};
    // The timeout is a quarter of the search time in ms: 7 seconds gives 7000 / 4 = 1750, while 0,
    // 61 and -3 fall back to 4 seconds and so give 1000.
    for (const Case& test : cases) {
        ScriptedEngine scripted("");
        RecordingNotify notify;
        FindDevices(notify, scripted.engine, test.searchSeconds, QStringLiteral("kvorna"),
                    QStringLiteral("192.168.1.0"));
        EXPECT_EQ(scripted.Calls(QStringLiteral("find")),
                  QStringList({find(1, 0, QStringLiteral("192.168.1.0"), test.timeoutMs),
                               find(1, 2, QStringLiteral("192.168.1.0"), test.timeoutMs)}))
            << test.searchSeconds;
        // Both community commands carry the given community, and since no port is given, no port
        // command appears.
        EXPECT_EQ(scripted.Calls(QStringLiteral("command")),
                  QStringList({QStringLiteral("command CmdSetCommunityFind kvorna"),
                               QStringLiteral("command CmdSetCommunityGetOption kvorna")}));
    }
}

TEST(FindDevicesTest, SubnetChoosesTheFinds)
{
    struct Case
    {
        QString subnet;
        QStringList finds;
    };
    const QString none = QStringLiteral("(none)");
    const QString ipv6 = QStringLiteral("fe80::1%2");
    // An empty subnet logs the target as (none) and adds IPv6 finds, an IPv6 subnet makes only
    // IPv6 finds, and a host name or an invalid address makes none.
    const Case cases[] = {
        {QString(), QStringList({find(1, 0, none, 1000), find(1, 2, none, 1000)}) + ipv6Finds(none, 1000)},
        {ipv6, ipv6Finds(ipv6, 1000)},
        {QStringLiteral("printer.example"), {}},
        {QStringLiteral("300.1.1.1"), {}},
    };
    for (const Case& test : cases) {
        ScriptedEngine scripted("");
        RecordingNotify notify;
        FindDevices(notify, scripted.engine, 4, QStringLiteral("public"), test.subnet);
        EXPECT_EQ(scripted.Calls(QStringLiteral("find")), test.finds) << test.subnet.toStdString();
    }
}

TEST(FindDevicesTest, ReportsEachAddressOnceIgnoringCaseAndOnlyWhenItCanBeQueried)
{
    ScriptedEngine scripted("answer 1 0 10.0.0.5\n"
                            "answer 1 0 10.0.0.9\n"
                            "answer 1 2 10.0.0.5\n"
                            "answer 1 2 10.0.0.6\n"
                            "answer 5 0 FE80::1\n"
                            "answer 5 2 fe80::1\n"
                            "refuse-query 10.0.0.9\n");
    RecordingNotify notify;
    FindDevices(notify, scripted.engine, 4, QStringLiteral("public"), QString());

    QStringList expected = {QStringLiteral("10.0.0.5"), QStringLiteral("10.0.0.6")};
    QStringList queries = {QStringLiteral("query 10.0.0.5 1 0 4"), QStringLiteral("query 10.0.0.9 1 0 4"),
                           QStringLiteral("query 10.0.0.6 1 2 4")};
    if (isIpv6Available()) {
        expected.append(QStringLiteral("FE80::1"));
        queries.append(QStringLiteral("query FE80::1 5 0 4"));
    }
    EXPECT_EQ(notify.Addresses(), expected);
    // A device already reported is not even asked again.
    EXPECT_EQ(scripted.Calls(QStringLiteral("query")), queries);
    // Every reported device carries the scripted name and location built from its own address,
    // with indexes counted from 0.
    for (std::size_t i = 0; i < notify.devices.size(); ++i) {
        const DiscoveredDevice& device = notify.devices[i];
        EXPECT_EQ(notify.indexes[i], static_cast<int>(i));
        EXPECT_EQ(device.name, QStringLiteral("name of ") + device.address);
        EXPECT_EQ(device.location, QStringLiteral("room of ") + device.address);
        EXPECT_EQ(device.model, QStringLiteral("Pelmora Quillon518"));
    }
}

TEST(FindDevicesTest, RefusedCommandEndsTheSearchBeforeAnyFind)
{
    for (const char* refused : {"refuse-command CmdSetCommunityFind",
                                "refuse-command CmdSetCommunityGetOption", "refuse-command CmdSetPort"}) {
        ScriptedEngine scripted(refused);
        RecordingNotify notify;
        // Port 16161 is given so that the port command is issued and can be the one refused.
        FindDevices(notify, scripted.engine, 4, QStringLiteral("public"), QStringLiteral("10.0.0.0"), 16161);
        EXPECT_TRUE(scripted.Calls(QStringLiteral("find")).isEmpty()) << refused;
    }
}

TEST(FindDevicesTest, PortIsSetOnlyWhenItIsNotTheStandardOne)
{
    ScriptedEngine standard("");
    RecordingNotify notify;
    FindDevices(notify, standard.engine, 4, QStringLiteral("public"), QStringLiteral("10.0.0.0"));
    EXPECT_TRUE(standard.Calls(QStringLiteral("command CmdSetPort")).isEmpty());

    ScriptedEngine other("");
    // notify is reused here, which does not matter because only the log of commands is checked.
    FindDevices(notify, other.engine, 4, QStringLiteral("public"), QStringLiteral("10.0.0.0"), 16161);
    EXPECT_EQ(other.Calls(QStringLiteral("command CmdSetPort")),
              QStringList(QStringLiteral("command CmdSetPort 16161")));
}

TEST(FindDevicesTest, FailedFirstIpv6FindLeavesOutTheSecondOnlyWhenItCouldNotBeMade)
{
    if (!isIpv6Available()) {
        GTEST_SKIP() << "no IPv6 address on this machine";
    }
    const QString target = QStringLiteral("fe80::1");
    // When the first IPv6 find answers -1, only that find is logged.
    ScriptedEngine unavailable("find-result 5 0 -1");
    RecordingNotify notify;
    FindDevices(notify, unavailable.engine, 4, QStringLiteral("public"), target);
    EXPECT_EQ(unavailable.Calls(QStringLiteral("find")), QStringList(find(5, 0, target, 1000)));

    ScriptedEngine failed("find-result 5 0 -5");
    // When it answers -5 instead, both IPv6 finds are logged.
    FindDevices(notify, failed.engine, 4, QStringLiteral("public"), target);
    EXPECT_EQ(failed.Calls(QStringLiteral("find")), ipv6Finds(target, 1000));
}

TEST(FindDevicesTest, CancelStopsReportsAndFinds)
{
    ScriptedEngine scripted("answer 1 0 10.0.0.5\nanswer 1 0 10.0.0.6\nanswer 1 2 10.0.0.7\n");
    RecordingNotify notify;
    // The hook cancels on the first report, so only one find, one query and one CmdCancel may
    // follow.
    notify.onReport = [&] { scripted.engine.cancel(); };
    FindDevices(notify, scripted.engine, 4, QStringLiteral("public"), QString());
    EXPECT_EQ(notify.Addresses(), QStringList(QStringLiteral("10.0.0.5")));
    EXPECT_EQ(scripted.Calls(QStringLiteral("find")).size(), 1);
    EXPECT_EQ(scripted.Calls(QStringLiteral("query")), QStringList(QStringLiteral("query 10.0.0.5 1 0 4")));
    EXPECT_EQ(scripted.Calls(QStringLiteral("command CmdCancel")).size(), 1);

    // A cancel that comes while the library is still being loaded is not lost.
    ScriptedEngine early("answer 1 0 10.0.0.5\n");
    // The cancel comes before FindDevices runs, and no find and no report may follow it.
    early.engine.cancel();
    RecordingNotify none;
    FindDevices(none, early.engine, 4, QStringLiteral("public"), QString());
    EXPECT_TRUE(early.Calls(QStringLiteral("find")).isEmpty());
    EXPECT_TRUE(none.devices.empty());
}
} // namespace

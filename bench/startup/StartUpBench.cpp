// The program's start-up, measured from outside as a user sees it: from starting the process to
// its main window shown with both books loaded, a full printer book from a simulated device on
// the network and a full PC Fax file (budget 400 ms). The window is there once the program
// answers a close request with 1: before, nobody answers, or the answer is 0.
#include "app/AddressEditorApp.h"
#include "app/SingleInstance.h"
#include "exchange/AdrInputOutput.h"
#include "exchange/RecordConversion.h"
#include "model/AdrData.h"
#include "support/DeviceSimulator.h"
#include "support/FullBooks.h"
#include "support/LibrarySupport.h"
#include "support/ScriptedExchangeUi.h"
#include "support/SimulatorBook.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

namespace
{
constexpr int kRuns = 15;
constexpr double kBudgetMs = 400;
// The program connects to a network device on the HTTP port; a loopback address of its own keeps
// it apart from the simulators of the tests and the other benchmarks.
const QString kDeviceAddress = QStringLiteral("127.0.4.1");
constexpr quint16 kDevicePort = 80;
// A start that takes this long has hung on a question or failed; it is ended.
constexpr qint64 kGiveUpMs = 30000;
// Between two close requests the benchmark waits this long for the program to end early.
constexpr int kPollIntervalMs = 1;

// The folders of the program under measurement: its settings, home, and the runtime folder of its
// single-instance socket, apart from any editor the user runs.
class ProgramSandbox
{
public:
    bool prepare(QString* error)
    {
        const QString runtime = m_folder.filePath(QStringLiteral("runtime"));
        if (!m_folder.isValid() || !QDir().mkpath(runtime)
            || !QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
            *error = QStringLiteral("no private temporary folder");
            return false;
        }
        // The close requests of this process find the socket through the same variable.
        qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
        m_environment = QProcessEnvironment::systemEnvironment();
        m_environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        m_environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_folder.filePath(QStringLiteral("user")));
        m_environment.insert(QStringLiteral("XDG_CONFIG_DIRS"), m_folder.filePath(QStringLiteral("system")));
        m_environment.insert(QStringLiteral("HOME"), m_folder.path());
        m_environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        return true;
    }

    QString filePath(const QString& name) const { return m_folder.filePath(name); }
    const QProcessEnvironment& environment() const { return m_environment; }

private:
    QTemporaryDir m_folder;
    QProcessEnvironment m_environment;
};

bool prepareBooks(const DeviceSimulator& device, const QString& pcFaxFile, QString* error)
{
    CAdrData full;
    fillFullBooks(full);
    ScopedSet printerSet;
    if (AddPrinterKinds(printerSet, full) != ResultCode::Ok || !writeBookToSimulator(device, printerSet)) {
        *error = QStringLiteral("the device did not take the full printer book");
        return false;
    }
    ScriptedExchangeUi noQuestions;
    CAdrInputOutput exchange(1033, &noQuestions);
    if (exchange.WritePcFaxFile(&full, pcFaxFile) != ResultCode::Ok) {
        *error = QStringLiteral("the full PC Fax file was not written");
        return false;
    }
    return true;
}

// Starts the program once and asks it to close until it agrees; the milliseconds from the start
// to that answer, none when the program ended or hung before.
std::optional<double> measureStart(const ProgramSandbox& sandbox, const QStringList& arguments)
{
    QProcess program;
    program.setProcessEnvironment(sandbox.environment());
    program.setProcessChannelMode(QProcess::MergedChannels);
    QElapsedTimer clock;
    clock.start();
    program.start(QStringLiteral(ABE_PROGRAM_PATH), arguments);
    std::optional<double> shownMs;
    while (clock.elapsed() < kGiveUpMs) {
        if (SingleInstance::requestClose(CAddressEditorApp::instanceName) == SingleInstance::kClosing) {
            shownMs = double(clock.nsecsElapsed()) / 1e6;
            break;
        }
        if (program.waitForFinished(kPollIntervalMs))
            break;
    }
    // A program that agreed to close must end by itself.
    const bool ended = shownMs && program.waitForFinished(int(kGiveUpMs));
    if (!ended) {
        program.kill();
        program.waitForFinished(int(kGiveUpMs));
    }
    if (!ended || program.exitStatus() != QProcess::NormalExit || program.exitCode() != 0) {
        std::fprintf(stderr, "the program did not %s (exit code %d):\n%s\n",
                     shownMs ? "end after agreeing to close" : "agree to close", program.exitCode(),
                     program.readAll().constData());
        return std::nullopt;
    }
    return shownMs;
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ProgramSandbox sandbox;
    DeviceSimulator device;
    const QString pcFaxFile = sandbox.filePath(QStringLiteral("full.abd"));
    QString error;
    if (!sandbox.prepare(&error) || !device.start(kDeviceAddress, kDevicePort, {}, &error)
        || !prepareBooks(device, pcFaxFile, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }

    const QStringList arguments{QStringLiteral("/NET"), kDeviceAddress, pcFaxFile};
    std::vector<double> startMs;
    // The first start fills the caches of the system; it is not counted.
    for (int run = 0; run <= kRuns; ++run) {
        const std::optional<double> elapsedMs = measureStart(sandbox, arguments);
        if (!elapsedMs)
            return 1;
        if (run > 0)
            startMs.push_back(*elapsedMs);
    }
    std::sort(startMs.begin(), startMs.end());
    std::printf("start-up to the shown main window, full books from a device and a file: median %.0f ms, "
                "worst %.0f ms over %d starts (budget %.0f ms)\n",
                startMs.at(startMs.size() / 2), startMs.back(), kRuns, kBudgetMs);
    return 0;
}

#include "distribution/DeviceSearch.h"

#include "discovery/PswApi.h"
#include "distribution/FindDevices.h"
#include "distribution/LoadDiscoveryLibrary.h"
#include "distribution/Vantor.h"

#include <QCoreApplication>
#include <QPointer>

#include <system_error>

static_assert(kStandardSnmpPort == kPswStandardPort,
              "the search and the discovery interface agree on the port");

namespace
{
// The search thread's work: find and bind the discovery library, open its session, search.
void runSearch(IDiscoveryNotify& notify, CVantor& engine, const QString& libraryFolder,
               const DiscoverySettings& settings)
{
    if (LoadDiscoveryLibrary(libraryFolder, &engine) && engine.open()) {
        FindDevices(notify, engine, settings.discoveryTimeOut, settings.communityName, settings.subnet,
                    settings.snmpPort);
    }
}
} // namespace

// The worker's side of the hand-over: it passes each device to the dialog's thread and waits
// there until the device was handled, the way a sent window message waits for its answer.
class DeviceSearch::Worker : public IDiscoveryNotify
{
public:
    Worker(DeviceSearch* owner, quint64 search) : m_owner(owner), m_search(search) {}

    void deviceFound(int reported, const DiscoveredDevice& device) override
    {
        DeviceSearch* owner = m_owner;
        const quint64 search = m_search;
        QMetaObject::invokeMethod(
            owner, [owner, search, reported, device] { owner->deliverDevice(search, reported, device); },
            Qt::QueuedConnection);
        ++m_sent;
        std::unique_lock<std::mutex> lock(owner->m_handOverMutex);
        owner->m_handedOver.wait(lock,
                                 [&] { return owner->m_devicesHandled >= m_sent || owner->m_abandoned; });
    }

private:
    DeviceSearch* const m_owner;
    const quint64 m_search;
    quint64 m_sent = 0;
};

DeviceSearch::DeviceSearch(QObject* parent) : QObject(parent)
{}

DeviceSearch::~DeviceSearch()
{
    stop();
}

bool DeviceSearch::start(const DiscoverySettings& settings)
{
    if (m_running) {
        return false;
    }
    joinWorker();
    m_engine = std::make_unique<CVantor>();
    {
        std::lock_guard<std::mutex> lock(m_handOverMutex);
        m_devicesHandled = 0;
        m_abandoned = false;
    }
    m_running = true;
    const quint64 search = ++m_searchNumber;
    CVantor* engine = m_engine.get();
    const QString folder =
        m_libraryFolder.isEmpty() ? QCoreApplication::applicationDirPath() : m_libraryFolder;
    try {
        m_thread = std::thread([this, search, engine, folder, settings] {
            Worker worker(this, search);
            runSearch(worker, *engine, folder, settings);
            QMetaObject::invokeMethod(
                this, [this, search] { finish(search); }, Qt::QueuedConnection);
        });
    } catch (const std::system_error&) {
        // No worker: the search ends at once, as it would have after finding nothing.
        QMetaObject::invokeMethod(
            this, [this, search] { finish(search); }, Qt::QueuedConnection);
    }
    return true;
}

void DeviceSearch::cancel()
{
    if (!m_running) {
        return;
    }
    {
        std::lock_guard<std::mutex> lock(m_handOverMutex);
        m_abandoned = true;
    }
    m_handedOver.notify_all();
    m_engine->cancel();
}

void DeviceSearch::stop()
{
    cancel();
    endSearch();
}

void DeviceSearch::deliverDevice(quint64 search, int index, const DiscoveredDevice& device)
{
    if (search != m_searchNumber) {
        return;
    }
    if (!m_engine->isCancelled()) {
        const QPointer<DeviceSearch> self(this);
        emit deviceFound(index, device);
        // A slot may have closed the dialog (and so stopped the search) or stopped it itself.
        if (!self || search != m_searchNumber) {
            return;
        }
    }
    {
        std::lock_guard<std::mutex> lock(m_handOverMutex);
        ++m_devicesHandled;
    }
    m_handedOver.notify_all();
}

void DeviceSearch::finish(quint64 search)
{
    if (search != m_searchNumber || !m_running) {
        return;
    }
    endSearch();
    emit searchEnded();
}

void DeviceSearch::endSearch()
{
    joinWorker();
    m_engine.reset();
    m_running = false;
    // Whatever the ended worker posted and is still queued goes unanswered.
    ++m_searchNumber;
}

void DeviceSearch::joinWorker()
{
    if (m_thread.joinable()) {
        m_thread.join();
    }
}

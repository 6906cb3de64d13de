#include "exchange/DistributionRun.h"

#include "abxchg/abxchgif.h"
#include "exchange/PrinterBookSend.h"

namespace
{
// Devices written at once. A device mostly waits on the network, so a thread each costs little;
// with 50 the largest distribution (100 devices) takes two rounds of the slowest answer.
constexpr int kParallelDevices = 50;
} // namespace

DistributionRun::DistributionRun(std::shared_ptr<const PrinterBookSend> book, QObject* parent)
    : QObject(parent), m_book(std::move(book))
{
    m_pool.setMaxThreadCount(kParallelDevices);
}

DistributionRun::~DistributionRun()
{
    stop();
}

void DistributionRun::start(const QList<DistributionTarget>& targets)
{
    if (isRunning() || targets.isEmpty())
        return;
    m_cancelled = false;
    m_pending = static_cast<int>(targets.size());
    for (const DistributionTarget& target : targets) {
        m_pool.start([this, target] {
            const quint32 result =
                m_cancelled ? quint32(ABIF_E_CANCELLED) : m_book->sendTo(target.address, target.password);
            // Queued to this object's thread; dropped when the object is gone by then.
            QMetaObject::invokeMethod(
                this, [this, row = target.row, result] { noteAnswer(row, result); }, Qt::QueuedConnection);
        });
    }
}

void DistributionRun::cancel()
{
    m_cancelled = true;
}

void DistributionRun::stop()
{
    cancel();
    m_pool.waitForDone();
}

void DistributionRun::noteAnswer(int row, quint32 result)
{
    --m_pending;
    emit deviceAnswered(row, result);
    if (m_pending == 0)
        emit finished();
}

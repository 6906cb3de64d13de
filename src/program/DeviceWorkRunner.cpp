#include "program/DeviceWorkRunner.h"

#include "resources/StringIds.h"
#include "resources/StringTable.h"

#include <QApplication>
#include <QEventLoop>
#include <QProgressDialog>
#include <QThread>

#include <memory>

namespace
{
// A read of a whole book over a cable takes milliseconds; a dialog that flashes up for them would
// only distract.
constexpr int kBusyDialogDelayMs = 400;

// Drops keyboard, mouse and touch input for every window while it exists. Repaints, timers and
// the worker's queued calls go on.
class InputBlocker : public QObject
{
public:
    InputBlocker() { qApp->installEventFilter(this); }
    ~InputBlocker() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::ContextMenu:
        case QEvent::Drop:
            return true;
        default:
            return QObject::eventFilter(watched, event);
        }
    }
};
} // namespace

void runOffGuiThread(QWidget* parent, const QString& activity, const std::function<void()>& work)
{
    const InputBlocker blocker;
    QApplication::setOverrideCursor(Qt::BusyCursor);

    QProgressDialog busy(activity, QString(), 0, 0, parent);
    busy.setWindowTitle(loadString(IDS_APP_TITLE));
    busy.setObjectName(QStringLiteral("deviceWork"));
    busy.setCancelButton(nullptr);
    busy.setWindowModality(Qt::ApplicationModal);
    busy.setMinimumDuration(kBusyDialogDelayMs);
    // The dialog appears by itself once the delay has passed from its first value.
    busy.setValue(0);

    QEventLoop loop;
    const std::unique_ptr<QThread> worker(QThread::create(work));
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    worker->start();
    if (worker->isRunning() || worker->isFinished()) {
        loop.exec();
        worker->wait();
    } else {
        // No thread could be started: the work still has to be done, if with the window frozen.
        work();
    }
    QApplication::restoreOverrideCursor();
}

void runOnGuiThread(const std::function<void()>& task)
{
    if (QThread::currentThread() == qApp->thread()) {
        task();
        return;
    }
    QMetaObject::invokeMethod(qApp, task, Qt::BlockingQueuedConnection);
}

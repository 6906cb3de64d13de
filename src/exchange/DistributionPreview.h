#pragma once

#include "exchange/BookDifference.h"
#include "exchange/DistributionRun.h"

#include <QMap>

#include <memory>
#include <mutex>

// What a distribution would do to each device, before anything is sent: the devices' books are
// read in parallel, as the send runs, and each is compared with the book to be sent. Each
// device's read result arrives on the starting thread as it answers.
class DistributionPreview : public QObject
{
    Q_OBJECT
public:
    explicit DistributionPreview(std::shared_ptr<const PrinterBookSend> book, QObject* parent = nullptr);

    // Starts reading; ignored while a preview is under way.
    void start(const QList<DistributionTarget>& targets);
    // The devices not yet read answer ABIF_E_CANCELLED.
    void cancel() { m_reads.cancel(); }
    // Cancels, and waits for the reads under way.
    void stop() { m_reads.stop(); }
    bool isRunning() const { return m_reads.isRunning(); }

    // What sending would change on the device of row, from its book as read to the book sent;
    // empty while that device has not been read.
    BookDifference differenceOf(int row) const;

signals:
    void deviceRead(int row, quint32 result);
    // After the last deviceRead of a preview.
    void finished();

private:
    quint32 readAndCompare(const DistributionTarget& target);

    std::shared_ptr<const PrinterBookSend> m_book;
    mutable std::mutex m_mutex;
    QMap<int, BookDifference> m_differences;
    // Last, so that its workers are joined before what they write to goes.
    DistributionRun m_reads;
};

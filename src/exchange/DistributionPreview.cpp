/*
 * Reuses DistributionRun's parallel worker loop, but its job reads each device's book instead of
 * writing it, and compares the printer sections with the book to be sent. Worker threads store
 * each difference under the target's row in a mutex-guarded map. The starting thread reads that
 * map through differenceOf, and learns of each device through deviceRead, forwarded from the run's
 * deviceAnswered.
 */
#include "exchange/DistributionPreview.h"

#include "abxchg/abxchgif.h"
#include "exchange/DeviceBookRead.h"
#include "exchange/PrinterBookSend.h"
#include "model/AdrData.h"

DistributionPreview::DistributionPreview(std::shared_ptr<const PrinterBookSend> book, QObject* parent)
    : QObject(parent), m_book(std::move(book)),
      m_reads([this](const DistributionTarget& target) {
          DeviceWriteOutcome read;
          read.result = readAndCompare(target);
          return read;
      })
{
    connect(&m_reads, &DistributionRun::deviceAnswered, this, &DistributionPreview::deviceRead);
    connect(&m_reads, &DistributionRun::finished, this, &DistributionPreview::finished);
}

void DistributionPreview::start(const QList<DistributionTarget>& targets)
{
    if (isRunning())
        return;
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        // Cleared first, so that rows of an earlier preview do not appear as differences of this
        // one.
        m_differences.clear();
    }
    m_reads.start(targets);
}

BookDifference DistributionPreview::differenceOf(int row) const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_differences.value(row);
}

quint32 DistributionPreview::readAndCompare(const DistributionTarget& target)
{
    CAdrData deviceBook;
    const quint32 result = readBookAt(target.address, target.password, deviceBook);
    // A failed read stores no difference, so differenceOf keeps answering empty for that row.
    if (result != ABIF_OK)
        return result;
    BookDifference difference = diffBooks(deviceBook, m_book->book(), kindsOfSections(kSectionPrinter));
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_differences.insert(target.row, std::move(difference));
    return result;
}

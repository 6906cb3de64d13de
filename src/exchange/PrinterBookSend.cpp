#include "exchange/PrinterBookSend.h"

#include "abxchg/AbifDestinationList.h"
#include "exchange/RecordConversion.h"

PrinterBookSend::PrinterBookSend(const CAdrData* books, SendObserver observer)
    : m_observer(std::move(observer))
{
    if (books)
        m_book.CopyFrom(books, kindsOfSections(kSectionPrinter));
    m_ready = books && AddPrinterKinds(m_set.get(), *books) == ResultCode::Ok;
}

quint32 PrinterBookSend::sendTo(const QString& address, int password) const
{
    if (!m_ready)
        return ABIF_E_FAILED;
    AbifDestinationList destination;
    const uint16_t libraryPassword =
        password >= 0 && password <= 9999 ? static_cast<uint16_t>(password) : uint16_t(ABIF_NO_PASSWORD);
    if (!destination.add(0, address.toStdU16String(), libraryPassword))
        return ABIF_E_INVALID_ARGUMENT;
    // Each destination is reached at its own address: no connected device is needed.
    AbifDevice_WriteData(nullptr, m_set.get(), 0, destination.records(), 1);
    const quint32 result = destination.at(0).result;
    if (m_observer)
        m_observer(address, result);
    return result;
}

/*
 * Builds one simulated device's address book side and starts it: it loads an optional starting
 * book from JSON, starts the book state, then listens for HTTP.
 */
#include "AddressBookDevice.h"

#include "BookJson.h"

#include <QFile>

// Members are initialized in declaration order, and m_service is declared after m_book, m_lock and
// m_faults, which it is given.
AddressBookDevice::AddressBookDevice(const DeviceOptions& options, SharedWorkers* workers)
    : m_options(options), m_book(options.statePath), m_lock(options.password), m_faults(options.faults),
      m_service(m_book, m_lock, m_faults, options.control, workers)
{}

bool AddressBookDevice::start(const QString& address, QString* error)
{
    DataSet initial;
    if (!m_options.bookPath.isEmpty()) {
        QFile file(m_options.bookPath);
        if (!file.open(QIODevice::ReadOnly)) {
            *error = QStringLiteral("cannot read %1").arg(m_options.bookPath);
            return false;
        }
        if (!readBookJson(file.readAll(), initial, error)) {
            *error = QStringLiteral("%1: %2").arg(m_options.bookPath, *error);
            return false;
        }
    }
    // With no book path, start gets null instead of an empty set. Short-circuiting means listen
    // only runs after the book has started.
    return m_book.start(m_options.bookPath.isEmpty() ? nullptr : &initial, error)
           && m_service.listen(address, m_options.httpPort, error);
}

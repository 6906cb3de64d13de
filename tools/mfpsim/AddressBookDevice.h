#pragma once

#include "BookState.h"
#include "DeviceOptions.h"
#include "DeviceService.h"
#include "PanelLock.h"

#include <QString>

#include <memory>

class SharedWorkers;

// The device's address book side as one piece: its book and state file, panel lock, faults and
// HTTP service, set up from the command line.
class AddressBookDevice
{
public:
    // workers: the threads that serve its requests, shared with other devices; null for its own.
    explicit AddressBookDevice(const DeviceOptions& options, SharedWorkers* workers = nullptr);

    // Loads the starting book and listens on the address. False, with the reason in *error.
    bool start(const QString& address, QString* error);
    quint16 port() const { return m_service.port(); }

private:
    const DeviceOptions m_options;
    BookState m_book;
    PanelLock m_lock;
    FaultControls m_faults;
    DeviceService m_service;
};

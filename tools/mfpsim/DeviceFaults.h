#pragma once

#include <QJsonObject>
#include <QString>

#include <mutex>
#include <set>

// The troubles the simulated device can be asked to have, from its command line or, at run
// time, from the control endpoint.
struct DeviceFaults
{
    bool notReady = false;
    bool scannerBusy = false;
    bool panelBusy = false;          // the address book is open on the device's panel
    std::set<quint16> delayedFaxIds; // fax entries used by faxes waiting for a delayed start
    int latencyMs = 0;               // added before every answer
    qint64 dropUpdateAfterBytes = 0; // an update's connection breaks after this many bytes; 0 never
    qint64 stallReadAfterBytes = 0;  // a read's answer stops after this many bytes; 0 never
};

// The faults as the control endpoint shows them.
QJsonObject faultsToJson(const DeviceFaults& faults);
// Changes the faults named in json and leaves the others; false, with faults untouched and the
// reason in *error, for an unknown name or a value of the wrong kind.
bool applyFaultsJson(const QJsonObject& json, DeviceFaults& faults, QString* error);
// "3,7" -> {3, 7}; false for anything but fax ids (1-200) separated by commas.
bool parseFaxIdList(const QString& text, std::set<quint16>& ids);

// The faults in force, read by every request and changed by the control endpoint.
class FaultControls
{
public:
    explicit FaultControls(const DeviceFaults& initial) : m_faults(initial) {}

    DeviceFaults current() const;
    bool apply(const QJsonObject& json, QString* error);

private:
    mutable std::mutex m_lock;
    DeviceFaults m_faults;
};

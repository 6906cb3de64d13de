#pragma once

#include <QString>
#include <QtGlobal>

// One row of the distribution dialog's device list.
struct _DEVICEITEMDATA
{
    QString name;    // the device's SysName; empty for a device added by hand
    QString address; // as found or typed
    QString reserved;
    qint32 password = -1; // panel lock password 0-9999; -1 for none
    qint32 status = -1;   // the library's result of the last send; -1 when never sent
    quint32 manual = 0;   // 1: added by hand, kept across searches
    quint32 ticked = 0;   // the row's tick, kept while a search rebuilds the list
};

// What the Status column shows for a send's result; empty for a row never sent.
QString distributionStatusText(qint32 status);
// Whether the last send to the row failed (and so is sent again by "Retry Failed Devices").
constexpr bool isFailedStatus(qint32 status)
{
    return status != -1 && status != 0;
}

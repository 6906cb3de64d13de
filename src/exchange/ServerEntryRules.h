#pragma once

#include "abxchg/abxchgif.h"
#include "exchange/ExchangeResult.h"
#include "resources/StringIds.h"

#include <QString>

// A server entry whose texts the device would refuse: a backup holding one is not restored.
struct RefusedServerEntry
{
    quint16 id = 0;
    QString name;
    StringId field = IDS_LOGIN_PASSWORD; // the label of the first field the device refuses
};

// Checks every server entry of the set against the device's character rule of each of its texts.
// ResultCode::BackupRefused with the first entry that fails in refused; ResultCode::ConversionFailed for a
// record that cannot be read.
ResultCode checkServerEntries(AbifDataHandle set, RefusedServerEntry& refused);

#pragma once

#include "exchange/ExchangeResult.h"

#include <QByteArray>
#include <QByteArrayView>

class CAdrData;

// Records as the bytes of the interface library's records container: how copied records reach
// another window or a later run of the program (through the system clipboard). Entries and
// groups of every kind travel, servers without their sharing records; subject and body do not.

// ResultCode::Ok, or ResultCode::ConversionFailed when an item does not fit its record.
ResultCode EncodeRecords(const CAdrData& data, QByteArray& bytes);
// Stores the container's records in data, each under its own id. ResultCode::DataCorrupt, with
// data untouched, for damaged bytes or a container of another content.
ResultCode DecodeRecords(QByteArrayView bytes, CAdrData& data);

#pragma once

#include "abxchg/DataSet.h"

#include <QByteArray>

#include <map>

// A kind's records keyed by their id (the first two bytes of every record with an id), in
// ascending id order. Where a set holds an id twice, the later record wins.
using RecordMap = std::map<quint16, QByteArray>;

RecordMap recordsById(const DataSet& set, RecordKind kind);
// The records back to back, in ascending id order, as a set holds them.
QByteArray concatenated(const RecordMap& records);

#pragma once

#include <QByteArray>
#include <QString>

struct BookDifference;

// The differences grouped by kind, for people: a heading per kind with its counts, then a row per
// record (what happened, id, name, the fields before and after). "No differences." when none.
QString differenceToText(const BookDifference& difference);
// The same for machines: {"<kind>": {"added": [...], "changed": [...], "removed": [...]}}, each
// record {"id", "name", "fields": {"<field>": {"before", "after"}}}; kinds without a change are
// left out. A write adds "snapshot": the id of the book the device held before it.
QByteArray differenceToJson(const BookDifference& difference, const QString& snapshot = {});

#pragma once

#include "exchange/BookDifference.h"

#include <QString>

// How the differences of a book read as counts: Show Changes lists them per kind, the
// distribution per device.

// "Fax Speed Dials (2 added, 0 changed, 8 removed)".
QString kindCountsText(BookKind kind, const KindCounts& counts);

// The counts of every kind that changes, in the differences' order; "No changes" when none does.
QString changeSummary(const BookDifference& difference);

// Whether the difference removes any record.
bool removesRecords(const BookDifference& difference);

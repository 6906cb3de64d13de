#pragma once

#include <QStringList>

#include <cstdint>
#include <vector>

// The fields of the columns of a table without titles, told by what the columns hold, from the
// table's first records: a column where most values are e-mail addresses feeds the e-mail
// address, the first where most are numbers a fax can dial the fax number (further ones other
// numbers), and the first remaining column of text the name; the rest feed nothing. Empty when
// no column holds addresses or numbers: the content then tells nothing.
std::vector<uint32_t> csvFieldsByContent(const std::vector<QStringList>& records, int columns);

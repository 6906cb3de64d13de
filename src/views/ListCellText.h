#pragma once

#include "document/ColumnLayout.h"
#include "model/ListItemKey.h"

#include <QString>

class CAdrData;

// The text of a list cell: the column's text for the record behind key, as the list shows it
// ("   Fax" in Type, "   Group" in Register / Group of a group, "%03d" ids, "(%d)" member
// counts, a PC Fax note on one line ...). Empty when the kind has no such column or the record
// does not exist.
QString listCellText(const CAdrData& books, ListItemKey key, quint16 column);

// The text a text column sorts by: the cell text, except that a PC Fax note keeps its line
// breaks and an FTP server's share name counts too.
QString listSortText(const CAdrData& books, ListItemKey key, quint16 column);

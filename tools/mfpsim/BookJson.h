#pragma once

#include "abxchg/DataSet.h"

#include <QByteArray>
#include <QString>

// A printer address book written by hand as JSON (demo-book.json shows every field):
//   {"fax": [{"id", "name", "number"}], "faxGroups": [{"id", "name", "members": [ids]}],
//    "email": [{"id", "name", "address"}], "emailGroups": [{"id", "name", "members"}],
//    "servers": [{"id", "type": "smb"|"ftp", "name", "address", "port", "loginName",
//                 "loginPassword", "path", "shareName"}],
//    "subject": "...", "body": "..."}
// Every part may be left out. False, with the reason in *error, for a text longer than its field
// or anything else the device could not hold.
bool readBookJson(const QByteArray& json, DataSet& book, QString* error);

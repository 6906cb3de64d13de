#pragma once

#include <QList>
#include <QPair>
#include <QString>

class CAdrGroup;
class CAdrMemberAioEmail;
class CAdrMemberAioFax;
class CAdrMemberAioServer;
class CAdrMemberPcFax;

// A record's fields as texts under stable keys ("name", "number", "address", "server",
// "shareName", "path", "loginName", "password", "port", "company", "note", "commMode",
// "members"), in the order the user reads them in the record's editor. What is compared, printed
// and read back field by field. The server's password is among them: whoever shows them decides
// how to hide it.
using FieldTexts = QList<QPair<QString, QString>>;

FieldTexts fieldTextsOf(const CAdrMemberAioFax& entry);
FieldTexts fieldTextsOf(const CAdrMemberAioEmail& entry);
FieldTexts fieldTextsOf(const CAdrMemberAioServer& entry);
FieldTexts fieldTextsOf(const CAdrMemberPcFax& entry);
// Members are the ids in ascending order, joined by commas.
FieldTexts fieldTextsOf(const CAdrGroup& group);

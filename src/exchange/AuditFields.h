#pragma once

#include "exchange/AuditLog.h"
#include "exchange/ExchangeResult.h"

#include <QString>

// The name of the local user who runs this program: the account's name, else $USER.
QString localUserName();

// A result as the audit log keeps it: "ok", or what failed in a few words with its number.
QString auditResult(ResultCode code);

// An entry stamped with this moment and the local user, for a write of source ("program",
// "abectl") to the device at deviceAddress.
AuditEntry newAuditEntry(const QString& source, const QString& command, const QString& deviceAddress);

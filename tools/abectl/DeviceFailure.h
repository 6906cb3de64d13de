#pragma once

#include "exchange/ExchangeResult.h"

#include <QString>

// What went wrong with the device, and what the user can do about it, in one sentence that
// begins with the device's name.
QString deviceFailureText(const QString& device, ResultCode code);
// The sentence without the device's name.
QString failureAdvice(ResultCode code);
// A few words for the audit log and the machine-readable results: "ok", "password refused" ...
QString resultWord(ResultCode code);

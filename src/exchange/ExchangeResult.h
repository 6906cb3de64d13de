#pragma once

#include <QtGlobal>

// Result codes of the exchange operations: every operation returns one, never throws; the
// document alone turns them into messages.
enum ExchangeResult : quint16 {
    kResultOk = 0,
    kResultInvalidCall = 1,
    kResultImportFailed = 2,
    kResultConversionFailed = 3,
    kResultWriteFailed = 5,
    kResultReadFailed = 6,
    kResultDeviceNotReady = 7,
    kResultPasswordRefused = 8,
    kResultExportFailed = 9,
    kResultCancelled = 10,
    kResultBookFull = 11,
    kResultScannerInUse = 12,
    kResultBookInUse = 13,
    kResultDataCorrupt = 14,
    kResultFaxDelayed = 15,
    // Every panel password is refused for a while after too many wrong ones: asking again is no use.
    kResultPanelLocked = 16,
};

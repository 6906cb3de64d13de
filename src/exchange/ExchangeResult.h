#pragma once

#include <QtGlobal>

// Result codes of the exchange operations and of the document's commands: every operation
// returns one, never throws; the document alone turns them into messages. The numbers are those
// the messages show ("%s (%d)"); no number means two things.
enum class ResultCode : quint16 {
    Ok = 0,
    InvalidCall = 1,
    ImportFailed = 2,
    ConversionFailed = 3,
    WriteFailed = 5,
    ReadFailed = 6,
    DeviceNotReady = 7,
    PasswordRefused = 8,
    ExportFailed = 9,
    Cancelled = 10,
    BookFull = 11,
    ScannerInUse = 12,
    BookInUse = 13,
    DataCorrupt = 14,
    FaxDelayed = 15,
    PanelLocked = 17, // too many wrong panel passwords: the device refuses every one for a minute
    // The document's own: a device failure while the connection is being chosen (the user is
    // asked whether to retry), and the printer address book switched off in the settings.
    DeviceRetry = 16,
    DeviceAccessOff = 18,
    // A backup holding a server entry whose texts the device refuses: nothing of it is restored.
    BackupRefused = 19,
    // A program of another user of this computer listens where the device should answer.
    ForeignListener = 20,
    // The device's book was changed by someone else since it was read: nothing was written.
    BookChanged = 21,
    // The book the device held could not be kept for undoing the write: nothing was written.
    SnapshotFailed = 22,
};

// The number of a code, for messages and logs.
constexpr int resultNumber(ResultCode code)
{
    return static_cast<int>(code);
}

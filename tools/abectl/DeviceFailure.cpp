/*
 * Turns a ResultCode into text for the user: a sentence of advice, that sentence prefixed with the
 * device's label, or a few words for logs and machine-readable output. Both switches fall back to
 * the no-answer text for any code they do not list, so an unlisted code is reported as an
 * unreachable device.
 */
#include "DeviceFailure.h"

QString failureAdvice(ResultCode code)
{
    // Cancelled means no password was available to answer the panel's question. A password that
    // was given but rejected arrives as PasswordRefused, once CommandLineExchangeUi::outcomeOf has
    // translated it.
    switch (code) {
    case ResultCode::Ok:
        return QStringLiteral("done");
    case ResultCode::Cancelled:
        return QStringLiteral("the panel is locked and no password was given: set ABECTL_PASSWORD or use "
                              "--password-file");
    case ResultCode::PasswordRefused:
        return QStringLiteral("the panel password was refused: give the device's password in ABECTL_PASSWORD "
                              "or the file of --password-file");
    // Unlike PasswordRefused, the advice is to wait rather than to change the password, since
    // every password is refused for a while.
    case ResultCode::PanelLocked:
        return QStringLiteral(
            "the panel refuses every password for a while after too many wrong ones: wait a "
            "minute and try again with the right one");
    case ResultCode::ScannerInUse:
        return QStringLiteral("the scanner is in use: try again when the device is idle");
    case ResultCode::BookInUse:
        return QStringLiteral("the address book is being edited on the device's panel: try again when it is "
                              "free");
    case ResultCode::FaxDelayed:
        return QStringLiteral("fax entries held by faxes waiting for a delayed start were left as they were: "
                              "send again when those faxes are gone");
    case ResultCode::DataCorrupt:
        return QStringLiteral("the device's answer is not an address book: check that the address names a "
                              "Quillon518");
    case ResultCode::BookFull:
        return QStringLiteral("the book holds more records than the device has room for");
    case ResultCode::ConversionFailed:
        return QStringLiteral("a record does not fit the device (a text too long, or a character it cannot "
                              "keep): shorten it and try again");
    case ResultCode::BackupRefused:
        return QStringLiteral("the backup holds a server entry the device would refuse: nothing of it was "
                              "written");
    case ResultCode::ForeignListener:
        return QStringLiteral("a program of another user of this computer answers at the device's address, "
                              "in place of the device: nothing was sent to it, the panel password neither; "
                              "ask the administrator to check the device's USB service");
    case ResultCode::BookChanged:
        return QStringLiteral("the device's address book was changed by someone else since it was read: "
                              "nothing was written; run the command again to write against it as it is now");
    case ResultCode::SnapshotFailed:
        return QStringLiteral("the book the device holds could not be kept as a snapshot for undoing the "
                              "write, so nothing was written: check that the state folder beside the audit "
                              "log is yours and the disk has room");
    // Any code not listed above lands here, so this text assumes the device could not be reached.
    default:
        return QStringLiteral("the device did not answer: check that it is on and reachable, and its address "
                              "and port");
    }
}

QString deviceFailureText(const QString& device, ResultCode code)
{
    // Example: label "usb" with ScannerInUse gives "device usb: the scanner is in use: try again
    // when the device is idle".
    return QStringLiteral("device %1: %2").arg(device, failureAdvice(code));
}

QString resultWord(ResultCode code)
{
    // Codes without a case of their own read "no answer". Ok reads "ok" here but "done" in
    // failureAdvice.
    switch (code) {
    case ResultCode::Ok:
        return QStringLiteral("ok");
    case ResultCode::Cancelled:
        return QStringLiteral("no password");
    case ResultCode::PasswordRefused:
        return QStringLiteral("password refused");
    case ResultCode::PanelLocked:
        return QStringLiteral("panel locked");
    case ResultCode::ScannerInUse:
        return QStringLiteral("scanner in use");
    case ResultCode::BookInUse:
        return QStringLiteral("book in use");
    case ResultCode::FaxDelayed:
        return QStringLiteral("fax entries held back");
    case ResultCode::DataCorrupt:
        return QStringLiteral("answer damaged");
    case ResultCode::ConversionFailed:
        return QStringLiteral("record refused");
    case ResultCode::BackupRefused:
        return QStringLiteral("backup refused");
    case ResultCode::ForeignListener:
        return QStringLiteral("another user's listener");
    case ResultCode::BookChanged:
        return QStringLiteral("changed by someone else");
    case ResultCode::SnapshotFailed:
        return QStringLiteral("snapshot not kept");
    default:
        return QStringLiteral("no answer");
    }
}

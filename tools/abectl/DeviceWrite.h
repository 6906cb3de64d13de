#pragma once

#include <QString>

class CAdrInputOutput;
struct Book;
struct DeviceChoice;

// How a command writes a book to a device.
struct DeviceWriteRequest
{
    QString command; // for the audit log: "write", "restore", "import"
    bool dryRun = false;
    bool json = false; // the differences as JSON instead of text
};

// Reads the device, lays the kinds the book gives over what it holds, prints the differences and,
// unless it is a dry run, sends them (and nothing else) and notes the write in the audit log.
// The exchange must be connected to the device. Answers the exit code.
int writeBookToDevice(CAdrInputOutput& exchange, const DeviceChoice& device, Book& book,
                      const DeviceWriteRequest& request);

#pragma once

#include "CommandLineExchangeUi.h"
#include "PanelPassword.h"
#include "exchange/AdrInputOutput.h"

#include <QString>
#include <QStringList>

class QCommandLineParser;
struct Book;
struct DeviceChoice;

// What every command that reads or writes books holds: the panel password's source, the
// answers to the exchange layer's questions, and the exchange itself.
class CommandSession
{
public:
    explicit CommandSession(const QString& passwordFile);

    // Checks the password file; false after saying why on stderr.
    bool checkPasswordFile();
    // Connects the exchange to the device and reads its printer book; false after saying why on
    // stderr.
    bool readDevice(const DeviceChoice& device, Book& book);

    PanelPassword password;
    CommandLineExchangeUi ui;
    CAdrInputOutput exchange;
};

void addPasswordOption(QCommandLineParser& parser);
// The formats of the commands that print for people and for machines.
QStringList textOrJsonFormats();
// Adds --format with the choices, the first the default.
void addFormatOption(QCommandLineParser& parser, const QStringList& choices);
// The format chosen; false, with the reason in *error, for one not among the choices.
bool formatFromOptions(const QCommandLineParser& parser, const QStringList& choices, QString& format,
                       QString* error);
// The device (none when not given) and the format; false, with the reason in *error.
bool deviceAndFormatFromOptions(const QCommandLineParser& parser, const QStringList& formats,
                                DeviceChoice& device, QString& format, QString* error);

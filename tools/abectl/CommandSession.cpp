/*
 * Holds the objects a book command needs, and the option helpers the commands share for
 * --password-file, --format and the device. The helpers leave their reasons in *error, and the
 * session's checks print theirs on stderr.
 */
#include "CommandSession.h"

#include "BookSources.h"
#include "Console.h"
#include "DeviceFailure.h"
#include "DeviceOption.h"

#include <QCommandLineParser>

namespace
{
// The library's texts in English: abectl speaks to administrators' scripts.
constexpr quint32 kEnglish = 1033;
} // namespace

// Members are built in declaration order, so the ui receives an already constructed PanelPassword
// and the exchange an already constructed ui. Reordering the members in the header would hand them
// unbuilt objects.
CommandSession::CommandSession(const QString& passwordFile)
    : password(passwordFile), ui(password), exchange(kEnglish, &ui)
{}

bool CommandSession::checkPasswordFile()
{
    QString error;
    if (password.checkFile(&error))
        return true;
    printError(error);
    return false;
}

bool CommandSession::readDevice(const DeviceChoice& device, Book& book)
{
    QString error;
    // The book is read only after connecting. A connection failure prints connectDevice's own
    // message, and a read failure is told through deviceFailureText with the device's label.
    if (!connectDevice(exchange, device, &error)) {
        printError(error);
        return false;
    }
    const ResultCode result = readDeviceBook(exchange, book);
    if (result == ResultCode::Ok)
        return true;
    printError(deviceFailureText(device.label(), result));
    return false;
}

void addPasswordOption(QCommandLineParser& parser)
{
    parser.addOption({QStringLiteral("password-file"),
                      QStringLiteral("Read the panel password from FILE (yours, mode 0600). Without it: "
                                     "ABECTL_PASSWORD, or a prompt when on a terminal."),
                      QStringLiteral("FILE")});
}

QStringList textOrJsonFormats()
{
    return {QStringLiteral("text"), QStringLiteral("json")};
}

void addFormatOption(QCommandLineParser& parser, const QStringList& choices)
{
    parser.addOption({QStringLiteral("format"),
                      QStringLiteral("Output as %1 (default %2).")
                          .arg(choices.join(QStringLiteral(" or ")), choices.first()),
                      QStringLiteral("FORMAT"), choices.first()});
}

bool formatFromOptions(const QCommandLineParser& parser, const QStringList& choices, QString& format,
                       QString* error)
{
    format = parser.value(QStringLiteral("format"));
    // The check is exact and case-sensitive, so "JSON" is refused when the choices are "text" and
    // "json".
    if (choices.contains(format))
        return true;
    *error =
        QStringLiteral("unknown format '%1': choose %2").arg(format, choices.join(QStringLiteral(" or ")));
    return false;
}

bool deviceAndFormatFromOptions(const QCommandLineParser& parser, const QStringList& formats,
                                DeviceChoice& device, QString& format, QString* error)
{
    return deviceFromOptions(parser, device, error) && formatFromOptions(parser, formats, format, error);
}

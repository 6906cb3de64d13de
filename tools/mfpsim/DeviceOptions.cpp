/*
 * Declares the simulator's command-line options and its help text, and turns the parsed options
 * into DeviceOptions, including the initial faults and the panel password. readDeviceOptions reads
 * the number options first, then the password, the delayed fax ids and the choice of start book.
 * It returns false with a message at the first problem. The byte limits and fax ids go straight
 * into options->faults as they are read; the port, paths, password, latency and switches are
 * stored only once every check has passed.
 */
#include "DeviceOptions.h"

#include <QFile>

namespace
{
// A path in the Qt resource system, used as the book file when --demo is given.
const QString kDemoBook = QStringLiteral(":/mfpsim/demo-book.json");
// Where the panel password comes from when no option names it: unlike an argument, the
// environment does not show in the process list.
const char* const kPasswordVariable = "MFPSIM_PASSWORD";
// A password file holds four digits and perhaps a line end; anything much longer is no such file.
constexpr qint64 kMaxPasswordFileBytes = 64;

// An option left out keeps value as the caller set it. The port therefore keeps options->httpPort
// even though --port shows a default in the help.
bool readNumber(const QCommandLineParser& parser, const QString& name, qint64 max, qint64& value,
                QString* message)
{
    if (!parser.isSet(name))
        return true;
    bool isNumber = false;
    // toLongLong refuses text that is not a whole number, e.g. 1.5 or 10ms. A minus sign passes
    // here and is refused by the range check.
    const qint64 number = parser.value(name).toLongLong(&isNumber);
    if (!isNumber || number < 0 || number > max) {
        *message = QStringLiteral("--%1 takes a whole number from 0 to %2").arg(name).arg(max);
        return false;
    }
    value = number;
    return true;
}

// Exactly four ASCII digits; leading zeros count, so 0042 is accepted.
bool isPanelPassword(const QString& text)
{
    if (text.size() != 4)
        return false;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

// The panel password from --password, --password-file or the environment, in that order of
// preference; an empty one for none. The messages never show the password.
bool readPanelPassword(const QCommandLineParser& parser, QString& password, QString* message)
{
    const QString onCommandLine = QStringLiteral("password");
    const QString fromFile = QStringLiteral("password-file");
    // Naming both options is refused rather than letting one win. The environment is read only
    // when neither option is given.
    if (parser.isSet(onCommandLine) && parser.isSet(fromFile)) {
        *message = QStringLiteral("--password and --password-file both give the panel password; give one");
        return false;
    }
    // Each source sets its own refusal, so the message names where the bad password came from
    // without showing it.
    QString refusal;
    if (parser.isSet(onCommandLine)) {
        password = parser.value(onCommandLine);
        refusal = QStringLiteral("--password takes four digits");
    } else if (parser.isSet(fromFile)) {
        QFile file(parser.value(fromFile));
        if (!file.open(QIODevice::ReadOnly)) {
            *message = QStringLiteral("--password-file: cannot read %1").arg(file.fileName());
            return false;
        }
        // At most 64 bytes are read and then trimmed, so a trailing line end or spaces are
        // dropped: "1234\n" becomes 1234.
        password = QString::fromLatin1(file.read(kMaxPasswordFileBytes).trimmed());
        refusal = QStringLiteral("--password-file takes a file holding four digits");
    } else if (qEnvironmentVariableIsSet(kPasswordVariable)) {
        password = qEnvironmentVariable(kPasswordVariable);
        refusal = QStringLiteral("%1 must hold four digits").arg(QLatin1String(kPasswordVariable));
    } else {
        // Having no source means no password, which is not an error.
        password.clear();
        return true;
    }
    if (!isPanelPassword(password)) {
        *message = refusal;
        return false;
    }
    return true;
}
} // namespace

// Fixed help text: nothing in it is read from the options or from the limits the code enforces.
QString deviceServiceDescription()
{
    return QStringLiteral(
        "Address book service (HTTP on --address and --port):\n"
        "  GET /addressbook/status, GET /addressbook, POST /addressbook/changes, PUT /addressbook;\n"
        "  see docs/device-protocol.md. Capacities: 200 fax entries, 6 fax groups, 100 e-mail\n"
        "  entries, 10 e-mail groups, 32 servers, subject 50 and body 200 characters; a book\n"
        "  beyond them is refused whole (0x20000011). With a panel password (--password,\n"
        "  --password-file or the environment variable MFPSIM_PASSWORD, which unlike --password\n"
        "  keep it out of the process list), every request on the book needs it; after 5 wrong\n"
        "  passwords within a minute every password is refused for a minute (0x20000003 with the\n"
        "  header X-Abif-Locked: locked).\n"
        "State: with --state the book is kept in FILE (mode 0600), written atomically after every\n"
        "  change and loaded at start when it exists; --demo or --book start from a JSON book\n"
        "  instead (and write it to FILE).\n"
        "Faults: --not-ready, --scanner-busy (0x2000000E), --panel-busy (changes refused with\n"
        "  0x2000000F), --delayed-fax-ids (changes of those fax entries are held back, the rest is\n"
        "  written, 0x20000012), --latency-ms, --drop-update-after-bytes (an update's connection\n"
        "  breaks after that many bytes of its body; the book stays as it was),\n"
        "  --stall-read-after-bytes (a read's answer falls silent after that many bytes).\n"
        "Control (with --control): GET /control/faults shows the faults as JSON, POST\n"
        "  /control/faults with a JSON object changes those it names, e.g.\n"
        "  {\"scannerBusy\": true, \"delayedFaxIds\": [3, 7], \"latencyMs\": 200}.\n"
        "Once every service listens, a line \"mfpsim ready: http ADDRESS:PORT ...\" is printed.");
}

void addDeviceOptions(QCommandLineParser& parser)
{
    // Options given a value name take an argument; the rest are switches read with isSet. Only
    // --port has a default, 80.
    parser.addOptions({
        {QStringLiteral("port"),
         QStringLiteral("TCP port of the address book service (default 80; 0: any free port)."),
         QStringLiteral("port"), QStringLiteral("80")},
        {QStringLiteral("state"), QStringLiteral("Keep the address book in this file."),
         QStringLiteral("file")},
        {QStringLiteral("demo"), QStringLiteral("Start from the bundled demo address book.")},
        {QStringLiteral("book"), QStringLiteral("Start from this JSON address book."),
         QStringLiteral("file")},
        {QStringLiteral("password"),
         QStringLiteral("Panel lock password, four digits (default: MFPSIM_PASSWORD, else none)."),
         QStringLiteral("digits")},
        {QStringLiteral("password-file"),
         QStringLiteral("Read the panel lock password, four digits, from this file."),
         QStringLiteral("file")},
        {QStringLiteral("not-ready"), QStringLiteral("Report the device as not ready.")},
        {QStringLiteral("scanner-busy"), QStringLiteral("Report the scanner as in use.")},
        {QStringLiteral("panel-busy"), QStringLiteral("Report the address book as in use on the panel.")},
        {QStringLiteral("delayed-fax-ids"),
         QStringLiteral("Fax entries held by delayed-start faxes, e.g. 3,7."), QStringLiteral("ids")},
        {QStringLiteral("latency-ms"), QStringLiteral("Wait this long before every answer."),
         QStringLiteral("ms")},
        {QStringLiteral("drop-update-after-bytes"),
         QStringLiteral("Break an update's connection after this many bytes of its body."),
         QStringLiteral("bytes")},
        {QStringLiteral("stall-read-after-bytes"),
         QStringLiteral("Fall silent after sending this many bytes of the book."), QStringLiteral("bytes")},
        {QStringLiteral("control"), QStringLiteral("Serve the control endpoint /control/faults.")},
    });
}

bool readDeviceOptions(const QCommandLineParser& parser, DeviceOptions* options, QString* message)
{
    qint64 port = options->httpPort;
    // Read as qint64 and narrowed to int below; the 600000 limit keeps it in range.
    qint64 latency = 0;
    DeviceFaults& faults = options->faults;
    if (!readNumber(parser, QStringLiteral("port"), 65535, port, message)
        || !readNumber(parser, QStringLiteral("latency-ms"), 600000, latency, message)
        || !readNumber(parser, QStringLiteral("drop-update-after-bytes"), INT32_MAX,
                       faults.dropUpdateAfterBytes, message)
        || !readNumber(parser, QStringLiteral("stall-read-after-bytes"), INT32_MAX,
                       faults.stallReadAfterBytes, message))
        return false;
    QString password;
    if (!readPanelPassword(parser, password, message))
        return false;
    // parseFaxIdList leaves the ids as they were when it fails.
    if (parser.isSet(QStringLiteral("delayed-fax-ids"))
        && !parseFaxIdList(parser.value(QStringLiteral("delayed-fax-ids")), faults.delayedFaxIds)) {
        *message = QStringLiteral("--delayed-fax-ids takes fax ids from 1 to 200 separated by commas");
        return false;
    }
    // Checked after the other options, so a wrong number or password is reported first.
    if (parser.isSet(QStringLiteral("demo")) && parser.isSet(QStringLiteral("book"))) {
        *message = QStringLiteral("--demo and --book both name the book to start from; give one");
        return false;
    }
    // The 65535 limit makes the cast lossless. A port of 0 passes through, which the help
    // describes as any free port.
    options->httpPort = static_cast<quint16>(port);
    options->statePath = parser.value(QStringLiteral("state"));
    // Empty when neither --demo nor --book is given.
    options->bookPath =
        parser.isSet(QStringLiteral("demo")) ? kDemoBook : parser.value(QStringLiteral("book"));
    options->password = password;
    options->control = parser.isSet(QStringLiteral("control"));
    // The latency and the three switches are assigned whether given or not, so they replace what
    // options->faults held.
    faults.latencyMs = static_cast<int>(latency);
    faults.notReady = parser.isSet(QStringLiteral("not-ready"));
    faults.scannerBusy = parser.isSet(QStringLiteral("scanner-busy"));
    faults.panelBusy = parser.isSet(QStringLiteral("panel-busy"));
    return true;
}

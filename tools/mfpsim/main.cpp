// mfpsim: one simulated Quillon518 on one address. It prints a line starting with "mfpsim ready"
// once every service listens, so that a test can wait for it.
#include "AddressBookDevice.h"
#include "DeviceOptions.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("A simulated Pelmora Quillon518 for tests and demos.\n\n")
                                     + deviceServiceDescription());
    parser.addHelpOption();
    parser.addOption({QStringLiteral("address"),
                      QStringLiteral("The device's IP address (default 127.0.0.1)."), QStringLiteral("ip"),
                      QStringLiteral("127.0.0.1")});
    addDeviceOptions(parser);
    parser.process(app);

    DeviceOptions options;
    QString message;
    if (!readDeviceOptions(parser, &options, &message)) {
        err << "mfpsim: " << message << Qt::endl;
        return 2;
    }
    const QString address = parser.value(QStringLiteral("address"));
    AddressBookDevice device(options);
    if (!device.start(address, &message)) {
        err << "mfpsim: " << message << Qt::endl;
        return 1;
    }
    out << "mfpsim ready: http " << address << ':' << device.port() << Qt::endl;
    return app.exec();
}

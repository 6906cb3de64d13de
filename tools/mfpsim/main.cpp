// mfpsim: one simulated Quillon518 on one address. It prints a line starting with "mfpsim ready"
// once every service listens, so that a test can wait for it.
#include "AddressBookDevice.h"
#include "SimulatorOptions.h"
#include "SnmpAgent.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);

    SimulatorOptions options;
    QString message;
    switch (parseSimulatorOptions(app.arguments(), &options, &message)) {
    case ParseOutcome::HelpShown:
        out << message;
        return 0;
    case ParseOutcome::Failed:
        err << "mfpsim: " << message << Qt::endl;
        return 2;
    case ParseOutcome::Run:
        break;
    }

    const QString address = options.address.toString();
    AddressBookDevice device(options.device);
    if (!device.start(address, &message)) {
        err << "mfpsim: " << message << Qt::endl;
        return 1;
    }
    SnmpAgent agent(options.community, {options.name, options.location, options.description, options.model});
    if (!agent.listen(options.address, options.snmpPort, &message)) {
        err << "mfpsim: SNMP on " << address << ':' << options.snmpPort << ": " << message << Qt::endl;
        return 1;
    }
    out << "mfpsim ready: http " << address << ':' << device.port() << " snmp " << address << ':'
        << agent.port() << Qt::endl;
    return app.exec();
}

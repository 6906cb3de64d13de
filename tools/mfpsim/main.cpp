// mfpsim: simulated Quillon518s, one or many (--devices), in one process. It prints a line
// starting with "mfpsim ready" once every service listens, so that a test can wait for it.
#include "SimulatedDevices.h"
#include "SimulatorOptions.h"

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

    SimulatedDevices devices(options);
    if (!devices.start(&message)) {
        err << "mfpsim: " << message << Qt::endl;
        return 1;
    }
    out << "mfpsim ready: " << devices.listeningText() << Qt::endl;
    return app.exec();
}

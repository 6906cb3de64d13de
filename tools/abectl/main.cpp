/*
 * Starts a Qt core application and passes its arguments to runCommandLine.
 */
#include "CommandLine.h"

#include <QCoreApplication>

int main(int argc, char* argv[])
{
    const QCoreApplication application(argc, argv);
    return runCommandLine(QCoreApplication::arguments());
}

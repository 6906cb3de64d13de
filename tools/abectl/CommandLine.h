#pragma once

#include <QStringList>

// Runs the subcommand the arguments name (the program's own name first) and answers the exit
// code.
int runCommandLine(const QStringList& arguments);

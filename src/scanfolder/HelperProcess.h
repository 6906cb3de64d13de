#pragma once

#include <QByteArray>
#include <QStringList>

// Runs the privileged helper: command is the program and its leading arguments (pkexec and the
// helper's path, or the helper alone), arguments follow as a list, never through a shell. The
// input (a password) goes to its standard input and nowhere else. Waits for it with the event loop
// running, so that the window keeps painting while the user answers the consent dialog, but takes
// no user input meanwhile. The helper's exit code; -1 when it could not be started or crashed.
int runHelperProcess(const QStringList& command, const QStringList& arguments, const QByteArray& input);

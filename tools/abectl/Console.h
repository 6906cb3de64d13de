#pragma once

#include <QByteArray>
#include <QString>

// Results go to standard output, messages to standard error, so that a script can pipe the one
// and still see the other.
void writeOut(const QByteArray& bytes);
void writeOutLine(const QString& line);
// "abectl: <message>" on standard error.
void printError(const QString& message);

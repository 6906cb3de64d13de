/*
 * Writes raw bytes and lines to stdout and "abectl: "-prefixed messages to stderr, flushing after
 * each write so both streams appear in the order written.
 */
#include "Console.h"

#include <cstdio>

void writeOut(const QByteArray& bytes)
{
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
    std::fflush(stdout);
}

void writeOutLine(const QString& line)
{
    writeOut(line.toUtf8() + '\n');
}

void printError(const QString& message)
{
    const QByteArray line = QByteArrayLiteral("abectl: ") + message.toUtf8() + '\n';
    std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stderr);
    std::fflush(stderr);
}

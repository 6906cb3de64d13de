#pragma once

#include <QStringList>

// The subcommands. Each takes its arguments with its own name first and answers the exit code.
int runRead(const QStringList& arguments);
int runDiff(const QStringList& arguments);
int runWrite(const QStringList& arguments);
int runRestore(const QStringList& arguments);
int runImport(const QStringList& arguments);
int runExport(const QStringList& arguments);
int runBackup(const QStringList& arguments);
int runDiscover(const QStringList& arguments);
int runDistribute(const QStringList& arguments);
int runLog(const QStringList& arguments);

#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// What one run of abectl did.
struct AbectlResult
{
    int exitCode = -1;
    bool finished = false; // false: it hung, or crashed
    QByteArray out;
    QByteArray err;
};

// Runs abectl as a user would, with its audit log and home in a temporary folder of the test's
// own and no panel password unless one is given.
class AbectlProcess
{
public:
    AbectlProcess();

    bool isValid() const { return m_folder.isValid(); }
    QString filePath(const QString& name) const { return m_folder.filePath(name); }
    QString auditLogPath() const;

    void setPanelPassword(const QString& password);
    AbectlResult run(const QStringList& arguments) const;

private:
    QTemporaryDir m_folder;
    QProcessEnvironment m_environment;
};

bool writeFile(const QString& path, const QByteArray& content);
QByteArray readFile(const QString& path);

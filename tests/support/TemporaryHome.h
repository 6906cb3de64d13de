#pragma once

#include <QByteArray>
#include <QTemporaryDir>

// Points HOME at a temporary folder for its lifetime, so that the default PC Fax file, the
// documents folder and the audit log (under HOME's state folder) of the program under test are
// the test's own.
class TemporaryHome
{
public:
    TemporaryHome() : m_savedHome(qgetenv("HOME")), m_savedState(qgetenv("XDG_STATE_HOME"))
    {
        qputenv("HOME", m_folder.path().toUtf8());
        qunsetenv("XDG_STATE_HOME");
    }
    ~TemporaryHome()
    {
        qputenv("HOME", m_savedHome);
        if (!m_savedState.isEmpty())
            qputenv("XDG_STATE_HOME", m_savedState);
    }
    TemporaryHome(const TemporaryHome&) = delete;
    TemporaryHome& operator=(const TemporaryHome&) = delete;

    bool isValid() const { return m_folder.isValid(); }
    QString path() const { return m_folder.path(); }
    QString filePath(const QString& name) const { return m_folder.filePath(name); }

private:
    QTemporaryDir m_folder;
    QByteArray m_savedHome;
    QByteArray m_savedState;
};

/*
 * Gets the panel password once and caches it. It tries the password file, then the environment
 * variable, then a hidden prompt when stdin is a terminal. HiddenInput turns echo off for the
 * lifetime of a scope and restores the saved terminal settings on exit. Raw file bytes and the
 * typed line are overwritten after conversion, and the destructor overwrites the cached string.
 */
#include "PanelPassword.h"

#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <iostream>
#include <string>

#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace
{
// At most this many bytes are read, and only their first line is used.
constexpr qint64 kLongestPasswordFile = 256;

// Echo off while the password is typed, and back on whatever happens.
class HiddenInput
{
public:
    HiddenInput()
    {
        // tcgetattr fails when stdin is not a terminal. The terminal is then left untouched, and
        // the destructor restores nothing.
        m_saved = tcgetattr(STDIN_FILENO, &m_settings) == 0;
        if (!m_saved)
            return;
        termios hidden = m_settings;
        hidden.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        // TCSAFLUSH drops input typed before the switch, so it cannot leak into the password line.
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &hidden);
    }
    ~HiddenInput()
    {
        if (m_saved)
            tcsetattr(STDIN_FILENO, TCSAFLUSH, &m_settings);
    }
    HiddenInput(const HiddenInput&) = delete;
    HiddenInput& operator=(const HiddenInput&) = delete;

private:
    termios m_settings{};
    bool m_saved = false;
};
} // namespace

PanelPassword::PanelPassword(QString passwordFile) : m_file(std::move(passwordFile))
{}

PanelPassword::~PanelPassword()
{
    // fill keeps the length and overwrites every character before the string is released.
    if (m_password)
        m_password->fill(QLatin1Char(' '));
}

bool PanelPassword::checkFile(QString* error) const
{
    // An empty path means no file was given, so there is nothing to check.
    if (m_file.isEmpty())
        return true;
    struct stat status
    {};
    // stat follows symbolic links. The target must be a regular file.
    if (::stat(QFile::encodeName(m_file).constData(), &status) != 0 || !S_ISREG(status.st_mode)) {
        *error = QStringLiteral("cannot read the password file %1: give a file that holds the panel password")
                     .arg(m_file);
        return false;
    }
    // The owner must be the real user id, and no group or other permission bit may be set. Mode
    // 0640 gives 0640 & 0077 = 040, so it is refused and reported as "0640"; 0600 and 0400 pass.
    if (status.st_uid != ::getuid() || (status.st_mode & 0077) != 0) {
        *error =
            QStringLiteral("the password file %1 may be read by others (mode %2): make it yours and "
                           "run 'chmod 600 %1'")
                .arg(m_file, QString::number(status.st_mode & 0777, 8).rightJustified(4, QLatin1Char('0')));
        return false;
    }
    return true;
}

std::optional<QString> PanelPassword::password()
{
    // Once asked, the cached result is returned even when it is nullopt, so the terminal is
    // prompted at most once.
    if (m_asked)
        return m_password;
    m_asked = true;
    if (!m_file.isEmpty())
        m_password = fromFile();
    else if (qEnvironmentVariableIsSet(kEnvironmentVariable))
        m_password = qEnvironmentVariable(kEnvironmentVariable);
    else if (::isatty(STDIN_FILENO))
        m_password = fromTerminal();
    return m_password;
}

int PanelPassword::panelNumber()
{
    const std::optional<QString> text = password();
    // Anything longer than four characters is refused. "12345" gives -1, and "0042" gives 42.
    if (!text || text->isEmpty() || text->size() > 4)
        return -1;
    bool ok = false;
    const int number = text->toInt(&ok);
    return ok && number >= 0 ? number : -1;
}

std::optional<QString> PanelPassword::fromFile() const
{
    QString error;
    QFile file(m_file);
    if (!checkFile(&error) || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray content = file.read(kLongestPasswordFile);
    // Only the first line, trimmed. "1234\n" gives "1234".
    const QString password = QString::fromUtf8(content).section(QLatin1Char('\n'), 0, 0).trimmed();
    content.fill('\0');
    return password;
}

std::optional<QString> PanelPassword::fromTerminal()
{
    std::fputs("Panel password: ", stderr);
    std::fflush(stderr);
    std::string line;
    {
        // The scope ends right after getline, so echo is back on before the newline is printed.
        const HiddenInput hidden;
        std::getline(std::cin, line);
    }
    // The user's Enter was not echoed, so the line is ended here.
    std::fputs("\n", stderr);
    const QString password = QString::fromStdString(line).trimmed();
    std::fill(line.begin(), line.end(), '\0');
    return password;
}

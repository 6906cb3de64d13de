#pragma once

#include <QString>

#include <optional>

// Where the device's panel lock password comes from, in this order: the file of
// --password-file, the environment variable ABECTL_PASSWORD, a prompt on the terminal when
// standard input is one. Never the command line: it shows in the process list and the shell's
// history.
class PanelPassword
{
public:
    static constexpr const char* kEnvironmentVariable = "ABECTL_PASSWORD";

    explicit PanelPassword(QString passwordFile = {});
    ~PanelPassword();
    PanelPassword(const PanelPassword&) = delete;
    PanelPassword& operator=(const PanelPassword&) = delete;

    // Checks the password file before anything is sent: it must be the user's own and readable
    // by nobody else (mode 0600, or 0400 as systemd hands credentials over). False, with the
    // reason in *error, when it is not.
    bool checkFile(QString* error) const;

    // The password, asked for once and then kept; nothing when there is none to be had.
    std::optional<QString> password();
    // The password as the device's lock takes it: 0-9999, or -1 for none or one that is not
    // four digits at most.
    int panelNumber();

private:
    std::optional<QString> fromFile() const;
    static std::optional<QString> fromTerminal();

    QString m_file;
    bool m_asked = false;
    std::optional<QString> m_password;
};

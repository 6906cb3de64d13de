#pragma once

#include <QString>
#include <QTemporaryDir>

// Points the program's settings, user and machine-wide, at a temporary folder, so that tests never
// read or write the developer's own settings. They stay pointed there after the sandbox is gone.
class SettingsSandbox
{
public:
    SettingsSandbox();
    SettingsSandbox(const SettingsSandbox&) = delete;
    SettingsSandbox& operator=(const SettingsSandbox&) = delete;

    bool isValid() const { return m_folder.isValid(); }
    QString userFolder() const;
    QString systemFolder() const;

private:
    QTemporaryDir m_folder;
};

#include "support/SettingsSandbox.h"

#include <QSettings>

namespace
{
void pointSettingsAt(const QString& user, const QString& system)
{
    // NativeFormat is the INI format on Unix, the registry on Windows: set both.
    for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        QSettings::setPath(format, QSettings::UserScope, user);
        QSettings::setPath(format, QSettings::SystemScope, system);
    }
}
} // namespace

SettingsSandbox::SettingsSandbox()
{
    pointSettingsAt(userFolder(), systemFolder());
}

QString SettingsSandbox::userFolder() const
{
    return m_folder.filePath(QStringLiteral("user"));
}

QString SettingsSandbox::systemFolder() const
{
    return m_folder.filePath(QStringLiteral("system"));
}

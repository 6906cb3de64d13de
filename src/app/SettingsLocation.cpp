#include "app/SettingsLocation.h"

#include "resources/StringIds.h"
#include "resources/StringTable.h"

namespace
{
// The key text "Pelmora\Quillon518": the maker, then the model.
QStringList registryKeyParts()
{
    return loadString(IDS_REGISTRY_KEY).split(QLatin1Char('\\'));
}
} // namespace

std::unique_ptr<QSettings> openUserSettings()
{
    const QStringList parts = registryKeyParts();
    // QSettings turns the slash into a sub-key, so the model and the profile name become
    // Quillon518\Address Book Editor below the maker.
    const QString application =
        parts.mid(1).join(QLatin1Char('/')) + QLatin1Char('/') + loadString(IDS_PROFILE_NAME);
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, parts.value(0),
                                       application);
}

std::unique_ptr<QSettings> openMachineSettings()
{
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::SystemScope,
                                       registryKeyParts().value(0), loadString(IDS_PROFILE_NAME));
}

QString machineDeviceGroup()
{
    return registryKeyParts().value(1);
}

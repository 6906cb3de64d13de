#pragma once

#include <QSettings>
#include <QString>

#include <memory>

// Where the program keeps its settings. The per-user values live under
// Software\Pelmora\Quillon518\Address Book Editor (the registry of the current user on Windows, the
// user's configuration folder elsewhere); an installer may put machine-wide defaults under
// Software\Pelmora\Address Book Editor (the language) and its sub-key Quillon518 (connection).
std::unique_ptr<QSettings> openUserSettings();
std::unique_ptr<QSettings> openMachineSettings();
// The group of the machine-wide settings that holds the connection defaults ("Quillon518").
QString machineDeviceGroup();

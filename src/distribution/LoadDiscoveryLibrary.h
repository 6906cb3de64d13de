#pragma once

#include <QString>

class CDynamicLoadLibrary;

// Finds the discovery library among the shared libraries in the program's folder: loads each in
// turn (by name) and offers it to the engine's Bind. The engine keeps the first library it binds;
// the others are freed. False when none binds.
bool LoadDiscoveryLibrary(const QString& programFolder, CDynamicLoadLibrary* engine);

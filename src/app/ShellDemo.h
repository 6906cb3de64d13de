#pragma once

class CAddressEditorApp;

// Runs what the program shows after its start-up; returns the exit code.
int RunShellDemo(CAddressEditorApp& app);

#pragma once

class CAddressEditorApp;

// Creates the document, lets it connect and load both address books, shows the window and runs
// the program until it ends; the exit code. 1 when the user cancelled the connection.
int runAddressBookEditor(CAddressEditorApp& app);

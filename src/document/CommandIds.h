#pragma once

// The commands of the menus, tool bar and shortcut keys, by the ids they send. The document
// carries out the first group; the main window the second.
enum DocumentCommand : int {
    kCmdCheckForUpdate = 32771,
    kCmdNewPcFaxFile = 32772,
    kCmdOpenPcFaxFile = 32773,
    kCmdImport = 32774,
    kCmdSaveAll = 32777,
    kCmdSavePcFax = 32778,
    kCmdSavePrinter = 32779,
    kCmdSavePcFaxAs = 32780,
    kCmdEnvironmentalSettings = 32781,
    kCmdDelete = 32783,
    kCmdCustomizeView = 32788,
    kCmdSortFirst = 32789, // the View > Sort commands are the ids from here to kCmdSortLast
    kCmdSortLast = 32804,
    kCmdEdit = 32806,
    kCmdEmailMessageSettings = 32807,
    kCmdNewServer = 32808,
    kCmdNewPcFaxEntry = 32809,
    kCmdNewPcFaxGroup = 32810,
    kCmdNewFaxEntry = 32812,
    kCmdNewFaxGroup = 32813,
    kCmdNewEmailEntry = 32814,
    kCmdNewEmailGroup = 32815,
    kCmdNewPrinterMenu = 32816, // the tool bar's drop-down button of the printer book's New commands
    kCmdNewPcFaxMenu = 32817,   // the same for the PC Fax book
    kCmdExport = 32848,
    kCmdBackup = 32861,
    kCmdRestore = 32862,
    kCmdConnectToAnotherDevice = 32865,
    kCmdDistribute = 32867,
    kCmdShowChanges = 32868,
    kCmdDeviceHistory = 32874,
    kCmdFirstMembership = 36001, // "Current Membership": the groups of the selection's kind, in id order
    kCmdLastMembership = 36500,  // room for every PC Fax group
    kCmdCopy = 57634,
    kCmdSearch = 57636,
    kCmdPaste = 57637,
    kCmdSelectAll = 57642,
    kCmdUndo = 57643,
    kCmdRedo = 57644,
};

enum FrameCommand : int {
    kCmdToggleStandardBar = 32785,
    kCmdToggleSearchBar = 32786,
    kCmdToggleStatusBar = 59393,
    kCmdAbout = 57664,
    kCmdExit = 57665,
    kCmdHelp = 57670,
    kCmdNextPane = 57680,
    kCmdPreviousPane = 57681,
};

#pragma once

// The document's commands, by the ids the menus, tool bar and accelerators send.
enum DocumentCommand : int {
    kCmdCheckForUpdate = 32771,
    kCmdNewPcFaxFile = 32772,
    kCmdOpenPcFaxFile = 32773,
    kCmdSaveAll = 32777,
    kCmdSavePcFax = 32778,
    kCmdSavePrinter = 32779,
    kCmdSavePcFaxAs = 32780,
    kCmdEnvironmentalSettings = 32781,
    kCmdNewServer = 32808,
    kCmdNewPcFaxEntry = 32809,
    kCmdNewPcFaxGroup = 32810,
    kCmdNewFaxEntry = 32812,
    kCmdNewFaxGroup = 32813,
    kCmdNewEmailEntry = 32814,
    kCmdNewEmailGroup = 32815,
    kCmdConnectToAnotherDevice = 32865,
    kCmdUndo = 57643,
    kCmdRedo = 57644,
};

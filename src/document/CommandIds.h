#pragma once

#include "document/TreeNodeKind.h"

// The commands of the menus, tool bar and shortcut keys, by the ids they send. The document
// carries out the first group (forwarding Select All, Search and the sorts to the entry list);
// the main window the second. The document alone decides whether any of them is enabled.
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
    // View > Sort, one command per column of the entry list.
    kCmdSortType = 32789,
    kCmdSortRegisterGroup = 32790,
    kCmdSortId = 32791,
    kCmdSortName = 32792,
    kCmdSortRegisterGroupInfo = 32793,
    kCmdSortCompany = 32794,
    kCmdSortNote = 32795,
    kCmdSortServerType = 32796,
    kCmdSortShareName = 32797,
    kCmdSortUpdatedOn = 32798,
    kCmdSortPhoneNumber = 32799,
    kCmdSortEmailAddress = 32800,
    kCmdSortServerName = 32801,
    kCmdSortPath = 32802,
    kCmdSortLoginName = 32803,
    kCmdSortPortNumber = 32804,
    kCmdSortFirst = kCmdSortType,
    kCmdSortLast = kCmdSortPortNumber,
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

// Where a command is asked from. The menus, the tool bar and the keys act on the active view's
// selection; a context menu acts on the rows or the node it opened on, and a few of its rules are
// narrower or wider than the window's (see CAddressEditorDoc::isCommandEnabled).
enum class CommandOrigin { Window, ListMenu, TreeMenu };

struct CommandSource
{
    CommandOrigin origin = CommandOrigin::Window;
    TreeNodeKind node = TreeNodeKind::NODE_NONE; // the context menu's node
};

inline bool isFrameCommand(int command)
{
    switch (command) {
    case kCmdToggleStandardBar:
    case kCmdToggleSearchBar:
    case kCmdToggleStatusBar:
    case kCmdAbout:
    case kCmdExit:
    case kCmdHelp:
    case kCmdNextPane:
    case kCmdPreviousPane:
        return true;
    default:
        return false;
    }
}

inline bool isSortCommand(int command)
{
    return command >= kCmdSortFirst && command <= kCmdSortLast;
}

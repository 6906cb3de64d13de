#pragma once

class SharingOperations;
struct ScanAccount;

// What the server editor's Computer Settings wizard works with: the operations on this computer
// and the document's scanner account. Without operations the wizard is not offered.
struct QuickSettingAccess
{
    SharingOperations* operations = nullptr;
    ScanAccount* scanAccount = nullptr;
};

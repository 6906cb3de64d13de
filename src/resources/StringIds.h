#pragma once

// Ids of the program's string resources. Where the original resources gave a text a number, the
// number is kept, because messages and settings refer to texts by it; texts that had none get
// numbers of their own from 40000 upwards.
enum StringId : unsigned {
    IDS_SERVER_TYPE_SMB = 40000,
    IDS_SERVER_TYPE_FTP = 40001,
    IDS_DEFAULT_FILE_NAME = 40002,
    IDS_DEFAULT_EXT_ABK = 40003,
    IDS_FILTER_BACKUP = 40004,
    IDS_MEMBER_COUNT = 61246,
    IDS_DEFAULT_EXT_ABD = 61249,
};

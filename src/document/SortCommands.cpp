/*
 * Maps a View > Sort command id to the entry-list column it sorts by, through a fixed table
 * searched from the top. A command not in the table gives nullopt.
 */
#include "document/SortCommands.h"

#include "document/CommandIds.h"

namespace
{
struct SortCommand
{
    int command;
    ColumnKey column;
};

// Every command and every column appears once, so each command has exactly one column and each
// column exactly one command.
constexpr SortCommand kSortCommands[] = {
    {kCmdSortType, COL_TYPE},
    {kCmdSortRegisterGroup, COL_REGISTER_GROUP},
    {kCmdSortId, COL_ID},
    {kCmdSortName, COL_NAME},
    {kCmdSortRegisterGroupInfo, COL_REGISTER_GROUP_INFO},
    {kCmdSortCompany, COL_COMPANY},
    {kCmdSortNote, COL_NOTE},
    {kCmdSortServerType, COL_SERVER_TYPE},
    {kCmdSortShareName, COL_SHARE_NAME},
    {kCmdSortUpdatedOn, COL_UPDATED_ON},
    {kCmdSortPhoneNumber, COL_PHONE_NUMBER},
    {kCmdSortEmailAddress, COL_EMAIL_ADDRESS},
    {kCmdSortServerName, COL_SERVER_NAME},
    {kCmdSortPath, COL_PATH},
    {kCmdSortLoginName, COL_LOGIN_NAME},
    {kCmdSortPortNumber, COL_PORT_NUMBER},
};
} // namespace

std::optional<ColumnKey> sortColumnOf(int command)
{
    for (const SortCommand& sort : kSortCommands) {
        if (sort.command == command)
            return sort.column;
    }
    return std::nullopt;
}

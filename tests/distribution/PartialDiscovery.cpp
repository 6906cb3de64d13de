// A library with nine of the discovery library's ten exports: PSWFindDeviceSNMP, which the
// program never calls, is missing, so the program must not take it for the discovery library.
#include "discovery/PswApi.h"

PSW_API std::int32_t PSWInit(std::uint32_t* session)
{
    *session = 1;
    return kPswOk;
}

PSW_API std::int32_t PSWUnInit(std::uint32_t)
{
    return kPswOk;
}

PSW_API std::int32_t PSWCommandString(std::uint32_t, const char*, const char*, std::int32_t*)
{
    return kPswOk;
}

PSW_API std::int32_t PSWFindDeviceSNMPEx(std::uint32_t, const char*, std::int32_t, std::int32_t,
                                         PswSearchOptions, std::int32_t, std::int32_t, std::int32_t*)
{
    return kPswOk;
}

PSW_API std::int32_t PSWFindResetPosition(std::uint32_t)
{
    return kPswOk;
}

PSW_API std::int32_t PSWGetDeviceNext(std::uint32_t, char*, char*, char*, char*)
{
    return kPswNoAnswer;
}

PSW_API std::int32_t PSWRefreshOptions(std::uint32_t)
{
    return kPswOk;
}

PSW_API std::int32_t PSWGetOptionValueString(std::uint32_t, const char*, std::int32_t, char*)
{
    return kPswNoAnswer;
}

PSW_API std::int32_t PSWInitDeviceEx(std::uint32_t, const char*, std::int32_t, std::int32_t, PswSearchOptions,
                                     std::int32_t, std::int32_t)
{
    return kPswNoAnswer;
}

#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// SNMP v1/v2c messages as plain values, encoded and decoded with net-snmp. Both ends of our
// discovery use it: the discovery library asks, the device simulator's agent answers.
namespace snmp
{
using ObjectId = std::vector<std::uint32_t>;

enum class Version : long {
    V1 = 0,
    V2c = 1,
};

enum class PduType : int {
    Get = 0xA0,
    GetNext = 0xA1,
    Response = 0xA2,
};

enum class ValueType {
    Null,           // the value slot of a request
    Text,           // OCTET STRING
    NoSuchObject,   // v2c: the object is unknown
    NoSuchInstance, // v2c: the object exists, the instance does not
    EndOfMibView,   // v2c: a GETNEXT past the last object
    Other,          // any other type; its value is not kept
};

enum ErrorStatus : long {
    kNoError = 0,
    kNoSuchName = 2, // v1's answer for an unknown object
};

struct VarBind
{
    ObjectId name;
    ValueType type = ValueType::Null;
    std::string text;
};

struct Message
{
    Version version = Version::V2c;
    std::string community;
    PduType type = PduType::Get;
    std::int32_t requestId = 0;
    long errorStatus = kNoError;
    long errorIndex = 0;
    std::vector<VarBind> bindings;
};

// The datagram of a message; empty when net-snmp cannot encode it.
std::vector<std::uint8_t> encode(const Message& message);

// Reads one datagram. False for anything that is not a well-formed v1 or v2c GET, GETNEXT or
// RESPONSE message.
bool decode(const std::uint8_t* data, std::size_t size, Message* message);
} // namespace snmp

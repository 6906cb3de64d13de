/*
 * Converts between plain snmp::Message values and SNMP v1/v2c datagrams with net-snmp. encode
 * fills a net-snmp PDU from the message and builds it forward into a malloc'd buffer. decode
 * checks the outer sequence and version itself, lets snmp_parse fill a PDU, then copies the PDU's
 * fields back. Both hold one mutex around every library call and work on a copy of a session made
 * once by snmp_sess_init. Two switch helpers map value types each way, and any type they do not
 * list becomes Other without its value.
 */
#include "discovery/SnmpMessage.h"

#include <net-snmp/net-snmp-config.h>
#include <net-snmp/net-snmp-includes.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>

namespace snmp
{
namespace
{
// net-snmp keeps global state (request counters, statistics) without locks of its own.
std::mutex& codecMutex()
{
    // A function-local static is built on first use, so it exists before any encode or decode
    // call, whatever order statics are initialised in.
    static std::mutex mutex;
    return mutex;
}

// A session template as net-snmp's encoder and parser expect one. snmp_sess_init() sets up the
// library's internals without reading configuration files or MIBs, which discovery never needs.
netsnmp_session sessionTemplate()
{
    // The lambda runs once, on first call. Each caller gets a copy, so encode can set its own
    // version without changing the template.
    static netsnmp_session initialised = [] {
        netsnmp_session session;
        snmp_sess_init(&session);
        return session;
    }();
    return initialised;
}

// Lets unique_ptr hand the PDU back to net-snmp on every early return in encode and decode.
struct PduDeleter
{
    void operator()(netsnmp_pdu* pdu) const { snmp_free_pdu(pdu); }
};
using PduPointer = std::unique_ptr<netsnmp_pdu, PduDeleter>;

// Null and Other both give ASN_NULL. encode rejects Other before calling, so only Null reaches
// that branch.
u_char asnType(ValueType type)
{
    switch (type) {
    case ValueType::Text:
        return ASN_OCTET_STR;
    case ValueType::NoSuchObject:
        return SNMP_NOSUCHOBJECT;
    case ValueType::NoSuchInstance:
        return SNMP_NOSUCHINSTANCE;
    case ValueType::EndOfMibView:
        return SNMP_ENDOFMIBVIEW;
    case ValueType::Null:
    case ValueType::Other:
        break;
    }
    return ASN_NULL;
}

// The inverse of asnType. Any tag it does not list, an integer for example, becomes Other, and
// decode keeps no value for it.
ValueType valueType(u_char type)
{
    switch (type) {
    case ASN_NULL:
        return ValueType::Null;
    case ASN_OCTET_STR:
        return ValueType::Text;
    case SNMP_NOSUCHOBJECT:
        return ValueType::NoSuchObject;
    case SNMP_NOSUCHINSTANCE:
        return ValueType::NoSuchInstance;
    case SNMP_ENDOFMIBVIEW:
        return ValueType::EndOfMibView;
    default:
        return ValueType::Other;
    }
}

// The PduType values are compared directly with net-snmp's command field. Any other PDU, a SET for
// example, makes decode fail.
bool isKnownPdu(int command)
{
    return command == static_cast<int>(PduType::Get) || command == static_cast<int>(PduType::GetNext)
           || command == static_cast<int>(PduType::Response);
}

// Only v1 and v2c messages go to the parser: a v3 message would need the security modules that
// this code never sets up.
bool isCommunityMessage(const std::uint8_t* data, std::size_t size)
{
    // length carries the bytes still to be read from one parse call to the next.
    size_t length = size;
    u_char type = 0;
    const u_char* body = asn_parse_sequence(const_cast<u_char*>(data), &length, &type,
                                            ASN_SEQUENCE | ASN_CONSTRUCTOR, "message");
    if (!body) {
        return false;
    }
    // Starts at -1 so it matches neither accepted version unless the integer was parsed.
    long version = -1;
    if (!asn_parse_int(const_cast<u_char*>(body), &length, &type, &version, sizeof(version))) {
        return false;
    }
    // A v3 message, whose version field is 3, is refused here before decode takes the lock.
    return version == static_cast<long>(Version::V1) || version == static_cast<long>(Version::V2c);
}
} // namespace

std::vector<std::uint8_t> encode(const Message& message)
{
    // Held for the whole build, since the session, the PDU calls and snmp_build all touch the
    // library's shared state.
    std::lock_guard<std::mutex> lock(codecMutex());
    netsnmp_session session = sessionTemplate();
    session.version = static_cast<long>(message.version);

    PduPointer pdu(snmp_pdu_create(static_cast<int>(message.type)));
    if (!pdu) {
        return {};
    }
    pdu->version = static_cast<long>(message.version);
    pdu->reqid = message.requestId;
    pdu->errstat = message.errorStatus;
    pdu->errindex = message.errorIndex;
    // Makes snmp_build write from the start of the buffer instead of backwards from its end.
    pdu->flags |= UCD_MSG_FLAG_FORWARD_ENCODE;
    // One byte more than the community, so an empty community still gets a real allocation. Memory
    // from malloc is what the PDU's deleter can free.
    pdu->community = static_cast<u_char*>(std::malloc(message.community.size() + 1));
    if (!pdu->community) {
        return {};
    }
    std::memcpy(pdu->community, message.community.data(), message.community.size());
    pdu->community_len = message.community.size();

    for (const VarBind& binding : message.bindings) {
        // A single empty, too long or Other binding makes the whole message unencodable, and an
        // empty datagram is returned.
        if (binding.name.empty() || binding.name.size() > MAX_OID_LEN || binding.type == ValueType::Other) {
            return {};
        }
        // The ObjectId elements are copied one by one into net-snmp's own oid type, whose width
        // may differ from uint32.
        oid name[MAX_OID_LEN];
        for (std::size_t i = 0; i < binding.name.size(); ++i) {
            name[i] = binding.name[i];
        }
        // Only Text carries a value. Null and the v2c exception types go out with no data and a
        // length of 0.
        const bool hasText = binding.type == ValueType::Text;
        if (!snmp_pdu_add_variable(pdu.get(), name, binding.name.size(), asnType(binding.type),
                                   hasText ? binding.text.data() : nullptr,
                                   hasText ? binding.text.size() : 0)) {
            return {};
        }
    }

    // The largest datagram UDP carries. The buffer comes from malloc() because net-snmp may
    // grow it with realloc().
    size_t size = 65507;
    u_char* buffer = static_cast<u_char*>(std::malloc(size));
    if (!buffer) {
        return {};
    }
    size_t offset = 0;
    std::vector<std::uint8_t> datagram;
    // With forward encoding the message starts at the buffer's start and `size` becomes its length.
    if (snmp_build(&buffer, &size, &offset, &session, pdu.get()) == 0) {
        // On failure the datagram stays empty, which callers read as "cannot encode".
        datagram.assign(buffer, buffer + size);
    }
    std::free(buffer);
    return datagram;
}

// On every false return the message is left as it was. Fields are written only after a successful
// parse.
bool decode(const std::uint8_t* data, std::size_t size, Message* message)
{
    // The cheap structural check runs before the lock is taken.
    if (!data || size == 0 || !isCommunityMessage(data, size)) {
        return false;
    }
    std::lock_guard<std::mutex> lock(codecMutex());
    netsnmp_session session = sessionTemplate();
    // A zeroed PDU for snmp_parse to fill. The PduPointer releases it, with whatever the parser
    // attached, through snmp_free_pdu.
    PduPointer pdu(static_cast<netsnmp_pdu*>(std::calloc(1, sizeof(netsnmp_pdu))));
    if (!pdu) {
        return false;
    }
    // The parser works on a buffer it may write to.
    std::vector<u_char> packet(data, data + size);
    if (snmp_parse(nullptr, &session, pdu.get(), packet.data(), packet.size()) != 0
        || !isKnownPdu(pdu->command)) {
        return false;
    }

    message->version = static_cast<Version>(pdu->version);
    // A message without a community gives length 0, so the string ends up empty.
    message->community.assign(reinterpret_cast<const char*>(pdu->community),
                              pdu->community ? pdu->community_len : 0);
    message->type = static_cast<PduType>(pdu->command);
    message->requestId = static_cast<std::int32_t>(pdu->reqid);
    message->errorStatus = pdu->errstat;
    message->errorIndex = pdu->errindex;
    // Cleared so that bindings left in a reused Message do not mix with the new ones.
    message->bindings.clear();
    for (const netsnmp_variable_list* variable = pdu->variables; variable;
         variable = variable->next_variable) {
        VarBind binding;
        binding.name.assign(variable->name, variable->name + variable->name_length);
        binding.type = valueType(variable->type);
        // A Text value with no string pointer keeps an empty text.
        if (binding.type == ValueType::Text && variable->val.string) {
            binding.text.assign(reinterpret_cast<const char*>(variable->val.string), variable->val_len);
        }
        message->bindings.push_back(std::move(binding));
    }
    return true;
}
} // namespace snmp

/*
 * Implements a small SNMP agent on one UDP socket, serving four text objects set at construction.
 * readRequests drains every pending datagram and drops any that do not decode, are responses, or
 * name another community. It replies to the sender with what answer builds. A Get looks each name
 * up exactly, and every other request type takes the next name in the map's order, so a client can
 * walk the objects. A miss is answered the way the request's protocol version requires.
 */
#include "SnmpAgent.h"

#include "discovery/SnmpObjects.h"

#include <QNetworkDatagram>
#include <QNetworkProxy>

namespace
{
std::string utf8(const QString& text)
{
    return text.toUtf8().toStdString();
}
} // namespace

SnmpAgent::SnmpAgent(const QString& community, const SnmpIdentity& identity, QObject* parent)
    : QObject(parent), m_community(utf8(community))
{
    m_objects[snmp::kSysDescr] = utf8(identity.description);
    m_objects[snmp::kSysName] = utf8(identity.name);
    m_objects[snmp::kSysLocation] = utf8(identity.location);
    m_objects[snmp::kModel] = utf8(identity.model);
    connect(&m_socket, &QUdpSocket::readyRead, this, &SnmpAgent::readRequests);
}

bool SnmpAgent::listen(const QHostAddress& address, quint16 port, QString* error)
{
    // A device answers on its own address; no proxy has any part in it.
    m_socket.setProxy(QNetworkProxy::NoProxy);
    if (!m_socket.bind(address, port)) {
        *error = m_socket.errorString();
        return false;
    }
    return true;
}

void SnmpAgent::readRequests()
{
    while (m_socket.hasPendingDatagrams()) {
        // The loop drains every queued datagram, because readyRead may report several at once.
        const QNetworkDatagram datagram = m_socket.receiveDatagram();
        const QByteArray data = datagram.data();
        snmp::Message request;
        if (!snmp::decode(reinterpret_cast<const std::uint8_t*>(data.constData()),
                          static_cast<std::size_t>(data.size()), &request)
            || request.type == snmp::PduType::Response || request.community != m_community) {
            continue;
        }
        const std::vector<std::uint8_t> reply = snmp::encode(answer(request));
        // An encoding that produces nothing sends no reply.
        if (!reply.empty()) {
            m_socket.writeDatagram(reinterpret_cast<const char*>(reply.data()),
                                   static_cast<qint64>(reply.size()), datagram.senderAddress(),
                                   static_cast<quint16>(datagram.senderPort()));
        }
    }
}

snmp::Message SnmpAgent::answer(const snmp::Message& request) const
{
    // Copying the request keeps its version, community, request id and the order of its bindings.
    snmp::Message response = request;
    response.type = snmp::PduType::Response;
    response.errorStatus = snmp::kNoError;
    response.errorIndex = 0;
    const bool v1 = request.version == snmp::Version::V1;
    for (std::size_t i = 0; i < response.bindings.size(); ++i) {
        snmp::VarBind& binding = response.bindings[i];
        // upper_bound finds the first name strictly after the one asked for. A next request on the
        // last object therefore finds nothing and, in version 2, gets EndOfMibView.
        const auto found = request.type == snmp::PduType::Get ? m_objects.find(binding.name)
                                                              : m_objects.upper_bound(binding.name);
        if (found != m_objects.end()) {
            binding = {found->first, snmp::ValueType::Text, found->second};
            continue;
        }
        if (v1) {
            // SNMPv1 has no exception values: the whole request fails at this binding, and the
            // answer carries the request's bindings unchanged.
            response.bindings = request.bindings;
            response.errorStatus = snmp::kNoSuchName;
            // The index counts bindings from 1: a miss at the first binding gives 1.
            response.errorIndex = static_cast<long>(i + 1);
            return response;
        }
        binding.type = request.type == snmp::PduType::Get ? snmp::ValueType::NoSuchObject
                                                          : snmp::ValueType::EndOfMibView;
        binding.text.clear();
    }
    return response;
}

#pragma once

#include "discovery/SnmpMessage.h"

#include <QHostAddress>
#include <QObject>
#include <QString>
#include <QUdpSocket>

#include <map>
#include <string>

// What the device tells about itself over SNMP.
struct SnmpIdentity
{
    QString name;
    QString location;
    QString description;
    QString model;
};

// The device's SNMP agent: answers v1 and v2c GET and GETNEXT requests for sysDescr, sysName,
// sysLocation and the model, and only to requests that carry its community. Like a real agent it
// stays silent on a wrong community.
class SnmpAgent : public QObject
{
    Q_OBJECT
public:
    SnmpAgent(const QString& community, const SnmpIdentity& identity, QObject* parent = nullptr);

    bool listen(const QHostAddress& address, quint16 port, QString* error);
    quint16 port() const { return m_socket.localPort(); }

private:
    void readRequests();
    snmp::Message answer(const snmp::Message& request) const;

    QUdpSocket m_socket;
    std::string m_community;
    // Ordered by object id, as GETNEXT walks them.
    std::map<snmp::ObjectId, std::string> m_objects;
};

#pragma once

#include <QString>

#include <sys/types.h>

// A regular local account of a test's own, made with useradd and removed with userdel when it
// goes. Only root can make one: isValid() is false otherwise, and reason() says why.
class TemporaryUser
{
public:
    TemporaryUser();
    ~TemporaryUser();
    TemporaryUser(const TemporaryUser&) = delete;
    TemporaryUser& operator=(const TemporaryUser&) = delete;

    bool isValid() const { return m_created && m_reason.isEmpty(); }
    const QString& reason() const { return m_reason; }
    const QString& name() const { return m_name; }
    uid_t uid() const { return m_uid; }
    gid_t gid() const { return m_gid; }

private:
    QString m_name;
    QString m_reason;
    bool m_created = false;
    uid_t m_uid = 0;
    gid_t m_gid = 0;
};

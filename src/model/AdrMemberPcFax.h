#pragma once

#include "model/AdrMember.h"

// A fax destination of the PC Fax address book, used by the PC fax driver.
class CAdrMemberPcFax : public CAdrMember
{
public:
    static constexpr quint16 kMaxId = 500;

    CAdrMemberPcFax() = default;
    CAdrMemberPcFax(const CAdrMemberPcFax& source);

    BookKind kind() const override;
    quint16 maxId() const override { return kMaxId; }

    // Copies every field including the change mark and the update time.
    void CopyFrom(const CAdrMemberPcFax* source);
    // Equal in id, name, number, company, note and communication mode; the update time and the
    // change mark take no part.
    bool IsEqual(const CAdrMemberPcFax* other) const;

    // Empty when the time was never set; otherwise local short date and time without seconds.
    QString GetUpdatedOnText() const;

    QString getPhoneNumber() const { return phoneNumber; }
    void setPhoneNumber(const QString& number) { phoneNumber = number; }
    QString getCompany() const { return company; }
    void setCompany(const QString& text) { company = text; }
    QString getNote() const { return note; }
    void setNote(const QString& text) { note = text; }
    quint16 getCommMode() const { return commMode; }
    void setCommMode(quint16 mode) { commMode = mode; }
    qint64 getUpdatedOn() const { return updatedOn; }
    void setUpdatedOn(qint64 secondsSinceEpoch) { updatedOn = secondsSinceEpoch; }

private:
    QString phoneNumber;
    QString company;
    QString note;
    quint16 commMode = 0;
    qint64 updatedOn = 0;
};

// The "Updated On" text of PC Fax entries and groups.
QString formatUpdatedOn(qint64 secondsSinceEpoch);

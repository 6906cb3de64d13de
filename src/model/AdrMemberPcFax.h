#pragma once

#include "model/AdrMember.h"

// A fax destination of the PC Fax address book, used by the PC fax driver.
class CAdrMemberPcFax : public CAdrMember
{
public:
    static constexpr quint16 kMaxId = 500;

    CAdrMemberPcFax() = default;
    CAdrMemberPcFax(const CAdrMemberPcFax& source);

    BookKind Kind() const override;
    quint16 MaxId() const override { return kMaxId; }

    // Copies every field including the change mark and the update time.
    void CopyFrom(const CAdrMemberPcFax* source);
    // Equal in id, name, number, company, note and communication mode; the update time and the
    // change mark take no part.
    bool IsEqual(const CAdrMemberPcFax* other) const;

    // Empty when the time was never set; otherwise local short date and time without seconds.
    QString GetUpdatedOnText() const;

    QString GetPhoneNumber() const { return phoneNumber; }
    void SetPhoneNumber(const QString& number) { phoneNumber = number; }
    QString GetCompany() const { return company; }
    void SetCompany(const QString& text) { company = text; }
    QString GetNote() const { return note; }
    void SetNote(const QString& text) { note = text; }
    quint16 GetCommMode() const { return commMode; }
    void SetCommMode(quint16 mode) { commMode = mode; }
    qint64 GetUpdatedOn() const { return updatedOn; }
    void SetUpdatedOn(qint64 secondsSinceEpoch) { updatedOn = secondsSinceEpoch; }

private:
    QString phoneNumber;
    QString company;
    QString note;
    quint16 commMode = 0;
    qint64 updatedOn = 0;
};

// The "Updated On" text of PC Fax entries and groups.
QString FormatUpdatedOn(qint64 secondsSinceEpoch);

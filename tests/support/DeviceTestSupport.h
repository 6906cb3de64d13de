#pragma once

#include "support/DeviceSimulator.h"
#include "support/LibrarySupport.h"

#include "abxchg/RecordFields.h"
#include "abxchg/abxchgif.h"

#include <QString>

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>
#include <map>
#include <string>

// Helpers of the tests that drive the device calls against real simulators.

// A loopback address for the running test, so that tests running side by side use different
// ones; offset picks one of the next few for a test that needs several devices.
inline QString testAddress(int offset = 0)
{
    constexpr int kFirstHost = 10;
    constexpr int kSlots = 30;
    constexpr int kHostsPerSlot = 8;
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    const std::string name = std::string(test->test_suite_name()) + "." + test->name();
    const int slot = int(std::hash<std::string>()(name) % kSlots);
    return QStringLiteral("127.0.0.%1").arg(kFirstHost + slot * kHostsPerSlot + offset);
}

using PasswordBuffer = std::array<AbifChar, ABIF_TEXT_BUFFER_CHARS>;

inline PasswordBuffer passwordBuffer(const QString& text = QString())
{
    PasswordBuffer buffer{};
    for (int i = 0; i < text.size(); ++i)
        buffer[static_cast<size_t>(i)] = text.at(i).unicode();
    return buffer;
}

inline AbifFaxRecord makeFax(quint16 id, const QString& name, const QString& number = QStringLiteral("0123"))
{
    AbifFaxRecord record{};
    abif::writeU16(record.bytes, ABIF_FAX_ID, id);
    abif::writeText(record.bytes, ABIF_FAX_NAME, ABIF_FAX_NAME_CHARS, name);
    abif::writeText(record.bytes, ABIF_FAX_NUMBER, ABIF_FAX_NUMBER_CHARS, number);
    return record;
}

inline AbifEMailRecord makeEMail(quint16 id, const QString& name, const QString& address)
{
    AbifEMailRecord record{};
    abif::writeU16(record.bytes, ABIF_EMAIL_ID, id);
    abif::writeText(record.bytes, ABIF_EMAIL_NAME, ABIF_EMAIL_NAME_CHARS, name);
    abif::writeText(record.bytes, ABIF_EMAIL_ADDRESS, ABIF_EMAIL_ADDRESS_CHARS, address);
    return record;
}

inline AbifEMailSubjectRecord makeSubject(const QString& text)
{
    AbifEMailSubjectRecord record{};
    abif::writeText(record.bytes, 0, ABIF_EMAILSUBJECT_CHARS, text);
    return record;
}

// A set's records of one kind, by id, as bytes.
using RecordsOfKind = std::map<quint16, std::string>;

template <class Record> std::string bytesOf(const Record& record)
{
    return std::string(reinterpret_cast<const char*>(record.bytes), sizeof(record.bytes));
}

template <class Record>
RecordsOfKind recordsOf(AbifDataHandle set, int32_t (*count)(AbifDataHandle),
                        int32_t (*getAt)(AbifDataHandle, int32_t, Record*))
{
    RecordsOfKind records;
    for (int32_t i = 0; i < count(set); ++i) {
        Record record{};
        if (getAt(set, i, &record) == ABIF_OK)
            records[abif::readU16(record.bytes, 0)] = bytesOf(record);
    }
    return records;
}

template <class Record>
void addRecords(AbifDataHandle set, const RecordsOfKind& records,
                int32_t (*add)(AbifDataHandle, int32_t, const Record*))
{
    for (const auto& entry : records) {
        Record record{};
        std::memcpy(record.bytes, entry.second.data(), sizeof(record.bytes));
        ASSERT_EQ(ABIF_OK, add(set, 1, &record));
    }
}

template <class Record>
std::string singleRecord(AbifDataHandle set, int32_t (*getAt)(AbifDataHandle, int32_t, Record*))
{
    Record record{};
    return getAt(set, 0, &record) == ABIF_OK ? bytesOf(record) : std::string();
}

// The printer address book of a set, by kind and id: what tests compare and edit.
struct PrinterBook
{
    RecordsOfKind fax;
    RecordsOfKind faxGroups;
    RecordsOfKind mail;
    RecordsOfKind mailGroups;
    RecordsOfKind servers;
    std::string subject;
    std::string body;

    bool operator==(const PrinterBook& other) const
    {
        return fax == other.fax && faxGroups == other.faxGroups && mail == other.mail
               && mailGroups == other.mailGroups && servers == other.servers && subject == other.subject
               && body == other.body;
    }
};

inline PrinterBook printerBook(AbifDataHandle set)
{
    PrinterBook book;
    book.fax = recordsOf(set, ABIFData_GetCount_Fax, ABIFData_GetAt_Fax);
    book.faxGroups = recordsOf(set, ABIFData_GetCount_FaxGroup, ABIFData_GetAt_FaxGroup);
    book.mail = recordsOf(set, ABIFData_GetCount_EMail, ABIFData_GetAt_EMail);
    book.mailGroups = recordsOf(set, ABIFData_GetCount_EMailGroup, ABIFData_GetAt_EMailGroup);
    book.servers = recordsOf(set, ABIFData_GetCount_ServerAddress, ABIFData_GetAt_ServerAddress);
    book.subject = singleRecord(set, ABIFData_GetAt_EMailSubject);
    book.body = singleRecord(set, ABIFData_GetAt_EMailBody);
    return book;
}

inline void addPrinterBook(AbifDataHandle set, const PrinterBook& book)
{
    addRecords(set, book.fax, ABIFData_Add_Fax);
    addRecords(set, book.faxGroups, ABIFData_Add_FaxGroup);
    addRecords(set, book.mail, ABIFData_Add_EMail);
    addRecords(set, book.mailGroups, ABIFData_Add_EMailGroup);
    addRecords(set, book.servers, ABIFData_Add_ServerAddress);
    if (!book.subject.empty())
        addRecords(set, {{0, book.subject}}, ABIFData_Add_EMailSubject);
    if (!book.body.empty())
        addRecords(set, {{0, book.body}}, ABIFData_Add_EMailBody);
}

inline QString faxName(const std::string& record)
{
    QString name;
    abif::readText(reinterpret_cast<const uint8_t*>(record.data()), ABIF_FAX_NAME, ABIF_FAX_NAME_CHARS, name);
    return name;
}

inline QString subjectText(const std::string& record)
{
    QString text;
    if (!record.empty())
        abif::readText(reinterpret_cast<const uint8_t*>(record.data()), 0, ABIF_EMAILSUBJECT_CHARS, text);
    return text;
}

// Reads the device's book into set, as the program does before it edits.
inline PrinterBook readPrinterBook(const std::u16string& deviceId, AbifDataHandle set,
                                   PasswordBuffer& password)
{
    EXPECT_EQ(ABIF_OK, AbifDevice_ReadData(deviceId.c_str(), set, 8, password.data()));
    return printerBook(set);
}

// Saves the edited book as the program does: the differences to lastRead.
inline int32_t updatePrinterBook(const std::u16string& deviceId, AbifDataHandle lastRead,
                                 const PrinterBook& edited, AbifDataHandle resultSet,
                                 PasswordBuffer& password)
{
    ScopedSet newSet;
    addPrinterBook(newSet, edited);
    return AbifDevice_UpdateData(deviceId.c_str(), lastRead, newSet, resultSet, 40, password.data());
}

// The printer book a device without a panel password holds now, reached at its address and the
// network port the library was given.
inline PrinterBook printerBookOn(const QString& address)
{
    AbifChar deviceId[ABIF_TEXT_BUFFER_CHARS] = {};
    const std::u16string text = address.toStdU16String();
    EXPECT_EQ(ABIF_OK, AbifDevice_SetDestinationDevice(deviceId, ABIF_CONNECTION_NETWORK, text.c_str()));
    ScopedSet set;
    PasswordBuffer password = passwordBuffer();
    EXPECT_EQ(ABIF_OK, AbifDevice_ReadData(deviceId, set, 8, password.data()));
    return printerBook(set);
}

// Locks the device's panel as five wrong passwords in a row do.
inline void lockPanel(const std::u16string& deviceId)
{
    PasswordBuffer wrong = passwordBuffer(QStringLiteral("0000"));
    for (int guess = 0; guess < 5; ++guess) {
        ScopedSet set;
        ASSERT_EQ(ABIF_E_PASSWORD, AbifDevice_ReadData(deviceId.c_str(), set, 8, wrong.data())) << guess;
    }
}

// Starts a simulator for the running test; the test fails when it does not come up.
inline ::testing::AssertionResult startSimulator(DeviceSimulator& device, const QStringList& arguments,
                                                 int addressOffset = 0, quint16 port = 0)
{
    QString error;
    if (device.start(testAddress(addressOffset), port, arguments, &error))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << error.toStdString();
}

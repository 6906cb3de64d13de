// Two writers on one device: the device's book version and the refusal of a stale change.
#include "support/DeviceTestSupport.h"
#include "support/HostileDevice.h"
#include "support/RawDeviceRequest.h"

#include <gtest/gtest.h>

#include <functional>
#include <regex>

namespace
{
const std::string kVersionHeader = "X-Abif-Book-Version";
const std::string kResultHeader = "X-Abif-Result";
constexpr const char* kBookPath = "/addressbook";
constexpr const char* kChangesPath = "/addressbook/changes";

// The form the device names its versions in.
bool parseVersion(const std::string& text, uint64_t& version)
{
    if (!std::regex_match(text, std::regex("0x[0-9A-F]{16}")))
        return false;
    version = std::stoull(text.substr(2), nullptr, 16);
    return true;
}

std::string formatVersion(uint64_t version)
{
    return QString::asprintf("0x%016llX", static_cast<unsigned long long>(version)).toStdString();
}

std::string formatWord(uint32_t word)
{
    return QString::asprintf("0x%08X", static_cast<unsigned>(word)).toStdString();
}

class BookVersionTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(startSimulator(m_device, {QStringLiteral("--demo")})); }

    std::u16string device() const { return m_device.deviceId(); }

    httplib::Result rawRequest(const char* method, const char* path, const httplib::Headers& headers = {},
                               const std::string& body = std::string()) const
    {
        return rawDeviceRequest(m_device, method, path, headers, body);
    }

    // The device's book as it sends it, and the version it names with it.
    std::string rawBook(uint64_t* version = nullptr) const
    {
        const httplib::Result answer = rawRequest("GET", kBookPath);
        EXPECT_TRUE(answer);
        if (!answer)
            return std::string();
        uint64_t named = 0;
        EXPECT_TRUE(parseVersion(answer->get_header_value(kVersionHeader), named));
        if (version)
            *version = named;
        return answer->body;
    }

    PrinterBook readInto(AbifDataHandle set) { return readPrinterBook(device(), set, m_password); }

    int32_t update(AbifDataHandle lastRead, const PrinterBook& edited, AbifDataHandle resultSet)
    {
        return updatePrinterBook(device(), lastRead, edited, resultSet, m_password);
    }

    // A name no round used before, so that every round changes the book.
    QString freshName(const char* stem)
    {
        return QStringLiteral("%1 %2").arg(QLatin1String(stem)).arg(++m_names);
    }

    static PrinterBook renamed(PrinterBook book, quint16 faxId, const QString& name)
    {
        book.fax[faxId] = bytesOf(makeFax(faxId, name));
        return book;
    }

    DeviceSimulator m_device;
    PasswordBuffer m_password{};
    int m_names = 0;
};

TEST_F(BookVersionTest, EveryAnswerNamesTheVersionOfTheBookItLeaves)
{
    uint64_t before = 0;
    rawBook(&before);

    ScopedSet lastRead;
    ScopedSet resultSet;
    const PrinterBook read = readInto(lastRead);
    ASSERT_EQ(ABIF_OK, update(lastRead, renamed(read, 1, QStringLiteral("Renamed")), resultSet));

    uint64_t after = 0;
    rawBook(&after);
    EXPECT_NE(before, after);
    // The answer to the change is the next base: a second change against it fits.
    ScopedSet next;
    EXPECT_EQ(ABIF_OK, update(resultSet, renamed(printerBook(resultSet), 2, QStringLiteral("Again")), next));
    EXPECT_EQ(QStringLiteral("Again"), faxName(printerBook(next).fax.at(2)));
}

// The second writer is told, and the device's book stays as the first left it; merging the second's
// edit into the book the refusal carries and sending that keeps both, or lets one side win where
// both changed one record.
TEST_F(BookVersionTest, TheSecondWriterIsRefusedAndMergesIntoTheFirstsBook)
{
    // Whose name a fax entry holds in the end: the first writer's, the second's, or the one read.
    enum Holder { First, Second, AsRead };
    struct Case
    {
        const char* name;
        quint16 secondEditsFax;
        uint32_t mergeOptions;
        Holder fax1;
        Holder fax2;
    };
    const Case cases[] = {
        {"different records", 2, 0, First, Second},
        {"one record, the second wins", 1, 0, Second, AsRead},
        {"one record, the device's stays", 1, ABIF_MERGE_THEIRS_WIN_CONFLICTS, First, AsRead},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const QString firstName = freshName("First");
        const QString secondName = freshName("Second");
        ScopedSet firstRead;
        ScopedSet secondRead;
        const PrinterBook original = readInto(firstRead);
        readInto(secondRead);
        ScopedSet firstResult;
        ASSERT_EQ(ABIF_OK, update(firstRead, renamed(original, 1, firstName), firstResult));
        const std::string firstsBook = rawBook();

        const PrinterBook secondEdit = renamed(original, test.secondEditsFax, secondName);
        ScopedSet deviceNow;
        ASSERT_EQ(ABIF_E_BOOK_CHANGED, update(secondRead, secondEdit, deviceNow));
        EXPECT_EQ(firstsBook, rawBook());
        EXPECT_EQ(printerBook(firstResult), printerBook(deviceNow));

        ScopedSet mine;
        addPrinterBook(mine, secondEdit);
        ScopedSet merged;
        ASSERT_EQ(ABIF_OK, ABIFData_Merge(secondRead, mine, deviceNow, merged, test.mergeOptions));
        ScopedSet saved;
        ASSERT_EQ(ABIF_OK, update(deviceNow, printerBook(merged), saved));
        ScopedSet check;
        const PrinterBook onDevice = readInto(check);
        const auto nameOf = [&](Holder holder, quint16 id) {
            return holder == First ? firstName : holder == Second ? secondName : faxName(original.fax.at(id));
        };
        EXPECT_EQ(nameOf(test.fax1, 1), faxName(onDevice.fax.at(1)));
        EXPECT_EQ(nameOf(test.fax2, 2), faxName(onDevice.fax.at(2)));
        EXPECT_EQ(original.mail, onDevice.mail);
    }
}

// Older callers build their base themselves or change it after the read: it names no version, and
// the device applies its differences to whatever it holds.
TEST_F(BookVersionTest, AChangeNamingNoVersionIsStillApplied)
{
    struct Case
    {
        const char* name;
        std::function<void(AbifDataHandle, const PrinterBook&)> makeBase;
    };
    const Case cases[] = {
        {"base built by the caller",
         [](AbifDataHandle base, const PrinterBook& book) { addPrinterBook(base, book); }},
        {"base read, then changed",
         [this](AbifDataHandle base, const PrinterBook&) {
             readInto(base);
             const AbifEMailSubjectRecord subject = makeSubject(QStringLiteral("Edited"));
             ASSERT_EQ(ABIF_OK, ABIFData_Add_EMailSubject(base, 1, &subject));
         }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const QString other = freshName("Other");
        const QString older = freshName("Older");
        ScopedSet reading;
        const PrinterBook original = readInto(reading);
        ScopedSet base;
        test.makeBase(base, original);
        ScopedSet changed;
        ASSERT_EQ(ABIF_OK, update(reading, renamed(original, 3, other), changed));

        ScopedSet result;
        ASSERT_EQ(ABIF_OK, update(base, renamed(original, 4, older), result));
        const PrinterBook onDevice = printerBook(result);
        EXPECT_EQ(other, faxName(onDevice.fax.at(3)));
        EXPECT_EQ(older, faxName(onDevice.fax.at(4)));
    }
}

// What the device itself does with a version in a request, whoever sends it.
TEST_F(BookVersionTest, TheDeviceRefusesAStaleOrMalformedVersionAndChangesNothing)
{
    uint64_t current = 0;
    const std::string book = rawBook(&current);
    const std::string stale = formatVersion(current + 1);
    struct Case
    {
        const char* name;
        const char* method;
        const char* path;
        httplib::Headers headers;
        std::string body;
        int httpStatus;
        uint32_t result;
    };
    const std::string& version = kVersionHeader;
    const Case cases[] = {
        {"replace, stale", "PUT", kBookPath, {{version, stale}}, book, 409, ABIF_E_BOOK_CHANGED},
        {"replace, not hexadecimal", "PUT", kBookPath, {{version, "0xZZ"}}, book, 400, ABIF_E_CORRUPT},
        {"replace, seventeen digits",
         "PUT",
         kBookPath,
         {{version, "0x1" + stale.substr(2)}},
         book,
         400,
         ABIF_E_CORRUPT},
        {"replace, named twice",
         "PUT",
         kBookPath,
         {{version, formatVersion(current)}, {version, formatVersion(current)}},
         book,
         400,
         ABIF_E_CORRUPT},
        {"changes, empty", "POST", kChangesPath, {{version, ""}}, std::string(), 400, ABIF_E_CORRUPT},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const httplib::Result answer = rawRequest(test.method, test.path, test.headers, test.body);
        ASSERT_TRUE(answer);
        EXPECT_EQ(test.httpStatus, answer->status);
        EXPECT_EQ(formatWord(test.result), answer->get_header_value(kResultHeader));
        EXPECT_EQ(book, rawBook());
    }
}

// A device that names no version is read as before; one whose version is damaged is no device
// to write to.
TEST_F(BookVersionTest, AHostileVersionIsRefusedAndNoneIsAccepted)
{
    const QByteArray book = QByteArray::fromStdString(rawBook());
    const QByteArray length = "Content-Length: " + QByteArray::number(book.size()) + "\r\n\r\n" + book;
    struct Case
    {
        const char* name;
        QByteArray headers;
        uint32_t call; // 0: read, 1: changes
        int32_t result;
    };
    const QByteArray ok = "HTTP/1.1 200 OK\r\nX-Abif-Result: 0x00000000\r\n";
    const Case cases[] = {
        {"no version", ok, 0, ABIF_OK},
        {"not hexadecimal", ok + "X-Abif-Book-Version: 0xG\r\n", 0, ABIF_E_CORRUPT},
        {"without 0x", ok + "X-Abif-Book-Version: 12\r\n", 0, ABIF_E_CORRUPT},
        {"seventeen digits", ok + "X-Abif-Book-Version: 0x" + QByteArray(17, '1') + "\r\n", 0,
         ABIF_E_CORRUPT},
        {"named twice", ok + "X-Abif-Book-Version: 0x1\r\nX-Abif-Book-Version: 0x2\r\n", 0, ABIF_E_CORRUPT},
        {"changed, without a book",
         "HTTP/1.1 409 Conflict\r\nX-Abif-Result: 0x20000015\r\nX-Abif-Book-Version: 0x1\r\n"
         "Content-Length: 0\r\n\r\n",
         1, ABIF_E_CORRUPT},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const QByteArray answer = test.headers.endsWith("\r\n\r\n") ? test.headers : test.headers + length;
        HostileDevice hostile({{answer, 1}});
        QString error;
        ASSERT_TRUE(hostile.start(testAddress(1), 0, &error)) << error.toStdString();
        ScopedSet set;
        const AbifFaxRecord held = makeFax(99, QStringLiteral("held"));
        ASSERT_EQ(ABIF_OK, ABIFData_Add_Fax(set, 1, &held));
        ScopedSet edited;
        PasswordBuffer password{};
        const int32_t result =
            test.call == 0
                ? AbifDevice_ReadData(hostile.deviceId().c_str(), set, 8, password.data())
                : AbifDevice_UpdateData(hostile.deviceId().c_str(), edited, edited, set, 40, password.data());
        EXPECT_EQ(test.result, result);
        const PrinterBook after = printerBook(set);
        EXPECT_EQ(test.result == ABIF_OK ? 0u : 1u, after.fax.count(99));
    }
}
} // namespace

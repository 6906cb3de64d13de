/*
 * Runs the library's device calls against a simulator: status, reads, the password prompt, updates
 * that send differences, refusals, timeouts and the simulator's state file. The fixture clears the
 * UI hooks and restores the timeouts before and after each test, since the library keeps both
 * between calls. readLastRead and update read and save the way the program does, with the
 * fixture's empty password. deviceBook reads the device's current book into a set of its own to
 * check what really landed. bytesSentSoFar reads the library's traffic counter, so a test can
 * measure what one call sent.
 */
#include "support/DeviceTestSupport.h"
#include "support/RawDeviceRequest.h"

#include "abxchg/AbifDestinationList.h"
#include "exchange/RecordConversion.h"
#include "model/AdrData.h"
#include "support/FullBooks.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace
{
class DeviceCallsTest : public testing::Test
{
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }

    // 3000 and 10000 are the values every test starts from; one test shortens them, and other
    // tests must not run with those short values.
    static void reset()
    {
        Abif_SetUiHooks(nullptr);
        Abif_SetDeviceTimeouts(3000, 10000);
    }

    std::u16string device() const { return m_device.deviceId(); }

    // The book as the device holds it now, read on a connection of its own.
    PrinterBook deviceBook(const QString& password = QString()) const
    {
        ScopedSet set;
        PasswordBuffer secret = passwordBuffer(password);
        EXPECT_EQ(ABIF_OK, AbifDevice_ReadData(device().c_str(), set, 8, secret.data()));
        return printerBook(set);
    }

    // A raw request, for what the library's calls do not show.
    httplib::Result rawRequest(const char* method, const char* path, const httplib::Headers& headers = {},
                               const std::string& body = std::string()) const
    {
        return rawDeviceRequest(m_device, method, path, headers, body);
    }

    // Reads the device's book into lastRead, as the program does before it edits.
    PrinterBook readLastRead(AbifDataHandle lastRead)
    {
        return readPrinterBook(device(), lastRead, m_password);
    }

    // Saves the edited book as the program does: the differences to lastRead.
    int32_t update(AbifDataHandle lastRead, const PrinterBook& edited, AbifDataHandle resultSet)
    {
        return updatePrinterBook(device(), lastRead, edited, resultSet, m_password);
    }

    // The counters add up over the run, so callers take the difference of two readings; the
    // received count is dropped.
    static uint64_t bytesSentSoFar()
    {
        uint64_t sent = 0;
        uint64_t received = 0;
        Abif_GetDeviceTraffic(&sent, &received);
        return sent;
    }

    DeviceSimulator m_device;
    PasswordBuffer m_password{};
};

TEST_F(DeviceCallsTest, StatusTellsReadyNotReadyAndBusyScanner)
{
    ASSERT_TRUE(startSimulator(m_device, {QStringLiteral("--control")}));
    struct Case
    {
        const char* faults;
        uint32_t status;
    };
    // notReady gives ABIF_STATUS_NOT_READY. A busy scanner comes back as ABIF_E_SCANNER_BUSY in
    // place of a status. A busy panel still reads as ready. Each case turns off the previous
    // case's fault by name.
    const Case cases[] = {
        {R"({})", ABIF_STATUS_READY},
        {R"({"notReady": true})", ABIF_STATUS_NOT_READY},
        {R"({"notReady": false, "scannerBusy": true})", ABIF_E_SCANNER_BUSY},
        {R"({"scannerBusy": false, "panelBusy": true})", ABIF_STATUS_READY},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.faults);
        ASSERT_TRUE(m_device.setFaults(test.faults));
        EXPECT_EQ(test.status, AbifDevice_GetStatus(device().c_str(), 0));
    }
    // The simulator's port at testAddress(1), where nothing answers, must end in
    // ABIF_E_CONNECTION.
    const QString nobody = QStringLiteral("http://%1:%2").arg(testAddress(1)).arg(m_device.port());
    EXPECT_EQ(uint32_t(ABIF_E_CONNECTION),
              AbifDevice_GetStatus(reinterpret_cast<const AbifChar*>(nobody.utf16()), 0));
}

TEST_F(DeviceCallsTest, ReadFillsThePrinterKindsAndKeepsThePcFaxRecords)
{
    ASSERT_TRUE(startSimulator(m_device, {QStringLiteral("--demo")}));
    ScopedSet set;
    // A stale fax 99 and one PC fax entry go in first, to show what the read replaces and what it
    // keeps.
    const AbifFaxRecord stale = makeFax(99, QStringLiteral("stale"));
    const AbifMyFaxRecord pcFax = makeMyFax(1, QStringLiteral("kept"));
    ASSERT_EQ(ABIF_OK, ABIFData_Add_Fax(set, 1, &stale));
    ASSERT_EQ(ABIF_OK, ABIFData_Add_MyFax(set, 1, &pcFax));
    PasswordBuffer password{};

    ASSERT_EQ(ABIF_OK, AbifDevice_ReadData(device().c_str(), set, 8, password.data()));

    const PrinterBook book = printerBook(set);
    // The read replaces every fax record with the eight demo entries, so 99 is gone, while the PC
    // fax entry stays.
    EXPECT_EQ(8u, book.fax.size());
    EXPECT_EQ(0u, book.fax.count(99));
    EXPECT_EQ(QStringLiteral("Head Office"), faxName(book.fax.at(1)));
    EXPECT_EQ(2u, book.faxGroups.size());
    EXPECT_EQ(5u, book.mail.size());
    EXPECT_EQ(2u, book.mailGroups.size());
    EXPECT_EQ(2u, book.servers.size());
    EXPECT_EQ(QStringLiteral("Scanned document"), subjectText(book.subject));
    EXPECT_FALSE(book.body.empty());
    EXPECT_EQ(1, ABIFData_GetCount_MyFax(set));
}

// Each refusal leaves the set as it was.
TEST_F(DeviceCallsTest, ReadAnswersEveryRefusalWithItsResult)
{
    m_device.setPanelPassword(QStringLiteral("1234"));
    ASSERT_TRUE(startSimulator(m_device, {QStringLiteral("--demo"), QStringLiteral("--control")}));
    struct Case
    {
        const char* faults;
        const char* password;
        int32_t result;
    };
    // An empty or wrong password gives ABIF_E_PASSWORD. With the right one, a busy scanner
    // refuses, and not ready returns the status value cast to int32_t. A busy panel does not block
    // a read.
    const Case cases[] = {
        {R"({})", "", ABIF_E_PASSWORD},
        {R"({})", "0000", ABIF_E_PASSWORD},
        {R"({"scannerBusy": true})", "1234", ABIF_E_SCANNER_BUSY},
        {R"({"scannerBusy": false, "notReady": true})", "1234", int32_t(ABIF_STATUS_NOT_READY)},
        {R"({"notReady": false, "panelBusy": true})", "1234", ABIF_OK},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string(test.faults) + " " + test.password);
        ASSERT_TRUE(m_device.setFaults(test.faults));
        ScopedSet set;
        const AbifFaxRecord held = makeFax(99, QStringLiteral("held"));
        ASSERT_EQ(ABIF_OK, ABIFData_Add_Fax(set, 1, &held));
        PasswordBuffer password = passwordBuffer(QLatin1String(test.password));
        EXPECT_EQ(test.result, AbifDevice_ReadData(device().c_str(), set, 8, password.data()));
        // Only a successful read swaps the single marker entry for the eight demo faxes.
        EXPECT_EQ(test.result == ABIF_OK ? 8 : 1, ABIFData_GetCount_Fax(set));
    }
}

// What the program's prompt hook sees and answers, scripted.
struct PromptScript
{
    // The i-th prompt gets the i-th answer; a prompt beyond the list gets an empty text.
    std::vector<QString> answers; // an empty text cancels
    std::vector<QString> devices;
};

// Records the device of each call first, so devices.size() - 1 indexes the current prompt. It
// cancels on an empty answer. Otherwise it writes the answer plus a closing zero, so "1234" fills
// five units. The password buffer is left untouched on cancel.
int32_t scriptedPrompt(void* userData, const AbifChar* device, AbifChar* password)
{
    auto* script = static_cast<PromptScript*>(userData);
    script->devices.push_back(QString::fromUtf16(device));
    const QString answer = script->devices.size() <= script->answers.size()
                               ? script->answers.at(script->devices.size() - 1)
                               : QString();
    if (answer.isEmpty())
        return ABIF_E_CANCELLED;
    for (int i = 0; i <= answer.size(); ++i)
        password[i] = i < answer.size() ? answer.at(i).unicode() : 0;
    return ABIF_OK;
}

// The program's read: read, and while the password is refused, ask and read again.
int32_t readWithPrompt(const std::u16string& device, AbifDataHandle set, PasswordBuffer& password)
{
    int32_t result = AbifDevice_ReadData(device.c_str(), set, 8, password.data());
    while (result == ABIF_E_PASSWORD) {
        // A result other than ABIF_OK, cancel included, ends the loop and is returned in place of
        // the password error.
        const int32_t asked = AbifDevice_CertificationPassword(device.c_str(), 31, password.data());
        if (asked != ABIF_OK)
            return asked;
        result = AbifDevice_ReadData(device.c_str(), set, 8, password.data());
    }
    return result;
}

TEST_F(DeviceCallsTest, PasswordPromptLoopsUntilAcceptedOrCancelled)
{
    m_device.setPanelPassword(QStringLiteral("1234"));
    ASSERT_TRUE(startSimulator(m_device, {QStringLiteral("--demo")}));
    // "1111" is refused, so a second prompt gets "1234" and the read passes after two prompts.
    PromptScript script{{QStringLiteral("1111"), QStringLiteral("1234")}, {}};
    // Only the user data and the prompt are given; the two middle hooks stay null.
    const AbifUiHooks hooks{&script, nullptr, nullptr, scriptedPrompt};
    ASSERT_EQ(ABIF_OK, Abif_SetUiHooks(&hooks));
    ScopedSet set;
    PasswordBuffer password{};

    EXPECT_EQ(ABIF_OK, readWithPrompt(device(), set, password));
    // The accepted password is left in the caller's buffer, ready for later calls.
    EXPECT_EQ(QStringLiteral("1234"), QString::fromUtf16(password.data()));
    ASSERT_EQ(2u, script.devices.size());
    EXPECT_EQ(QString::fromStdU16String(device()), script.devices.front());
    EXPECT_EQ(8, ABIFData_GetCount_Fax(set));

    // A later prompt that is cancelled ends the loop and keeps the password the program had.
    PromptScript cancelling{{QString()}, {}};
    const AbifUiHooks cancellingHooks{&cancelling, nullptr, nullptr, scriptedPrompt};
    ASSERT_EQ(ABIF_OK, Abif_SetUiHooks(&cancellingHooks));
    PasswordBuffer wrong = passwordBuffer(QStringLiteral("9999"));
    // The prompt writes only when it answers, so a cancel keeps "9999" in the buffer.
    EXPECT_EQ(ABIF_E_CANCELLED, readWithPrompt(device(), set, wrong));
    EXPECT_EQ(QStringLiteral("9999"), QString::fromUtf16(wrong.data()));

    ASSERT_EQ(ABIF_OK, Abif_SetUiHooks(nullptr));
    // With no hooks set, the prompt call itself answers ABIF_E_CANCELLED.
    EXPECT_EQ(ABIF_E_CANCELLED, AbifDevice_CertificationPassword(device().c_str(), 31, wrong.data()));
}

// A password that could end its header line is never sent.
TEST_F(DeviceCallsTest, PasswordThatIsNoHeaderTextIsRefusedWithoutSending)
{
    m_device.setPanelPassword(QStringLiteral("1234"));
    ASSERT_TRUE(startSimulator(m_device, {}));
    ScopedSet set;
    // A CR LF inside the password could start a second header line.
    PasswordBuffer password = passwordBuffer(QStringLiteral("1234\r\nX-Abif-Password: 1234"));
    const uint64_t before = bytesSentSoFar();
    EXPECT_EQ(ABIF_E_PASSWORD, AbifDevice_ReadData(device().c_str(), set, 8, password.data()));
    // Equal counts mean not even the request line was sent.
    EXPECT_EQ(before, bytesSentSoFar());
}

TEST_F(DeviceCallsTest, FiveWrongGuessesLockOutEvenTheRightPassword)
{
    m_device.setPanelPassword(QStringLiteral("1234"));
    ASSERT_TRUE(startSimulator(m_device, {}));
    lockPanel(device());
    ScopedSet set;
    // The lock-out is told apart, so that the program stops asking for a password it would refuse.
    PasswordBuffer right = passwordBuffer(QStringLiteral("1234"));
    EXPECT_EQ(ABIF_E_PANEL_LOCKED, AbifDevice_ReadData(device().c_str(), set, 8, right.data()));
    // The lock does not show in the status, only in a read.
    EXPECT_EQ(uint32_t(ABIF_STATUS_READY), AbifDevice_GetStatus(device().c_str(), 0));

    // The raw answer shows what the device sends: 403 with X-Abif-Locked set to "locked".
    const httplib::Result answer = rawRequest("GET", "/addressbook", {{"X-Abif-Password", "1234"}});
    ASSERT_TRUE(answer);
    EXPECT_EQ(403, answer->status);
    EXPECT_EQ("locked", answer->get_header_value("X-Abif-Locked"));
}

// A full book with every text at its longest goes to the device and back byte for byte; an update
// of one entry then sends that entry, not the book, and leaves every other record as it was.
TEST_F(DeviceCallsTest, UpdateSendsOnlyTheChangedEntry)
{
    ASSERT_TRUE(startSimulator(m_device, {}));
    CAdrData full;
    fillFullBooks(full);
    ScopedSet fullSet;
    // The full books come from the program's own model, converted to the printer kinds.
    ASSERT_EQ(ResultCode::Ok, AddPrinterKinds(fullSet, full));
    AbifDestinationList destinations;
    ASSERT_TRUE(destinations.add(0, m_device.address().toStdU16String(), ABIF_NO_PASSWORD));
    // The network URL of the destination list takes the network port, so that port is set to the
    // simulator's for the write and put back to 80 after it.
    ASSERT_EQ(ABIF_OK, Abif_SetDevicePorts(m_device.port(), 60000));
    ASSERT_EQ(ABIF_OK, AbifDevice_WriteData(device().c_str(), fullSet, 8, destinations.records(), 1));
    ASSERT_EQ(ABIF_OK, Abif_SetDevicePorts(80, 60000));

    ScopedSet lastRead;
    const PrinterBook before = readLastRead(lastRead);
    // The first check is the round trip: what was written reads back equal.
    ASSERT_EQ(printerBook(fullSet), before);
    PrinterBook edited = before;
    edited.fax[57] = bytesOf(makeFax(57, QStringLiteral("Renamed"), QStringLiteral("0987654321")));
    ScopedSet resultSet;
    const uint64_t sentBefore = bytesSentSoFar();

    ASSERT_EQ(ABIF_OK, update(lastRead, edited, resultSet));

    // The bound is measured on the library's own counter, from just before the update to just
    // after it.
    EXPECT_LT(bytesSentSoFar() - sentBefore, 2048u);
    EXPECT_EQ(edited, printerBook(resultSet));
    const PrinterBook onDevice = deviceBook();
    EXPECT_EQ(edited, onDevice);
    EXPECT_EQ(QStringLiteral("Renamed"), faxName(onDevice.fax.at(57)));
    // Entry 56, next to the changed one, keeps its bytes.
    EXPECT_EQ(before.fax.at(56), onDevice.fax.at(56));
}

TEST_F(DeviceCallsTest, UpdateAddsRemovesAndChangesTheSubject)
{
    ASSERT_TRUE(startSimulator(m_device, {QStringLiteral("--demo")}));
    ScopedSet lastRead;
    PrinterBook edited = readLastRead(lastRead);
    edited.fax.erase(2); // a member of the "Branches" group, which the program did not edit
    edited.fax[12] = bytesOf(makeFax(12, QStringLiteral("New Branch")));
    edited.mail.erase(5);
    edited.subject = bytesOf(makeSubject(QStringLiteral("Your scan")));
    ScopedSet resultSet;

    ASSERT_EQ(ABIF_OK, update(lastRead, edited, resultSet));

    const PrinterBook onDevice = deviceBook();
    EXPECT_EQ(printerBook(resultSet), onDevice);
    EXPECT_EQ(0u, onDevice.fax.count(2));
    EXPECT_EQ(QStringLiteral("New Branch"), faxName(onDevice.fax.at(12)));
    EXPECT_EQ(0u, onDevice.mail.count(5));
    EXPECT_EQ(QStringLiteral("Your scan"), subjectText(onDevice.subject));
    // The device took the removed entry out of its group, as it does for entries removed on the panel.
    const auto* group = reinterpret_cast<const uint8_t*>(onDevice.faxGroups.at(1).data());
    // The group's raw bytes are read at the ABIF_FAXGROUP_COUNT and ABIF_FAXGROUP_MEMBERS offsets:
    // one member is left, and it is entry 3.
    ASSERT_EQ(1, abif::readU16(group, ABIF_FAXGROUP_COUNT));
    EXPECT_EQ(3, abif::readU16(group, ABIF_FAXGROUP_MEMBERS));
}

TEST_F(DeviceCallsTest, DelayedStartFaxesKeepTheirEntriesAndTheRestIsWritten)
{
    // Entries 3 and 6 are held by delayed faxes.
    ASSERT_TRUE(startSimulator(
        m_device, {QStringLiteral("--demo"), QStringLiteral("--delayed-fax-ids"), QStringLiteral("3,6")}));
    ScopedSet lastRead;
    const PrinterBook before = readLastRead(lastRead);
    PrinterBook edited = before;
    edited.fax[3] = bytesOf(makeFax(3, QStringLiteral("Held back")));
    edited.fax.erase(6);
    edited.fax[4] = bytesOf(makeFax(4, QStringLiteral("Written")));
    ScopedSet resultSet;

    // The update reports ABIF_E_FAX_DELAYED, yet entry 4 is written. Entry 3's rename and entry
    // 6's removal are not, and the result set matches the device's book.
    EXPECT_EQ(ABIF_E_FAX_DELAYED, update(lastRead, edited, resultSet));

    const PrinterBook onDevice = deviceBook();
    EXPECT_EQ(printerBook(resultSet), onDevice);
    EXPECT_EQ(before.fax.at(3), onDevice.fax.at(3));
    EXPECT_EQ(before.fax.at(6), onDevice.fax.at(6));
    EXPECT_EQ(QStringLiteral("Written"), faxName(onDevice.fax.at(4)));

    // Changes that leave the held entries alone are written whole.
    PrinterBook next = onDevice;
    next.fax[5] = bytesOf(makeFax(5, QStringLiteral("Also written")));
    ScopedSet nextResult;
    EXPECT_EQ(ABIF_OK, update(resultSet, next, nextResult));
    EXPECT_EQ(next, printerBook(nextResult));
}

// Refused and broken updates leave the device's book and the result set as they were.
TEST_F(DeviceCallsTest, RefusedOrBrokenUpdatesChangeNothing)
{
    ASSERT_TRUE(startSimulator(m_device, {QStringLiteral("--demo"), QStringLiteral("--control")}));
    ScopedSet lastRead;
    const PrinterBook before = readLastRead(lastRead);
    PrinterBook edited = before;
    edited.fax[4] = bytesOf(makeFax(4, QStringLiteral("Changed")));

    struct Case
    {
        const char* faults;
        int32_t result;
    };
    // For an update, a busy panel refuses with ABIF_E_BOOK_BUSY, though it does not block a read.
    // A busy scanner refuses. A connection dropped after 64 bytes gives ABIF_E_CONNECTION.
    const Case cases[] = {
        {R"({"panelBusy": true})", ABIF_E_BOOK_BUSY},
        {R"({"panelBusy": false, "scannerBusy": true})", ABIF_E_SCANNER_BUSY},
        {R"({"scannerBusy": false, "dropUpdateAfterBytes": 64})", ABIF_E_CONNECTION},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.faults);
        ASSERT_TRUE(m_device.setFaults(test.faults));
        ScopedSet resultSet;
        const AbifFaxRecord marker = makeFax(200, QStringLiteral("untouched"));
        // A marker in the result set: a count of 1 afterwards shows the failed update wrote
        // nothing into it.
        ASSERT_EQ(ABIF_OK, ABIFData_Add_Fax(resultSet, 1, &marker));
        EXPECT_EQ(test.result, update(lastRead, edited, resultSet));
        EXPECT_EQ(1, ABIFData_GetCount_Fax(resultSet));
    }
    // A value of 0 stops the dropping, so the final read can reach the book.
    ASSERT_TRUE(m_device.setFaults(R"({"dropUpdateAfterBytes": 0})"));
    EXPECT_EQ(before, deviceBook());
}

// A device that falls silent in the middle of its answer, or before it, costs the read timeout,
// not a hang, and the set keeps what it had.
TEST_F(DeviceCallsTest, SilentDeviceEndsWithAConnectionError)
{
    ASSERT_TRUE(
        startSimulator(m_device, {QStringLiteral("--demo"), QStringLiteral("--stall-read-after-bytes"),
                                  QStringLiteral("100"), QStringLiteral("--control")}));
    // Both timeouts are shortened here; reset puts them back after the test.
    ASSERT_EQ(ABIF_OK, Abif_SetDeviceTimeouts(1000, 300));
    ScopedSet set;
    const AbifFaxRecord held = makeFax(99, QStringLiteral("held"));
    ASSERT_EQ(ABIF_OK, ABIFData_Add_Fax(set, 1, &held));
    QElapsedTimer timer;
    timer.start();

    // The device stalls after 100 bytes of its answer; the call must fail, and the set must keep
    // its single marker.
    EXPECT_EQ(ABIF_E_CONNECTION, AbifDevice_ReadData(device().c_str(), set, 8, m_password.data()));
    EXPECT_EQ(1, ABIFData_GetCount_Fax(set));

    // The stall is cleared and a 5000 ms delay is set before any answer, so the status call fails
    // too.
    ASSERT_TRUE(m_device.setFaults(R"({"stallReadAfterBytes": 0, "latencyMs": 5000})"));
    EXPECT_EQ(uint32_t(ABIF_E_CONNECTION), AbifDevice_GetStatus(device().c_str(), 0));
    // Well below the device's silences (30 s, 5 s): the timeouts ended the calls.
    EXPECT_LT(timer.elapsed(), 4000);
}

// The device checks a book whole before it takes any of it.
TEST_F(DeviceCallsTest, DeviceRefusesWhatItCannotHold)
{
    ASSERT_TRUE(startSimulator(m_device, {QStringLiteral("--demo")}));
    const PrinterBook before = deviceBook();

    const httplib::Result garbage = rawRequest("POST", "/addressbook/changes", {}, "not a container");
    ASSERT_TRUE(garbage);
    EXPECT_EQ(400, garbage->status);
    // The result header is compared as text in the device's own hex form.
    EXPECT_EQ("0x20000011", garbage->get_header_value("X-Abif-Result"));

    ScopedSet lastRead;
    PrinterBook tooMany = readLastRead(lastRead);
    // Entry 201 is added beside a valid rename of entry 1. The refusal covers the whole update, so
    // the book stays as read.
    tooMany.fax[201] = bytesOf(makeFax(201, QStringLiteral("one too many")));
    tooMany.fax[1] = bytesOf(makeFax(1, QStringLiteral("changed too")));
    ScopedSet resultSet;
    EXPECT_EQ(ABIF_E_CORRUPT, update(lastRead, tooMany, resultSet));
    EXPECT_EQ(before, deviceBook());
}

// The device refuses a text its field rules refuse, the rules the program's editors enforce,
// and leaves its book as it was; what keeps the rules is written.
TEST_F(DeviceCallsTest, DeviceRefusesTextsItsFieldRulesRefuse)
{
    ASSERT_TRUE(startSimulator(m_device, {QStringLiteral("--demo")}));
    // The first four cases each break one field rule and must leave the book as it was. In the
    // last, "&", "." and the "*" and "#" in a fax number keep the rules and are written.
    const struct
    {
        const char* what;
        std::function<void(PrinterBook&)> edit;
        int32_t result;
    } cases[] = {
        {"a name outside printable ASCII",
         [](PrinterBook& book) {
             book.fax[11] =
                 bytesOf(makeFax(11, QStringLiteral("M\u00fcller GmbH"), QStringLiteral("004930123456")));
         },
         ABIF_E_CORRUPT},
        {"a plus in a fax number",
         [](PrinterBook& book) {
             book.fax[11] =
                 bytesOf(makeFax(11, QStringLiteral("Muller GmbH"), QStringLiteral("+4930123456")));
         },
         ABIF_E_CORRUPT},
        {"a mail address with two at signs",
         [](PrinterBook& book) {
             book.mail[1] =
                 bytesOf(makeEMail(1, QStringLiteral("Reception"), QStringLiteral("a@@example.com")));
         },
         ABIF_E_CORRUPT},
        {"a subject with a line feed",
         [](PrinterBook& book) { book.subject = bytesOf(makeSubject(QStringLiteral("Scan\nned"))); },
         ABIF_E_CORRUPT},
        {"texts that keep the rules",
         [](PrinterBook& book) {
             book.fax[11] = bytesOf(makeFax(11, QStringLiteral("Muller & Co."), QStringLiteral("0049*30#1")));
         },
         ABIF_OK},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        // Each case reads the book again, so its base is current even after an earlier case has
        // written.
        const PrinterBook before = deviceBook();
        ScopedSet lastRead;
        PrinterBook edited = readLastRead(lastRead);
        test.edit(edited);
        ScopedSet resultSet;
        EXPECT_EQ(test.result, update(lastRead, edited, resultSet));
        EXPECT_EQ(test.result == ABIF_OK ? edited : before, deviceBook());
    }
}

TEST_F(DeviceCallsTest, BookSurvivesARestartInItsStateFile)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString state = folder.filePath(QStringLiteral("device.state"));
    // The first start loads the demo book and keeps the book in the named state file.
    ASSERT_TRUE(startSimulator(m_device, {QStringLiteral("--demo"), QStringLiteral("--state"), state}));
    ScopedSet lastRead;
    PrinterBook edited = readLastRead(lastRead);
    edited.fax[20] = bytesOf(makeFax(20, QStringLiteral("Kept")));
    ScopedSet resultSet;
    ASSERT_EQ(ABIF_OK, update(lastRead, edited, resultSet));
    // Stopping the simulator means the second start can only find the rename through the file.
    m_device.stop();

    // The second start loads only the state file, with no demo book.
    ASSERT_TRUE(startSimulator(m_device, {QStringLiteral("--state"), state}));
    EXPECT_EQ(edited, deviceBook());
    // Server entries hold login passwords: the file is its owner's alone.
    EXPECT_EQ(QFile::ReadOwner | QFile::WriteOwner,
              QFile::permissions(state)
                  & (QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
}
} // namespace

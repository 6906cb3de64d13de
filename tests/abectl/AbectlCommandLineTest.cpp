// abectl's command line: help, usage errors and the files it refuses, without a device.
#include "AbectlProcess.h"

#include <gtest/gtest.h>

namespace
{
// Splits at spaces and drops empty parts, so "" gives no arguments at all, and no single argument
// can hold a space.
QStringList argumentsOf(const char* line)
{
    return QString::fromUtf8(line).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}
} // namespace

// Each command's --help exits 0 and starts its stdout with that command's usage line; --help
// without a command must name distribute.
TEST(AbectlCommandLineTest, EveryCommandHasItsHelp)
{
    AbectlProcess abectl;
    for (const char* command : {"read", "diff", "write", "import", "export", "backup", "restore", "discover",
                                "distribute", "log"}) {
        SCOPED_TRACE(command);
        const AbectlResult help = abectl.run({QString::fromLatin1(command), QStringLiteral("--help")});
        EXPECT_EQ(0, help.exitCode);
        EXPECT_TRUE(help.out.startsWith("Usage: abectl " + QByteArray(command))) << help.out.toStdString();
    }
    const AbectlResult overview = abectl.run({QStringLiteral("--help")});
    EXPECT_EQ(0, overview.exitCode);
    EXPECT_TRUE(overview.out.contains("distribute")) << overview.out.toStdString();
}

// A usage error exits 1, prints nothing on stdout and gives the reason on stderr; each case pairs
// a command line with a piece of that reason.
TEST(AbectlCommandLineTest, AWrongCommandLineExitsOneAndSaysWhy)
{
    struct Case
    {
        const char* arguments;
        const char* says;
    };
    // The cases cover a missing or unknown command, missing or clashing device options, a port
    // above 65535, an unclosed IPv6 bracket, an unknown format or option, wrong numbers or kinds
    // of files, and bad values of --map, --timeout and --since.
    const Case cases[] = {
        {"", "no command given"},
        {"frobnicate", "unknown command 'frobnicate'"},
        {"read", "give one of --usb, --net ADDRESS or --pcfax FILE"},
        {"read --usb --net 127.0.0.1", "either --usb or --net"},
        {"read --net 127.0.0.1:99999", "1 to 65535"},
        {"read --net [::1", "not an address"},
        {"read --net 127.0.0.1 --format xml", "unknown format 'xml'"},
        {"read --net 127.0.0.1 --password 1234", "Unknown option 'password'"},
        {"diff only-one.json", "give two books"},
        {"write book.json", "give the device"},
        {"write --net 127.0.0.1 book.abd", "give one book"},
        {"restore --net 127.0.0.1 book.json", "a backup (.abk)"},
        {"restore --snapshot 20240501-081500-123-9f3c2a1b book.abk", "not both"},
        {"import --book fax --pcfax f.abd in.csv", "the printer's books need the device"},
        {"import --book pcfax --pcfax f.abd --map 2=shoeSize in.csv", "COLUMN=FIELD"},
        {"distribute book.json", "give the devices"},
        {"distribute book.json 127.0.0.1:8080 127.0.0.2:8081", "one port"},
        {"discover --timeout 0", "--timeout"},
        {"log --since yesterday", "--since"},
    };
    AbectlProcess abectl;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.arguments);
        const AbectlResult run = abectl.run(argumentsOf(test.arguments));
        EXPECT_EQ(1, run.exitCode);
        EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
        EXPECT_TRUE(run.err.contains(test.says)) << run.err.toStdString();
    }
}

// A file that is not a book makes diff exit 2, and the message names the file's path as well as
// what is wrong with it.
TEST(AbectlCommandLineTest, ABookThatIsNotOneIsRefusedWithItsName)
{
    struct Case
    {
        const char* name;
        QByteArray content;
        const char* says;
    };
    const Case cases[] = {
        {"broken.json", "{\"fax\": [", "not JSON"},
        {"kind.json", "{\"faxes\": []}", "unknown kind 'faxes'"},
        {"range.json", "{\"fax\": [{\"id\": 201, \"name\": \"A\", \"number\": \"1\"}]}",
         "id 201 is not from 1 to 200"},
        {"twice.json", "{\"fax\": [{\"id\": 1, \"name\": \"A\"}, {\"id\": 1, \"name\": \"B\"}]}",
         "given twice"},
        {"type.json", "{\"fax\": [{\"id\": 1, \"name\": 7}]}", "wrong type"},
        {"server.json", "{\"server\": [{\"id\": 1, \"name\": \"S\", \"type\": \"nfs\"}]}",
         "neither 'smb' nor 'ftp'"},
        {"group.json", "{\"faxGroup\": [{\"id\": 1, \"name\": \"G\", \"members\": [0]}]}", "member '0'"},
        {"header.csv", "id,kind\r\n1,fax\r\n", "beginning with kind,id"},
        {"quote.csv", "kind,id,name\r\nfax,1,\"open\r\n", "never closed"},
        {"damaged.abk", "not a backup", "cannot read the backup"},
    };
    AbectlProcess abectl;
    const QString other = abectl.filePath(QStringLiteral("other.json"));
    // other.json is a valid, empty fax book, so each failure can only come from the first file.
    ASSERT_TRUE(writeFile(other, "{\"fax\": []}"));
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const QString path = abectl.filePath(QString::fromLatin1(test.name));
        ASSERT_TRUE(writeFile(path, test.content));
        const AbectlResult run = abectl.run({QStringLiteral("diff"), path, other});
        EXPECT_EQ(2, run.exitCode);
        EXPECT_TRUE(run.err.contains(path.toUtf8())) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(test.says)) << run.err.toStdString();
    }
}

// The CSV must read as exactly the JSON book: doubled quotes and a newline inside quoted fields,
// group members as a column, and subject and body on a row of kind subjectBody with id 0.
TEST(AbectlCommandLineTest, ACsvBookReadsAsTheJsonBookItMirrors)
{
    AbectlProcess abectl;
    const QByteArray book = R"({"fax": [{"id": 3, "name": "Comma, \"Quoted\"", "number": "0123"}],
        "faxGroup": [{"id": 1, "name": "G", "members": [3]}],
        "subjectBody": {"subject": "S", "body": "line one\nline two"}})";
    const QString json = abectl.filePath(QStringLiteral("book.json"));
    const QString csv = abectl.filePath(QStringLiteral("book.csv"));
    ASSERT_TRUE(writeFile(json, book));
    ASSERT_TRUE(writeFile(csv, "kind,id,name,number,members,subject,body\r\n"
                               "fax,3,\"Comma, \"\"Quoted\"\"\",0123,,,\r\n"
                               "faxGroup,1,G,,3,,\r\n"
                               "subjectBody,0,,,,S,\"line one\nline two\"\r\n"));
    const AbectlResult run = abectl.run({QStringLiteral("diff"), json, csv});
    // diff exits 0 and says so when the two books hold the same records, whatever their formats.
    EXPECT_EQ(0, run.exitCode) << run.err.toStdString();
    EXPECT_EQ("No differences.\n", run.out.toStdString());
}

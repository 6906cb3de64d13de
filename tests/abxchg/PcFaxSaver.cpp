// Another program saving the same PC Fax file, for the tests of concurrent saves:
//   pcfax_saver update <file> <tag> <count>
//       <count> times: reads the file, adds an entry named "<tag> <n>" and saves with
//       AbifGADFile_Update, as the editor does; exits with 1 at the first failed call.
//   pcfax_saver hold <file>
//       takes the file's lock as any other program would, writes "locked" and keeps the lock
//       until its standard input closes.
#include "support/LibrarySupport.h"

#include <QString>

#include <string>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace
{
quint16 freeId(AbifDataHandle set)
{
    quint16 largest = 0;
    for (int i = 0; i < ABIFData_GetCount_MyFax(set); ++i) {
        AbifMyFaxRecord record{};
        ABIFData_GetAt_MyFax(set, i, &record);
        largest = qMax(largest, abif::readU16(record.bytes, ABIF_MYFAX_ID));
    }
    return static_cast<quint16>(largest + 1);
}

bool copyBook(AbifDataHandle from, AbifDataHandle to)
{
    for (int i = 0; i < ABIFData_GetCount_MyFax(from); ++i) {
        AbifMyFaxRecord record{};
        if (ABIFData_GetAt_MyFax(from, i, &record) != ABIF_OK
            || ABIFData_Add_MyFax(to, 1, &record) != ABIF_OK)
            return false;
    }
    for (int i = 0; i < ABIFData_GetCount_MyFaxGroup(from); ++i) {
        AbifMyFaxGroupRecord group{};
        if (ABIFData_GetAt_MyFaxGroup(from, i, &group) != ABIF_OK
            || ABIFData_Add_MyFaxGroup(to, 1, &group) != ABIF_OK)
            return false;
    }
    return true;
}

int update(const std::u16string& file, const QString& tag, int count)
{
    for (int n = 0; n < count; ++n) {
        ScopedSet lastRead;
        ScopedSet mine;
        ScopedSet result;
        if (AbifGADFile_Read(file.c_str(), lastRead, 0) != ABIF_OK || !copyBook(lastRead, mine))
            return 1;
        const AbifMyFaxRecord entry = makeMyFax(freeId(lastRead), QStringLiteral("%1 %2").arg(tag).arg(n));
        if (ABIFData_Add_MyFax(mine, 1, &entry) != ABIF_OK
            || AbifGADFile_Update(file.c_str(), lastRead, mine, result, 32) != ABIF_OK)
            return 1;
    }
    return 0;
}

int hold(const char* file)
{
    const std::string lockFile = std::string(file) + ".lock";
    const int descriptor = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (descriptor < 0 || ::flock(descriptor, LOCK_EX) != 0)
        return 1;
    std::puts("locked");
    std::fflush(stdout);
    char byte = 0;
    while (::read(STDIN_FILENO, &byte, 1) > 0) {
    }
    ::close(descriptor);
    return 0;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc == 5 && std::strcmp(argv[1], "update") == 0)
        return update(text16(QString::fromLocal8Bit(argv[2])), QString::fromLocal8Bit(argv[3]),
                      std::atoi(argv[4]));
    if (argc == 3 && std::strcmp(argv[1], "hold") == 0)
        return hold(argv[2]);
    std::fputs("usage: pcfax_saver update <file> <tag> <count> | hold <file>\n", stderr);
    return 2;
}

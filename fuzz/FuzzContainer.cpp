// The container reader on every content type, once on the bytes as they come and once with their
// CRC made to match, so that mutations reach the section parser behind the checksum. Whatever the
// reader accepts must encode and decode to the same records again.
#include "abxchg/Container.h"
#include "abxchg/abxchgif.h"

#include <QtEndian>

#include <zlib.h>

#include <cstdlib>

namespace
{
void decodeAndCheck(QByteArrayView bytes)
{
    for (const ContainerContent content :
         {ContainerContent::PcFaxBook, ContainerContent::PrinterBackup, ContainerContent::DevicePayload,
          ContainerContent::DeviceChanges}) {
        DataSet set;
        RemovedIds removed;
        if (decodeContainer(bytes, content, set, &removed) != ABIF_OK)
            continue;
        QList<RecordKind> held;
        for (const RecordKind kind : kAllRecordKinds) {
            if (set.count(kind) > 0)
                held.append(kind);
        }
        DataSet again;
        RemovedIds removedAgain;
        if (decodeContainer(encodeContainer(set, content, held, &removed), content, again, &removedAgain)
                != ABIF_OK
            || removedAgain != removed)
            std::abort();
        for (const RecordKind kind : kAllRecordKinds) {
            if (again.bytes(kind) != set.bytes(kind))
                std::abort();
        }
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    decodeAndCheck(bytes);
    if (bytes.size() >= 4) {
        const qsizetype body = bytes.size() - 4;
        const uLong crc = crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(bytes.constData()),
                                static_cast<uInt>(body));
        qToLittleEndian(static_cast<quint32>(crc), bytes.data() + body);
        decodeAndCheck(bytes);
    }
    return 0;
}

// The data set calls of the C API.
#include "abxchg/BookMerge.h"
#include "abxchg/Container.h"
#include "abxchg/DialableNumber.h"
#include "abxchg/FileIo.h"
#include "abxchg/GuardedEntry.h"
#include "abxchg/HandleRegistry.h"
#include "abxchg/RecordCheck.h"
#include "abxchg/abxchgif.h"

#include <cstring>
#include <limits>

namespace
{
// Starts at -1 and is overwritten only when the registry runs the callback on a live set, so an
// unknown handle yields -1 and the status returned by read is deliberately dropped.
int32_t countOf(AbifDataHandle handle, RecordKind kind)
{
    int32_t count = -1;
    HandleRegistry::read(handle, [&](const DataSet& set) {
        count = set.count(kind);
        return ABIF_OK;
    });
    return count;
}

// The record is copied by value into the caller's memory, recordSize(kind) bytes, so each typed
// ABIFData_GetAt_* caller must pass a struct of exactly that size for its kind.
int32_t getAt(AbifDataHandle handle, RecordKind kind, int32_t index, void* record)
{
    if (!record)
        return ABIF_E_INVALID_ARGUMENT;
    return HandleRegistry::read(handle, [&](const DataSet& set) {
        const uint8_t* held = set.at(kind, index);
        // An index outside the set, negative or past the end, is left to DataSet::at to reject; a
        // null answer becomes ABIF_E_NOT_FOUND and the caller's record is not written.
        if (!held)
            return ABIF_E_NOT_FOUND;
        std::memcpy(record, held, static_cast<size_t>(recordSize(kind)));
        return ABIF_OK;
    });
}

// All or nothing: every record is checked before any is added, so that a set never holds a record
// that its own files could not be read back with.
int32_t add(AbifDataHandle handle, RecordKind kind, int32_t count, const void* records)
{
    // Zero records with a null pointer is a valid no-op; a negative count, or records missing for
    // a positive count, is rejected before the handle is looked up.
    if (count < 0 || (count > 0 && !records))
        return ABIF_E_INVALID_ARGUMENT;
    const auto* bytes = static_cast<const uint8_t*>(records);
    return HandleRegistry::write(handle, [&](DataSet& set) {
        for (int32_t i = 0; i < count; ++i) {
            // The offset is widened to qsizetype before multiplying so that a large count cannot
            // overflow int; with recordSize 100, record 3 starts at byte 300.
            if (!isSoundRecord(kind, bytes + qsizetype(i) * recordSize(kind)))
                return ABIF_E_INVALID_ARGUMENT;
        }
        // Only after every record has passed is anything appended, so one bad record at any index
        // leaves the set as it was; a count of 0 succeeds without calling append, and a refused
        // append also reports ABIF_E_INVALID_ARGUMENT.
        return count == 0 || set.append(kind, bytes, count) ? ABIF_OK : ABIF_E_INVALID_ARGUMENT;
    });
}

// The limit goes to DataSet unchecked; only the MyFax, Fax and EMail kinds are reachable through
// the exported SetLimit calls below.
int32_t setLimit(AbifDataHandle handle, RecordKind kind, int32_t limit)
{
    return HandleRegistry::write(handle, [&](DataSet& set) {
        set.setLimit(kind, limit);
        return ABIF_OK;
    });
}
// Two-call pattern: a null buffer only reports the needed length. A buffer that is too small still
// gets *length set, so a 120-byte encoding with capacity 100 returns ABIF_E_INVALID_ARGUMENT with
// *length 120.
int32_t encode(AbifDataHandle handle, uint8_t* buffer, int32_t capacity, int32_t* length)
{
    if (!length || capacity < 0)
        return ABIF_E_INVALID_ARGUMENT;
    return HandleRegistry::read(handle, [&](const DataSet& set) {
        // Every record kind is encoded as Records content on each call, so the length query and
        // the copy each encode the whole set once under the read lock.
        const QByteArray bytes =
            encodeContainer(set, ContainerContent::Records,
                            QList<RecordKind>(kAllRecordKinds.begin(), kAllRecordKinds.end()));
        // The length must fit the int32_t out-parameter; the check comes before *length is
        // written, so an oversized encoding leaves it untouched.
        if (bytes.size() > std::numeric_limits<int32_t>::max())
            return ABIF_E_INVALID_ARGUMENT;
        *length = static_cast<int32_t>(bytes.size());
        if (!buffer)
            return ABIF_OK;
        if (capacity < *length)
            return ABIF_E_INVALID_ARGUMENT;
        std::memcpy(buffer, bytes.constData(), static_cast<size_t>(bytes.size()));
        return ABIF_OK;
    });
}

int32_t decode(AbifDataHandle handle, const uint8_t* bytes, int32_t length)
{
    // Zero bytes with a null pointer is allowed; what an empty or malformed container does to the
    // set is up to decodeContainer, whose status is returned as is.
    if (length < 0 || (length > 0 && !bytes))
        return ABIF_E_INVALID_ARGUMENT;
    return HandleRegistry::write(handle, [&](DataSet& set) {
        return decodeContainer(QByteArrayView(bytes, length), ContainerContent::Records, set);
    });
}
} // namespace

extern "C" {

// Each exported call runs its work inside guardedEntry with a fallback value of its return type: 0
// for a handle, -1 for counts, ABIF_E_FAILED for status codes.
AbifDataHandle ABIFData_Create(void)
{
    return guardedEntry(AbifDataHandle(0), [&]() -> AbifDataHandle { return HandleRegistry::create(); });
}

int32_t ABIFData_Delete(AbifDataHandle set)
{
    return guardedEntry(int32_t(ABIF_E_FAILED), [&]() -> int32_t { return HandleRegistry::remove(set); });
}

// -1 signals an unknown handle, since a live set never has a negative count.
int32_t ABIFData_GetCount_Fax(AbifDataHandle set)
{
    return guardedEntry(int32_t(-1), [&]() -> int32_t { return countOf(set, RecordKind::Fax); });
}
int32_t ABIFData_GetCount_FaxGroup(AbifDataHandle set)
{
    return guardedEntry(int32_t(-1), [&]() -> int32_t { return countOf(set, RecordKind::FaxGroup); });
}
int32_t ABIFData_GetCount_EMail(AbifDataHandle set)
{
    return guardedEntry(int32_t(-1), [&]() -> int32_t { return countOf(set, RecordKind::EMail); });
}
int32_t ABIFData_GetCount_EMailGroup(AbifDataHandle set)
{
    return guardedEntry(int32_t(-1), [&]() -> int32_t { return countOf(set, RecordKind::EMailGroup); });
}
int32_t ABIFData_GetCount_ServerAddress(AbifDataHandle set)
{
    return guardedEntry(int32_t(-1), [&]() -> int32_t { return countOf(set, RecordKind::ServerAddress); });
}
int32_t ABIFData_GetCount_MyFax(AbifDataHandle set)
{
    return guardedEntry(int32_t(-1), [&]() -> int32_t { return countOf(set, RecordKind::MyFax); });
}
int32_t ABIFData_GetCount_MyFaxGroup(AbifDataHandle set)
{
    return guardedEntry(int32_t(-1), [&]() -> int32_t { return countOf(set, RecordKind::MyFaxGroup); });
}

// Thin typed wrappers: the record pointer's type only fixes the size that getAt copies.
int32_t ABIFData_GetAt_Fax(AbifDataHandle set, int32_t index, AbifFaxRecord* record)
{
    return guardedEntry(int32_t(ABIF_E_FAILED),
                        [&]() -> int32_t { return getAt(set, RecordKind::Fax, index, record); });
}
int32_t ABIFData_GetAt_FaxGroup(AbifDataHandle set, int32_t index, AbifFaxGroupRecord* record)
{
    return guardedEntry(int32_t(ABIF_E_FAILED),
                        [&]() -> int32_t { return getAt(set, RecordKind::FaxGroup, index, record); });
}
int32_t ABIFData_GetAt_EMail(AbifDataHandle set, int32_t index, AbifEMailRecord* record)
{
    return guardedEntry(int32_t(ABIF_E_FAILED),
                        [&]() -> int32_t { return getAt(set, RecordKind::EMail, index, record); });
}
int32_t ABIFData_GetAt_EMailGroup(AbifDataHandle set, int32_t index, AbifEMailGroupRecord* record)
{
    return guardedEntry(int32_t(ABIF_E_FAILED),
                        [&]() -> int32_t { return getAt(set, RecordKind::EMailGroup, index, record); });
}
int32_t ABIFData_GetAt_ServerAddress(AbifDataHandle set, int32_t index, AbifServerAddressRecord* record)
{
    return guardedEntry(int32_t(ABIF_E_FAILED),
                        [&]() -> int32_t { return getAt(set, RecordKind::ServerAddress, index, record); });
}
int32_t ABIFData_GetAt_MyFax(AbifDataHandle set, int32_t index, AbifMyFaxRecord* record)
{
    return guardedEntry(int32_t(ABIF_E_FAILED),
                        [&]() -> int32_t { return getAt(set, RecordKind::MyFax, index, record); });
}
int32_t ABIFData_GetAt_MyFaxGroup(AbifDataHandle set, int32_t index, AbifMyFaxGroupRecord* record)
{
    return guardedEntry(int32_t(ABIF_E_FAILED),
                        [&]() -> int32_t { return getAt(set, RecordKind::MyFaxGroup, index, record); });
}
int32_t ABIFData_GetAt_EMailSubject(AbifDataHandle set, int32_t index, AbifEMailSubjectRecord* record)
{
    return guardedEntry(int32_t(ABIF_E_FAILED),
                        [&]() -> int32_t { return getAt(set, RecordKind::EMailSubject, index, record); });
}
int32_t ABIFData_GetAt_EMailBody(AbifDataHandle set, int32_t index, AbifEMailBodyRecord* record)
{
    return guardedEntry(int32_t(ABIF_E_FAILED),
                        [&]() -> int32_t { return getAt(set, RecordKind::EMailBody, index, record); });
}

// The typed pointer is passed as raw bytes; add strides through it by recordSize(kind), so the
// array's element type must match the kind.
int32_t ABIFData_Add_Fax(AbifDataHandle set, int32_t count, const AbifFaxRecord* records)
{
    return guardedEntry(int32_t(ABIF_E_FAILED),
                        [&]() -> int32_t { return add(set, RecordKind::Fax, count, records); });
}
int32_t ABIFData_Add_FaxGroup(AbifDataHandle set, int32_t count, const AbifFaxGroupRecord* records)
{
    return guardedEntry(int32_t(ABIF_E_FAILED),
                        [&]() -> int32_t { return add(set, RecordKind::FaxGroup, count, records); });
}
int32_t ABIFData_Add_EMail(AbifDataHandle set, int32_t count, const AbifEMailRecord* records)
{
    return guardedEntry(int32_t(ABIF_E_FAILED),
                        [&]() -> int32_t { return add(set, RecordKind::EMail, count, records); });
}
int32_t ABIFData_Add_EMailGroup(AbifDataHandle set, int32_t count, const AbifEMailGroupRecord* records)
{
    return guardedEntry(int32_t(ABIF_E_FAILED),
                        [&]() -> int32_t { return add(set, RecordKind::EMailGroup, count, records); });
}
int32_t ABIFData_Add_ServerAddress(AbifDataHandle set, int32_t count, const AbifServerAddressRecord* records)
{
    return guardedEntry(int32_t(ABIF_E_FAILED),
                        [&]() -> int32_t { return add(set, RecordKind::ServerAddress, count, records); });
}
int32_t ABIFData_Add_MyFax(AbifDataHandle set, int32_t count, const AbifMyFaxRecord* records)
{
    return guardedEntry(int32_t(ABIF_E_FAILED),
                        [&]() -> int32_t { return add(set, RecordKind::MyFax, count, records); });
}
int32_t ABIFData_Add_MyFaxGroup(AbifDataHandle set, int32_t count, const AbifMyFaxGroupRecord* records)
{
    return guardedEntry(int32_t(ABIF_E_FAILED),
                        [&]() -> int32_t { return add(set, RecordKind::MyFaxGroup, count, records); });
}
int32_t ABIFData_Add_EMailSubject(AbifDataHandle set, int32_t count, const AbifEMailSubjectRecord* records)
{
    return guardedEntry(int32_t(ABIF_E_FAILED),
                        [&]() -> int32_t { return add(set, RecordKind::EMailSubject, count, records); });
}
int32_t ABIFData_Add_EMailBody(AbifDataHandle set, int32_t count, const AbifEMailBodyRecord* records)
{
    return guardedEntry(int32_t(ABIF_E_FAILED),
                        [&]() -> int32_t { return add(set, RecordKind::EMailBody, count, records); });
}

int32_t ABIFData_SetLimit_MyFax(AbifDataHandle set, int32_t limit)
{
    return guardedEntry(int32_t(ABIF_E_FAILED),
                        [&]() -> int32_t { return setLimit(set, RecordKind::MyFax, limit); });
}
int32_t ABIFData_SetLimit_Fax(AbifDataHandle set, int32_t limit)
{
    return guardedEntry(int32_t(ABIF_E_FAILED),
                        [&]() -> int32_t { return setLimit(set, RecordKind::Fax, limit); });
}
int32_t ABIFData_SetLimit_EMail(AbifDataHandle set, int32_t limit)
{
    return guardedEntry(int32_t(ABIF_E_FAILED),
                        [&]() -> int32_t { return setLimit(set, RecordKind::EMail, limit); });
}

// The prefix is checked for being readable text and a valid international prefix before the handle
// is looked up, so a bad prefix yields ABIF_E_INVALID_ARGUMENT even for an unknown handle.
int32_t ABIFData_SetInternationalPrefix(AbifDataHandle set, const AbifChar* prefix)
{
    return guardedEntry(int32_t(ABIF_E_FAILED), [&]() -> int32_t {
        QString text;
        if (!textArgument(prefix, text) || !isInternationalPrefix(text))
            return ABIF_E_INVALID_ARGUMENT;
        return HandleRegistry::write(set, [&](DataSet& data) {
            data.setInternationalPrefix(text);
            return ABIF_OK;
        });
    });
}

int32_t ABIFData_Merge(AbifDataHandle base, AbifDataHandle mine, AbifDataHandle theirs, AbifDataHandle result,
                       uint32_t options)
{
    return guardedEntry(int32_t(ABIF_E_FAILED), [&]() -> int32_t {
        // Any bit besides ABIF_MERGE_THEIRS_WIN_CONFLICTS is rejected; options 0 picks MineWin,
        // and that one bit picks TheirsWin.
        if ((options & ~uint32_t(ABIF_MERGE_THEIRS_WIN_CONFLICTS)) != 0)
            return ABIF_E_INVALID_ARGUMENT;
        DataSet baseBook;
        DataSet mineBook;
        DataSet theirBook;
        // The three inputs are copied before the merge, so an unknown handle fails with
        // ABIF_E_INVALID_HANDLE before result is touched, and result may be the same handle as any
        // input.
        if (!HandleRegistry::snapshot(base, baseBook) || !HandleRegistry::snapshot(mine, mineBook)
            || !HandleRegistry::snapshot(theirs, theirBook))
            return ABIF_E_INVALID_HANDLE;
        const MergeConflicts conflicts = (options & ABIF_MERGE_THEIRS_WIN_CONFLICTS) != 0
                                             ? MergeConflicts::TheirsWin
                                             : MergeConflicts::MineWin;
        // The merge runs on the copies outside any registry lock, and only the final write takes
        // the lock on result.
        const DataSet merged = mergeBooks(baseBook, mineBook, theirBook, conflicts);
        return HandleRegistry::write(result, [&](DataSet& set) {
            // Every record kind of result is replaced by the merged records; the loop sets only
            // record bytes, not the prefix or limits.
            for (const RecordKind kind : kAllRecordKinds)
                set.setBytes(kind, merged.bytes(kind));
            return ABIF_OK;
        });
    });
}

// Sizing and copying follow encode above: pass a null buffer first to learn the length.
int32_t ABIFData_Encode(AbifDataHandle set, uint8_t* buffer, int32_t capacity, int32_t* length)
{
    return guardedEntry(int32_t(ABIF_E_FAILED),
                        [&]() -> int32_t { return encode(set, buffer, capacity, length); });
}
int32_t ABIFData_Decode(AbifDataHandle set, const uint8_t* bytes, int32_t length)
{
    return guardedEntry(int32_t(ABIF_E_FAILED), [&]() -> int32_t { return decode(set, bytes, length); });
}

} // extern "C"

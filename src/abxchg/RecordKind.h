#pragma once

#include <QList>
#include <QtGlobal>

#include <array>

// The kinds of record a data set holds, in the order the container writes their sections.
enum class RecordKind : int {
    Fax,
    FaxGroup,
    EMail,
    EMailGroup,
    ServerAddress,
    MyFax,
    MyFaxGroup,
    EMailSubject,
    EMailBody,
};

constexpr int kRecordKindCount = 9;

constexpr std::array<RecordKind, kRecordKindCount> kAllRecordKinds = {
    RecordKind::Fax,        RecordKind::FaxGroup,      RecordKind::EMail,
    RecordKind::EMailGroup, RecordKind::ServerAddress, RecordKind::MyFax,
    RecordKind::MyFaxGroup, RecordKind::EMailSubject,  RecordKind::EMailBody,
};

// Bytes of one record of the kind.
int recordSize(RecordKind kind);
// The code that names the kind's section in the container.
quint16 sectionCode(RecordKind kind);
// The kind of a section code; false for a code this version does not know.
bool kindOfSectionCode(quint16 code, RecordKind& kind);
// Subject and body: a set holds at most one of each.
bool isSingleRecordKind(RecordKind kind);
// The largest id of the kind (0 for subject and body, which have none). Every record with an id
// starts with it, as a 16-bit number.
quint16 maxIdOfRecordKind(RecordKind kind);
// The kinds of the printer address book, the device's, in container order.
const QList<RecordKind>& printerRecordKinds();

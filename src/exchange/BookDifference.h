#pragma once

#include "model/KindCodes.h"

#include <QList>
#include <QString>

class CAdrData;

// One field that differs, as the user reads it. Passwords never appear: a changed password reads
// as kHiddenValue on both sides.
struct FieldChange
{
    QString field; // stable key: "name", "number", "address", "server", "shareName", ...
    QString before;
    QString after;
};

enum class ChangeType {
    Added,
    Removed,
    Changed,
};

struct RecordChange
{
    BookKind kind;
    quint16 id = 0; // 0 for subject and body
    QString name;   // after the change; before it for a removal
    ChangeType type = ChangeType::Changed;
    // Changed: the fields that differ. Added: every field with a value (before empty). Removed:
    // every field with a value (after empty).
    QList<FieldChange> fields;
};

struct KindCounts
{
    int added = 0;
    int changed = 0;
    int removed = 0;
};

// What turns one address book into another, record by record: what a save would write, what
// `abectl diff` prints and what the audit log counts.
struct BookDifference
{
    // In the order of kindsInOrder(), then by id.
    QList<RecordChange> records;

    bool isEmpty() const { return records.isEmpty(); }
    KindCounts countsOf(BookKind kind) const;
};

// The text that stands for a password that differs.
inline const QString kHiddenValue = QStringLiteral("********");

// The kinds in the order the differences list them.
QList<BookKind> kindsInOrder();

// The differences of the kinds in kinds (kKind bits) from before to after. Change marks and
// sharing records take no part.
BookDifference diffBooks(const CAdrData& before, const CAdrData& after, quint16 kinds);

// Stable names of the kinds, for JSON and the audit log: "fax", "faxGroup", "email",
// "emailGroup", "server", "subjectBody", "pcFax", "pcFaxGroup".
QString kindKey(BookKind kind);

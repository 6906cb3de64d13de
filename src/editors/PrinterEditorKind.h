#pragma once

#include "resources/StringId.h"

#include <QList>
#include <QString>

class CAdrData;

// A stored entry as the editors compare it: id, name and its second key (the fax number or the
// mail address).
struct StoredEntry
{
    quint16 id = 0;
    QString name;
    QString key;
};

// The duplicate check of every entry editor: true when no entry but the edited one (ownId) has
// its name and key, or when the user, asked the question, still wants it saved.
bool confirmUniqueEntry(const QList<StoredEntry>& entries, quint16 ownId, const StoredEntry& edited,
                        StringId question);

struct StoredGroup
{
    quint16 id = 0;
    QString name;
    QList<quint16> memberIds;
};

// What the entry and group editors of the printer book differ in; the dialogs themselves are one
// design. Servers belong to no group: their kind has no group fields.
struct PrinterEditorKind
{
    quint16 maxEntryId;
    quint16 maxGroupId;
    int groupCapacity;    // the most members one group holds; the picker's limit
    quint16 pickerKind;   // MembershipRequest's kind
    const char* iconPath; // the book's icon, in captions and list rows
    StringId entryCaption;
    StringId groupCaption;
    int nameMaxLength;
    int groupNameMaxLength;
    StringId idLabel;     // the entry id's field label, with its mnemonic
    StringId idFieldName; // the entry id as the messages name it
    StringId keyLabel;
    StringId keyFieldName;
    const char* keyObjectName;
    int keyMaxLength;
    StringId duplicateQuestion;
    int entryHelp;
    int groupHelp;
    bool (*isValidKey)(const QString& key);
    QString (*keyRuleText)();
    // The stored entries with ids 1 to maxEntryId, and the groups with ids 1 to maxGroupId, in
    // id order.
    QList<StoredEntry> (*storedEntries)(const CAdrData& books);
    QList<StoredGroup> (*storedGroups)(const CAdrData& books);
};

extern const PrinterEditorKind kFaxEditorKind;
extern const PrinterEditorKind kMailEditorKind;
extern const PrinterEditorKind kServerEditorKind;

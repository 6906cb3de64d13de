#pragma once

#include "model/KindCodes.h"

#include <QString>

// One registered destination of an address book. Entries are plain values: they are held by id
// in the container, referenced by id from groups, and copied freely for editing and undo.
class CAdrMember
{
public:
    virtual ~CAdrMember() = default;

    // The kind code of the entry (kKindFax, kKindMail, kKindServer or kKindPcFax).
    virtual BookKind kind() const = 0;
    // The largest id of the kind; ids run from 1 to it.
    virtual quint16 maxId() const = 0;

    // Stores the id, or raises the model error when it lies outside 1..maxId().
    void SetId(quint16 newId);
    quint16 GetId() const { return id; }
    // The id as three zero-padded digits ("007").
    QString GetIdText() const;

    void SetName(const QString& newName) { name = newName; }
    QString GetName() const { return name; }

    qint32 getChanged() const { return changed; }
    void setChanged(qint32 mark) { changed = mark; }

protected:
    CAdrMember() = default;
    CAdrMember(const CAdrMember&) = delete;
    CAdrMember& operator=(const CAdrMember&) = delete;

    // Copies the fields every kind has; the id goes through SetId.
    void copyBaseFrom(const CAdrMember& source);
    bool isBaseEqual(const CAdrMember& other) const;

private:
    qint32 changed = 0;
    quint16 id = 0;
    QString name;
};

// Whether an id lies in 1..maxId; 0 and every value above the maximum are refused.
inline bool isIdInRange(quint16 id, quint16 maxId)
{
    return static_cast<quint16>(id - 1) < maxId;
}

// The three-digit form in which ids are shown.
QString formatIdText(quint16 id);

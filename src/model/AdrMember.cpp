/*
 * Implements the id, name and change-mark handling that every entry kind shares, with the id text
 * format used for display.
 */
#include "model/AdrMember.h"

#include "model/ModelError.h"

void CAdrMember::SetId(quint16 newId)
{
    if (!isIdInRange(newId, maxId()))
        throwModelError();
    id = newId;
}

QString CAdrMember::GetIdText() const
{
    return formatIdText(id);
}

void CAdrMember::copyBaseFrom(const CAdrMember& source)
{
    // The id goes through SetId, so a source id outside this kind's range raises the model error
    // before the name and mark are copied.
    SetId(source.id);
    name = source.name;
    changed = source.changed;
}

bool CAdrMember::isBaseEqual(const CAdrMember& other) const
{
    return id == other.id && name == other.name;
}

QString formatIdText(quint16 id)
{
    // Pads to three digits, so 7 becomes "007" and 120 stays "120".
    return QStringLiteral("%1").arg(id, 3, 10, QLatin1Char('0'));
}

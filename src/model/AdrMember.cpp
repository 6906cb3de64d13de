#include "model/AdrMember.h"

#include "model/ModelError.h"

void CAdrMember::SetId(quint16 newId)
{
    if (!IsIdInRange(newId, MaxId()))
        ThrowModelError();
    id = newId;
}

QString CAdrMember::GetIdText() const
{
    return FormatIdText(id);
}

void CAdrMember::CopyBaseFrom(const CAdrMember& source)
{
    SetId(source.id);
    name = source.name;
    changed = source.changed;
}

bool CAdrMember::IsBaseEqual(const CAdrMember& other) const
{
    return id == other.id && name == other.name;
}

QString FormatIdText(quint16 id)
{
    return QStringLiteral("%1").arg(id, 3, 10, QLatin1Char('0'));
}

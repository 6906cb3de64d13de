#pragma once

#include <QString>

// The column titles of our CSV exports; the import maps them back by name.
namespace CsvColumns
{
inline QString name()
{
    return QStringLiteral("Name");
}
inline QString faxNumber()
{
    return QStringLiteral("Fax Number");
}
inline QString company()
{
    return QStringLiteral("Company");
}
inline QString note()
{
    return QStringLiteral("Note");
}
inline QString commMode()
{
    return QStringLiteral("Communication Mode");
}
inline QString emailAddress()
{
    return QStringLiteral("E-mail Address");
}
} // namespace CsvColumns

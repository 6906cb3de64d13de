#pragma once

#include <QLatin1String>

// The column titles of our CSV exports; the import maps them back by name.
namespace CsvColumns
{
constexpr QLatin1String kName("Name");
constexpr QLatin1String kFaxNumber("Fax Number");
constexpr QLatin1String kCompany("Company");
constexpr QLatin1String kNote("Note");
constexpr QLatin1String kCommMode("Communication Mode");
constexpr QLatin1String kEmailAddress("E-mail Address");
} // namespace CsvColumns

#pragma once

#include "abxchg/abxchgif.h"
#include "exchange/ExchangeUi.h"

#include <QList>
#include <QString>
#include <QStringList>

// The fields a column of an import file can feed, in the order the column mapping offers them.
enum class ImportField : quint32 {
    Ignored,
    Name,
    GivenName,
    MiddleName,
    FamilyName,
    FaxNumber,
    PhoneNumber,
    EMail,
    Company,
    Note,
    CommMode,
    PhoneType,
    Count
};

enum class ImportFormat { Csv, VCard, Ldif, Recipients };

// Why a row of an import is not stored.
enum class ImportSkipReason : quint32 {
    None,
    Damaged,
    NoName,
    NoNumber,
    NoEMail,
    InvalidEMail,
    InvalidMode,
    BookFull,
    Oversized
};

// How what is stored differs from what the file gives (bits).
enum ImportChange : quint32 {
    NameTransliterated = 0x01,
    NameUnconvertible = 0x02,
    NameCut = 0x04,
    NameComposed = 0x08,
    NumberConverted = 0x10,
    TextCut = 0x20,
};

struct ImportPreviewLayout
{
    ImportFormat format = ImportFormat::Csv;
    ExchangeBook book = ExchangeBook::PcFax;
    QString encoding;
    bool encodingFromFile = false;
    QChar delimiter; // CSV only
    bool headerRecognised = false;
    bool fieldsFromContent = false; // no title was known: the columns' values told their fields
    bool germanUmlauts = false;     // names for the printer's books spell "ü" as "ue"
    QStringList columnTitles;
    QList<ImportField> columnFields;
    int rowCount = 0;
    int rowsToImport = 0;
};

struct ImportPreviewRow
{
    int line = 0;
    ImportSkipReason skipReason = ImportSkipReason::None;
    quint32 changes = 0; // ImportChange bits
    QString fileName;
    QString fileNumbers;
    QString fileEMail;
    QString emailColumn; // the title of the CSV column the address to store comes from
    QString name;
    QString number;
    QString email;
};

// An import under review: the rows the interface library read and judged, and the choices the
// user may change (each reads the file again). Valid only while the library asks for the review.
class ImportPreviewSession
{
public:
    explicit ImportPreviewSession(AbifImportPreviewHandle handle) : m_handle(handle) {}

    ImportPreviewLayout layout() const;
    ImportPreviewRow row(int index) const;
    // False, nothing changed, for an encoding the library does not know.
    bool setEncoding(const QString& encoding);
    bool setDelimiter(QChar delimiter);
    bool setColumnField(int column, ImportField field);
    // German spells "ü" as "ue" in the names of the printer's books, otherwise as "u".
    bool setGermanUmlauts(bool german);

    // The rows that will not be stored, for the report after the import.
    QList<SkippedImportRow> skippedRows() const;

private:
    AbifImportPreviewHandle m_handle;
};

// The texts the user reads about an import.
QString importFieldName(ImportField field);
QString importSkipReasonText(ImportSkipReason reason);
// One line per change of the bits, in a fixed order.
QStringList importChangeTexts(quint32 changes);

// Writes the skipped rows and their reasons as CSV (line, name, reason); false when the file
// could not be written.
bool writeSkippedRowsCsv(const QString& path, const QList<SkippedImportRow>& rows);

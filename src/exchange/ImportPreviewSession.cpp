/*
 * Wraps a library import-preview handle. It reads the layout the library detected and the rows as
 * the library judged them, passes the user's encoding, umlaut, delimiter and column choices back,
 * and turns library codes into the program's enums and texts. Nothing is cached: each getter
 * queries the handle anew. A failing library call gives a default-constructed layout or row. The
 * static_asserts tie the program's enums to the library's numbering, so a plain cast converts
 * them. The free functions turn fields, skip reasons and change bits into resource strings, and
 * write skipped rows as a CSV report.
 */
#include "exchange/ImportPreviewSession.h"

#include "exchange/CsvReport.h"
#include "exchange/LibraryText.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"

#include <array>
#include <memory>

namespace
{
static_assert(static_cast<quint32>(ImportField::PhoneType) == ABIF_FIELD_PHONE_TYPE
                  && static_cast<quint32>(ImportField::Count) == ABIF_FIELD_COUNT,
              "the fields are the library's, in its order");
static_assert(static_cast<quint32>(ImportSkipReason::Oversized) == ABIF_SKIP_OVERSIZED,
              "the reasons are the library's, in its order");
static_assert(NameTransliterated == ABIF_CHANGED_NAME_TRANSLITERATED && TextCut == ABIF_CHANGED_TEXT_CUT,
              "the change bits are the library's");

// Any format code other than these three is read as Csv.
ImportFormat formatOf(uint32_t format)
{
    switch (format) {
    case ABIF_FORMAT_VCARD:
        return ImportFormat::VCard;
    case ABIF_FORMAT_LDIF:
        return ImportFormat::Ldif;
    case ABIF_FORMAT_RECIPIENTS:
        return ImportFormat::Recipients;
    default:
        return ImportFormat::Csv;
    }
}

// Any target other than fax or e-mail, an unknown one included, means the PC-fax book.
ExchangeBook bookOf(uint32_t target)
{
    if (target == ABIF_IMPORT_FAX)
        return ExchangeBook::Fax;
    return target == ABIF_IMPORT_EMAIL ? ExchangeBook::EMail : ExchangeBook::PcFax;
}

} // namespace

ImportPreviewLayout ImportPreviewSession::layout() const
{
    ImportPreviewLayout result;
    AbifImportLayout layout{};
    // If the layout cannot be read, the result stays default-constructed, with no columns.
    if (AbifImportPreview_GetLayout(m_handle, &layout) != ABIF_OK)
        return result;
    result.format = formatOf(layout.format);
    result.book = bookOf(layout.target);
    result.encoding = fromLibraryText(layout.encoding);
    result.encodingFromFile = layout.encodingFromFile != 0;
    result.delimiter = QChar(layout.delimiter);
    result.headerRecognised = layout.headerRecognised != 0;
    result.rowCount = layout.rowCount;
    result.rowsToImport = layout.rowsToImport;
    uint32_t reading = 0;
    // The reading flags are optional. If they cannot be read, the two flags keep their defaults
    // while the rest of the layout stands.
    if (AbifImportPreview_GetReading(m_handle, &reading) == ABIF_OK) {
        result.fieldsFromContent = (reading & ABIF_READING_FIELDS_FROM_CONTENT) != 0;
        result.germanUmlauts = (reading & ABIF_READING_GERMAN_UMLAUTS) != 0;
    }
    // One buffer serves every column, and each title is converted before the next call overwrites
    // it.
    LibraryText title{};
    for (int32_t column = 0; column < layout.columnCount; ++column) {
        uint32_t field = ABIF_FIELD_IGNORED;
        // A column that cannot be read ends the list. Titles and fields then stay the same length
        // and in step, but may be shorter than columnCount.
        if (AbifImportPreview_GetColumn(m_handle, column, title.data(), &field) != ABIF_OK)
            break;
        result.columnTitles.append(fromLibraryText(title.data()));
        // A field code outside the library's range becomes Ignored rather than an enum value with
        // no name.
        result.columnFields.append(field < ABIF_FIELD_COUNT ? static_cast<ImportField>(field)
                                                            : ImportField::Ignored);
    }
    return result;
}

ImportPreviewRow ImportPreviewSession::row(int index) const
{
    ImportPreviewRow result;
    // Six texts of a whole path's length: too large for the stack of a worker thread.
    auto row = std::make_unique<AbifImportPreviewRow>();
    if (AbifImportPreview_GetRow(m_handle, index, row.get()) != ABIF_OK)
        return result;
    result.line = row->line;
    // A reason past Oversized, the highest one known, counts as Damaged, so an unknown reason
    // still marks the row as skipped.
    result.skipReason = row->skipReason <= ABIF_SKIP_OVERSIZED
                            ? static_cast<ImportSkipReason>(row->skipReason)
                            : ImportSkipReason::Damaged;
    // The change bits are kept raw; importChangeTexts turns them into texts.
    result.changes = row->changes;
    result.fileName = fromLibraryText(row->fileName);
    result.fileNumbers = fromLibraryText(row->fileNumbers);
    result.fileEMail = fromLibraryText(row->fileEmail);
    result.name = fromLibraryText(row->name);
    result.number = fromLibraryText(row->number);
    result.email = fromLibraryText(row->email);
    int32_t column = -1;
    uint32_t field = ABIF_FIELD_IGNORED;
    LibraryText title{};
    // The title is looked up only when the library names a column (an index of 0 or more);
    // otherwise emailColumn stays empty. The field read with it is not used.
    if (AbifImportPreview_GetEmailColumn(m_handle, index, &column) == ABIF_OK && column >= 0
        && AbifImportPreview_GetColumn(m_handle, column, title.data(), &field) == ABIF_OK)
        result.emailColumn = fromLibraryText(title.data());
    return result;
}

bool ImportPreviewSession::setEncoding(const QString& encoding)
{
    LibraryText name;
    return toLibraryText(encoding, name) && AbifImportPreview_SetEncoding(m_handle, name.data()) == ABIF_OK;
}

bool ImportPreviewSession::setGermanUmlauts(bool german)
{
    return AbifImportPreview_SetUmlauts(m_handle, german ? 1 : 0) == ABIF_OK;
}

bool ImportPreviewSession::setDelimiter(QChar delimiter)
{
    return AbifImportPreview_SetDelimiter(m_handle, delimiter.unicode()) == ABIF_OK;
}

bool ImportPreviewSession::setColumnField(int column, ImportField field)
{
    return AbifImportPreview_SetColumnField(m_handle, column, static_cast<uint32_t>(field)) == ABIF_OK;
}

QList<SkippedImportRow> ImportPreviewSession::skippedRows() const
{
    QList<SkippedImportRow> skipped;
    // Each row is fetched with its own library calls, so a file of 1000 rows takes at least 1000
    // GetRow calls here.
    const int count = layout().rowCount;
    for (int index = 0; index < count; ++index) {
        const ImportPreviewRow judged = row(index);
        if (judged.skipReason != ImportSkipReason::None)
            skipped.append({judged.line, judged.fileName, importSkipReasonText(judged.skipReason)});
    }
    return skipped;
}

QString importFieldName(ImportField field)
{
    // Indexed by the field's number, so the names must stay in ImportField's order.
    static constexpr std::array<StringId, static_cast<size_t>(ImportField::Count)> kNames = {
        IDS_IMPORT_FIELD_IGNORED,      IDS_IMPORT_FIELD_NAME,        IDS_IMPORT_FIELD_GIVEN_NAME,
        IDS_IMPORT_FIELD_MIDDLE_NAME,  IDS_IMPORT_FIELD_FAMILY_NAME, IDS_IMPORT_FIELD_FAX_NUMBER,
        IDS_IMPORT_FIELD_PHONE_NUMBER, IDS_IMPORT_FIELD_EMAIL,       IDS_IMPORT_FIELD_COMPANY,
        IDS_IMPORT_FIELD_NOTE,         IDS_IMPORT_FIELD_COMM_MODE,   IDS_IMPORT_FIELD_PHONE_TYPE,
    };
    const auto index = static_cast<size_t>(field);
    // A field at or past Count gives an empty name.
    return index < kNames.size() ? loadString(kNames[index]) : QString();
}

QString importSkipReasonText(ImportSkipReason reason)
{
    switch (reason) {
    case ImportSkipReason::None:
        return QString();
    case ImportSkipReason::Damaged:
        return loadString(IDS_SKIP_DAMAGED);
    case ImportSkipReason::NoName:
        return loadString(IDS_SKIP_NO_NAME);
    case ImportSkipReason::NoNumber:
        return loadString(IDS_SKIP_NO_NUMBER);
    case ImportSkipReason::NoEMail:
        return loadString(IDS_SKIP_NO_EMAIL);
    case ImportSkipReason::InvalidEMail:
        return loadString(IDS_SKIP_INVALID_EMAIL);
    case ImportSkipReason::InvalidMode:
        return loadString(IDS_SKIP_INVALID_MODE);
    case ImportSkipReason::BookFull:
        return loadString(IDS_SKIP_BOOK_FULL);
    case ImportSkipReason::Oversized:
        return loadString(IDS_SKIP_OVERSIZED);
    }
    // Reached only for a value outside the enum's named reasons.
    return QString();
}

QStringList importChangeTexts(quint32 changes)
{
    // Gives one text per set bit, in this table's order. Example: changes with NameCut and TextCut
    // set give the name-cut text, then the text-cut one.
    static constexpr std::array<std::pair<ImportChange, StringId>, 6> kTexts = {{
        {NameTransliterated, IDS_CHANGE_TRANSLITERATED},
        {NameUnconvertible, IDS_CHANGE_UNCONVERTIBLE},
        {NameCut, IDS_CHANGE_NAME_CUT},
        {NameComposed, IDS_CHANGE_NAME_COMPOSED},
        {NumberConverted, IDS_CHANGE_NUMBER},
        {TextCut, IDS_CHANGE_TEXT_CUT},
    }};
    QStringList texts;
    for (const auto& [change, text] : kTexts) {
        // Bits not in the table add no text.
        if ((changes & change) != 0)
            texts.append(loadString(text));
    }
    return texts;
}

bool writeSkippedRowsCsv(const QString& path, const QList<SkippedImportRow>& rows)
{
    QList<QStringList> lines;
    // Each row gives its line, the name as the file had it, and the reason text, under the three
    // column titles passed below.
    for (const SkippedImportRow& row : rows)
        lines.append({QString::number(row.line), row.name, row.reason});
    return writeCsvReport(path,
                          {loadString(IDS_IMPORT_COLUMN_LINE), loadString(IDS_IMPORT_FIELD_NAME),
                           loadString(IDS_SKIPPED_COLUMN_REASON)},
                          lines);
}

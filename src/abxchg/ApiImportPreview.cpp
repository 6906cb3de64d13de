// The calls of the C API that read and change an import under review.
#include "abxchg/FileIo.h"
#include "abxchg/GuardedEntry.h"
#include "abxchg/ImportPreview.h"
#include "abxchg/ImportReview.h"
#include "abxchg/abxchgif.h"

#include <algorithm>

namespace
{
// Copies as much of the text as fits the buffer of capacity characters, with its terminator and
// without splitting a surrogate pair.
void copyCut(const QString& text, AbifChar* buffer, qsizetype capacity)
{
    // One place is kept back for the terminator. Example: "abcdef" with capacity 4 gives "abc" and
    // a 0 at index 3. Capacity 1 writes only the terminator, and empty text gives an empty string.
    qsizetype length = std::min(text.size(), capacity - 1);
    // A cut that would keep a high surrogate without its low half drops it as well. Example: five
    // units with a high surrogate at index 2 and capacity 4 give length 2.
    if (length > 0 && length < text.size() && text.at(length - 1).isHighSurrogate())
        --length;
    std::copy_n(reinterpret_cast<const AbifChar*>(text.utf16()), length, buffer);
    buffer[length] = 0;
}

// The handle is resolved before call runs, so an unknown handle reports ABIF_E_INVALID_HANDLE even
// when the other arguments are bad too.
template <class Call> int32_t withPreview(AbifImportPreviewHandle handle, Call&& call)
{
    return guardedEntry(int32_t(ABIF_E_FAILED), [&]() -> int32_t {
        ImportPreview* const preview = ImportReview::find(handle);
        return preview ? call(*preview) : ABIF_E_INVALID_HANDLE;
    });
}

// The name as the file gives it: its name column, else its name parts as they stand (what will be
// stored may be written differently).
QString fileNameOf(const ImportRow& row)
{
    if (!row.name.isEmpty())
        return row.name;
    // Empty parts are removed by the trim: given name "Ann" with no family name gives "Ann", and
    // two empty parts give an empty string.
    return QStringList{row.givenName, row.familyName}.join(QLatin1Char(' ')).trimmed();
}

QString fileEmailsOf(const ImportRow& row)
{
    QStringList addresses;
    for (const ImportEmail& email : row.emails)
        addresses.append(email.address);
    // Example: two addresses come out as "a@x; b@y".
    return addresses.join(QLatin1String("; "));
}

bool isColumn(const ImportPreview& preview, int32_t column)
{
    // Valid columns are counted by their titles, not by columnFields, which may be shorter.
    return column >= 0 && column < preview.layout().columnTitles.size();
}
} // namespace

extern "C" {

int32_t AbifImportPreview_GetLayout(AbifImportPreviewHandle handle, AbifImportLayout* layout)
{
    return withPreview(handle, [&](const ImportPreview& preview) -> int32_t {
        if (!layout)
            return ABIF_E_INVALID_ARGUMENT;
        const ImportLayout& read = preview.layout();
        *layout = AbifImportLayout{};
        layout->format = read.format;
        layout->target = preview.target();
        // The encoding name is held as Latin-1 bytes and is cut to fit the encoding buffer.
        copyCut(QString::fromLatin1(read.encoding), layout->encoding, ABIF_ENCODING_CHARS);
        layout->encodingFromFile = read.encodingFromFile ? 1 : 0;
        layout->delimiter = read.delimiter.unicode();
        layout->headerRecognised = read.headerRecognised ? 1 : 0;
        layout->columnCount = static_cast<int32_t>(read.columnTitles.size());
        // rowCount counts every row read, judged rows that will be skipped included; rowsToImport
        // comes from the preview separately.
        layout->rowCount = static_cast<int32_t>(preview.rows().size());
        layout->rowsToImport = preview.rowsToImport();
        return ABIF_OK;
    });
}

int32_t AbifImportPreview_GetColumn(AbifImportPreviewHandle handle, int32_t column, AbifChar* title,
                                    uint32_t* field)
{
    return withPreview(handle, [&](const ImportPreview& preview) -> int32_t {
        if (!title || !field || !isColumn(preview, column))
            return ABIF_E_INVALID_ARGUMENT;
        const ImportLayout& read = preview.layout();
        copyCut(read.columnTitles.at(column), title, ABIF_TEXT_BUFFER_CHARS);
        const auto index = static_cast<size_t>(column);
        *field = index < read.columnFields.size() ? read.columnFields[index] : ABIF_FIELD_IGNORED;
        return ABIF_OK;
    });
}

int32_t AbifImportPreview_GetRow(AbifImportPreviewHandle handle, int32_t row, AbifImportPreviewRow* result)
{
    return withPreview(handle, [&](const ImportPreview& preview) -> int32_t {
        if (!result || row < 0 || static_cast<size_t>(row) >= preview.rows().size())
            return ABIF_E_INVALID_ARGUMENT;
        const ImportPreview::Row& judged = preview.rows()[static_cast<size_t>(row)];
        // The file values (name, numbers, e-mail) are given as read; name, number and email come
        // from the verdict, which is what would be stored.
        result->line = judged.row.line;
        result->skipReason = judged.verdict.skipReason();
        result->changes = judged.verdict.changes();
        copyCut(fileNameOf(judged.row), result->fileName, ABIF_TEXT_BUFFER_CHARS);
        // Fax numbers come before phone numbers, joined with "; ".
        copyCut((judged.row.faxNumbers + judged.row.phoneNumbers).join(QLatin1String("; ")),
                result->fileNumbers, ABIF_TEXT_BUFFER_CHARS);
        copyCut(fileEmailsOf(judged.row), result->fileEmail, ABIF_TEXT_BUFFER_CHARS);
        copyCut(judged.verdict.name(), result->name, ABIF_TEXT_BUFFER_CHARS);
        copyCut(judged.verdict.number(), result->number, ABIF_TEXT_BUFFER_CHARS);
        copyCut(judged.verdict.email(), result->email, ABIF_TEXT_BUFFER_CHARS);
        return ABIF_OK;
    });
}

int32_t AbifImportPreview_SetEncoding(AbifImportPreviewHandle handle, const AbifChar* encoding)
{
    return withPreview(handle, [&](ImportPreview& preview) -> int32_t {
        QString name;
        // A name must be shorter than ABIF_ENCODING_CHARS, so that GetLayout can return it uncut
        // together with its terminator.
        if (!textArgument(encoding, name) || name.isEmpty() || name.size() >= ABIF_ENCODING_CHARS)
            return ABIF_E_INVALID_ARGUMENT;
        // A name setEncoding does not accept reports ABIF_E_INVALID_ARGUMENT, the same as a
        // malformed one.
        return preview.setEncoding(name.toLatin1()) ? ABIF_OK : ABIF_E_INVALID_ARGUMENT;
    });
}

int32_t AbifImportPreview_SetDelimiter(AbifImportPreviewHandle handle, AbifChar delimiter)
{
    return withPreview(handle, [&](ImportPreview& preview) -> int32_t {
        // A delimiter applies only to CSV, and only comma, semicolon and tab are accepted.
        if (preview.layout().format != ABIF_FORMAT_CSV
            || (delimiter != u',' && delimiter != u';' && delimiter != u'\t'))
            return ABIF_E_INVALID_ARGUMENT;
        preview.setDelimiter(QChar(delimiter));
        return ABIF_OK;
    });
}

int32_t AbifImportPreview_SetColumnField(AbifImportPreviewHandle handle, int32_t column, uint32_t field)
{
    return withPreview(handle, [&](ImportPreview& preview) -> int32_t {
        // The field must be below ABIF_FIELD_COUNT; the column is checked the same way GetColumn
        // checks it.
        if (!isColumn(preview, column) || field >= ABIF_FIELD_COUNT)
            return ABIF_E_INVALID_ARGUMENT;
        preview.setColumnField(column, field);
        return ABIF_OK;
    });
}

int32_t AbifImportPreview_GetReading(AbifImportPreviewHandle handle, uint32_t* reading)
{
    return withPreview(handle, [&](const ImportPreview& preview) -> int32_t {
        if (!reading)
            return ABIF_E_INVALID_ARGUMENT;
        const ImportLayout& read = preview.layout();
        *reading = (read.fieldsFromContent ? ABIF_READING_FIELDS_FROM_CONTENT : 0u)
                   | (read.umlauts == UmlautSpelling::German ? ABIF_READING_GERMAN_UMLAUTS : 0u);
        return ABIF_OK;
    });
}

int32_t AbifImportPreview_SetUmlauts(AbifImportPreviewHandle handle, uint32_t german)
{
    return withPreview(handle, [&](ImportPreview& preview) -> int32_t {
        // Only 0 (plain) and 1 (German) are accepted, so other values never silently count as
        // German.
        if (german > 1)
            return ABIF_E_INVALID_ARGUMENT;
        preview.setUmlauts(german != 0 ? UmlautSpelling::German : UmlautSpelling::Plain);
        return ABIF_OK;
    });
}

int32_t AbifImportPreview_GetEmailColumn(AbifImportPreviewHandle handle, int32_t row, int32_t* column)
{
    return withPreview(handle, [&](const ImportPreview& preview) -> int32_t {
        // Rows are checked as in GetRow; the column comes from the row's verdict and is passed
        // through unchanged.
        if (!column || row < 0 || static_cast<size_t>(row) >= preview.rows().size())
            return ABIF_E_INVALID_ARGUMENT;
        *column = preview.rows()[static_cast<size_t>(row)].verdict.emailColumn();
        return ABIF_OK;
    });
}

} // extern "C"

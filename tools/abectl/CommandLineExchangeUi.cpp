/*
 * Answers the exchange library's interactive questions from values the command line set
 * beforehand, and maps --map field names to ImportField. File dialogs answer with one stored path.
 * Export and import get stored requests, the import preview gets a stored encoding and column
 * mappings, and the panel password question is answered once from PanelPassword. A missing answer
 * returns false, and reviewImport leaves its reason in m_reviewError for the caller to print.
 */
#include "CommandLineExchangeUi.h"

#include "PanelPassword.h"

#include <QFileInfo>

namespace
{
struct NamedField
{
    const char* name;
    ImportField field;
};

constexpr NamedField kFieldNames[] = {
    {"ignore", ImportField::Ignored},          {"name", ImportField::Name},
    {"givenName", ImportField::GivenName},     {"middleName", ImportField::MiddleName},
    {"familyName", ImportField::FamilyName},   {"faxNumber", ImportField::FaxNumber},
    {"phoneNumber", ImportField::PhoneNumber}, {"email", ImportField::EMail},
    {"company", ImportField::Company},         {"note", ImportField::Note},
    {"commMode", ImportField::CommMode},       {"phoneType", ImportField::PhoneType},
};
} // namespace

bool importFieldOfName(const QString& name, ImportField& field)
{
    for (const NamedField& named : kFieldNames) {
        // Matching ignores case, so "FaxNumber" and "faxnumber" both give FaxNumber. The first
        // match in the table wins.
        if (name.compare(QLatin1String(named.name), Qt::CaseInsensitive) == 0) {
            field = named.field;
            return true;
        }
    }
    return false;
}

QStringList importFieldNames()
{
    QStringList names;
    for (const NamedField& named : kFieldNames)
        names.append(QLatin1String(named.name));
    return names;
}

bool CommandLineExchangeUi::chooseSaveFile(const FileDialogRequest&, QString& path)
{
    path = m_file;
    return !path.isEmpty();
}

bool CommandLineExchangeUi::chooseOpenFile(const FileDialogRequest&, QString& path)
{
    path = m_file;
    return !path.isEmpty();
}

bool CommandLineExchangeUi::chooseExport(bool printerAvailable, ExportChoice& choice)
{
    // A request without a file name is refused. Without a printer only the PC Fax book can be
    // exported, so any other source is refused as well.
    if (m_export.fileName.isEmpty() || (!printerAvailable && m_export.source != ExchangeBook::PcFax))
        return false;
    choice = m_export;
    return true;
}

bool CommandLineExchangeUi::chooseImport(bool printerAvailable, QString& path, ExchangeBook& book)
{
    if (m_import.path.isEmpty() || (!printerAvailable && m_import.book != ExchangeBook::PcFax))
        return false;
    path = m_import.path;
    book = m_import.book;
    return true;
}

bool CommandLineExchangeUi::reviewImport(ImportPreviewSession& preview)
{
    // Cleared first so that a reason left by an earlier review is never reported for this one.
    m_reviewError.clear();
    const QString file = QFileInfo(m_import.path).fileName();
    if (!m_import.encoding.isEmpty() && !preview.setEncoding(m_import.encoding)) {
        m_reviewError = QStringLiteral("%1: the encoding '%2' is not known: give one such as UTF-8, "
                                       "windows-1252 or Shift_JIS")
                            .arg(file, m_import.encoding);
        return false;
    }
    // The titles are read after the encoding is set. Mappings are applied in their command-line
    // order, stopping at the first that fails.
    const QStringList titles = preview.layout().columnTitles;
    for (const ColumnMapping& mapping : m_import.columns) {
        if (!applyColumn(preview, titles, mapping))
            return false;
    }
    return true;
}

bool CommandLineExchangeUi::applyColumn(ImportPreviewSession& preview, const QStringList& titles,
                                        const ColumnMapping& mapping)
{
    bool isNumber = false;
    // A number is taken as counting from 1: "3" becomes column 2, and "0" becomes -1, which the
    // range check rejects. Anything that is not a number, including "3a", is looked up as an
    // exact, case-sensitive title.
    int column = mapping.column.toInt(&isNumber) - 1;
    if (!isNumber)
        column = static_cast<int>(titles.indexOf(mapping.column));
    if (column < 0 || column >= titles.size() || !preview.setColumnField(column, mapping.field)) {
        m_reviewError = QStringLiteral("%1 has no column '%2' that can be mapped: its columns are %3")
                            .arg(QFileInfo(m_import.path).fileName(), mapping.column,
                                 titles.isEmpty() ? QStringLiteral("none (not a CSV file)")
                                                  : titles.join(QStringLiteral(", ")));
        return false;
    }
    return true;
}

void CommandLineExchangeUi::importFinished(const ImportSummary& summary)
{
    m_summary = summary;
}

bool CommandLineExchangeUi::askPanelPassword(QString& password)
{
    // A second question means the device refused the first answer; asking again would only
    // count against the panel's lock.
    ++m_passwordAsks;
    // m_passwordAsks only grows, so only the first question in this ui's life is answered.
    // outcomeOf relies on a count above 1 to report a refused password.
    if (m_passwordAsks > 1)
        return false;
    const std::optional<QString> known = m_password.password();
    if (!known)
        return false;
    password = *known;
    return true;
}

#include "abxchg/LdifReader.h"

#include "abxchg/TextDecoding.h"
#include "abxchg/abxchgif.h"

namespace
{
constexpr QByteArrayView kUtf8ByteOrderMark("\xEF\xBB\xBF");

QByteArrayView withoutByteOrderMark(QByteArrayView bytes)
{
    return bytes.startsWith(kUtf8ByteOrderMark) ? bytes.sliced(kUtf8ByteOrderMark.size()) : bytes;
}

// The attribute name of a line, in lower case and without options, before the first ':'.
QByteArray attributeOf(QByteArrayView line, qsizetype colon)
{
    QByteArrayView name = line.first(colon);
    const qsizetype options = name.indexOf(';');
    if (options >= 0)
        name = name.first(options);
    return name.trimmed().toByteArray().toLower();
}

// What an entry becomes, attribute by attribute.
class EntryBuilder
{
public:
    explicit EntryBuilder(const QByteArray& encoding) : m_encoding(encoding) {}

    void start(int line)
    {
        m_row = ImportRow();
        m_row.line = line;
        m_hasEntry = false;
        m_isChange = false;
    }

    // One logical line of the record.
    void add(QByteArrayView line)
    {
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0)
            return;
        const QByteArray attribute = attributeOf(line, colon);
        QByteArrayView rest = line.sliced(colon + 1);
        if (rest.startsWith('<'))
            return; // a value to be fetched from a URL: nothing an address book export relies on
        QByteArray value;
        if (rest.startsWith(':')) {
            const auto decoded = QByteArray::fromBase64Encoding(rest.sliced(1).trimmed().toByteArray(),
                                                                QByteArray::AbortOnBase64DecodingErrors);
            if (!decoded) {
                m_row.damaged = true;
                return;
            }
            value = *decoded;
        } else {
            value = rest.trimmed().toByteArray();
        }
        take(attribute, decodeText(value, m_encoding));
    }

    // Whether the record was an entry to hand on.
    bool isEntry() const { return m_hasEntry && !m_isChange; }
    const ImportRow& row() const { return m_row; }

private:
    void take(const QByteArray& attribute, const QString& value)
    {
        if (attribute == "dn") {
            m_hasEntry = true;
        } else if (attribute == "changetype") {
            m_isChange = true;
        } else if (attribute == "cn" || attribute == "displayname") {
            keepFirstValue(m_row.name, value);
        } else if (attribute == "givenname") {
            keepFirstValue(m_row.givenName, value);
        } else if (attribute == "sn" || attribute == "surname") {
            keepFirstValue(m_row.familyName, value);
        } else if (attribute == "mail") {
            appendEmail(m_row.emails, value);
        } else if (attribute == "facsimiletelephonenumber" || attribute == "fax") {
            appendNumber(m_row.faxNumbers, value);
        } else if (attribute == "telephonenumber" || attribute == "homephone" || attribute == "mobile") {
            appendNumber(m_row.phoneNumbers, value);
        } else if (attribute == "o" || attribute == "company") {
            keepFirstValue(m_row.company, value);
        } else if (attribute == "description" || attribute == "note") {
            keepFirstValue(m_row.note, value);
        }
    }

    const QByteArray& m_encoding;
    ImportRow m_row;
    bool m_hasEntry = false;
    bool m_isChange = false;
};

// Gathers logical lines from the physical ones and records from the lines.
class LdifParser
{
public:
    LdifParser(const QByteArray& encoding, const ImportRowSink& onRow) : m_entry(encoding), m_onRow(onRow) {}

    // False once the sink takes no more rows.
    bool feed(QByteArrayView line, int lineNumber)
    {
        if (!line.isEmpty() && line.at(0) == ' ') {
            // A continuation: the blank goes, the rest joins the line before. A comment's
            // continuations belong to the comment.
            if (m_hasPending)
                m_pending.append(line.sliced(1));
            return true;
        }
        flushLine();
        if (line.isEmpty())
            return endRecord();
        if (line.at(0) == '#')
            return true;
        if (!m_inRecord) {
            m_inRecord = true;
            m_entry.start(lineNumber);
        }
        m_pending = line.toByteArray();
        m_hasPending = true;
        return true;
    }

    void finish()
    {
        flushLine();
        endRecord();
    }

private:
    void flushLine()
    {
        if (m_hasPending)
            m_entry.add(m_pending);
        m_pending.clear();
        m_hasPending = false;
    }

    bool endRecord()
    {
        if (!m_inRecord)
            return true;
        m_inRecord = false;
        return !m_entry.isEntry() || m_onRow(m_entry.row());
    }

    EntryBuilder m_entry;
    const ImportRowSink& m_onRow;
    QByteArray m_pending;
    bool m_hasPending = false;
    bool m_inRecord = false;
};

// The first line that is no comment, blank line or continuation.
QByteArrayView firstContentLine(QByteArrayView text)
{
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start;
        while (end < text.size() && text.at(end) != '\n' && text.at(end) != '\r')
            ++end;
        const QByteArrayView line = text.sliced(start, end - start);
        if (!line.trimmed().isEmpty() && line.at(0) != '#' && line.at(0) != ' ')
            return line;
        start = end + 1;
    }
    return {};
}
} // namespace

bool looksLikeLdif(QByteArrayView bytes)
{
    const QByteArrayView line = firstContentLine(withoutByteOrderMark(bytes));
    const QByteArray head = line.first(qMin<qsizetype>(line.size(), 8)).toByteArray().toLower();
    return head.startsWith("dn:") || head.startsWith("version:");
}

int32_t readLdifRows(QByteArrayView bytes, const QByteArray& encoding, const ImportRowSink& onRow)
{
    const QByteArrayView text = withoutByteOrderMark(bytes);
    if (!looksLikeLdif(text))
        return ABIF_E_CORRUPT;
    LdifParser parser(encoding, onRow);
    qsizetype start = 0;
    int lineNumber = 1;
    // Lines end at LF or CR LF; a lone CR is taken as a line end too, as some editors save it.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) != '\r' && text.at(i) != '\n')
            continue;
        if (!parser.feed(text.sliced(start, i - start), lineNumber++))
            return ABIF_OK;
        if (text.at(i) == '\r' && i + 1 < text.size() && text.at(i + 1) == '\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size() && !parser.feed(text.sliced(start), lineNumber))
        return ABIF_OK;
    parser.finish();
    return ABIF_OK;
}

#include "abxchg/VCardReader.h"

#include "abxchg/TextDecoding.h"
#include "abxchg/abxchgif.h"

#include <QByteArrayList>

namespace
{
// One content line taken apart: "group.NAME;PARAM=a,b;BARE:value".
struct Property
{
    QByteArray name;      // upper case, group removed
    QByteArrayList types; // TYPE values and 2.1's bare parameters, upper case
    QByteArray charset;
    bool quotedPrintable = false;
    bool binary = false; // base64: never a text we import
    bool preferred = false;
    QByteArray rawValue;
};

thread_local qint64 separatorBytesExamined = 0;

// Looks for the first ':' outside a double-quoted parameter value from byte from on; quoted
// carries whether from lies inside quotes, so that a line growing by unfolding is scanned on from
// where the last look stopped. The byte index of the ':', or -1.
qsizetype findValueSeparator(const QByteArray& line, qsizetype from, bool& quoted)
{
    separatorBytesExamined += line.size() - from;
    for (qsizetype i = from; i < line.size(); ++i) {
        if (line.at(i) == '"')
            quoted = !quoted;
        else if (line.at(i) == ':' && !quoted)
            return i;
    }
    return -1;
}

qsizetype valueSeparator(const QByteArray& line)
{
    bool quoted = false;
    return findValueSeparator(line, 0, quoted);
}

QByteArrayList splitOutsideQuotes(const QByteArray& text, char separator)
{
    QByteArrayList parts;
    QByteArray part;
    bool quoted = false;
    for (const char c : text) {
        if (c == '"') {
            quoted = !quoted;
        } else if (c == separator && !quoted) {
            parts.append(part);
            part.clear();
        } else {
            part.append(c);
        }
    }
    parts.append(part);
    return parts;
}

void addParameter(Property& property, const QByteArray& parameter)
{
    const qsizetype equals = parameter.indexOf('=');
    const QByteArray key = (equals < 0 ? parameter : parameter.left(equals)).trimmed().toUpper();
    const QByteArray value = equals < 0 ? QByteArray() : parameter.mid(equals + 1).trimmed();
    if (equals < 0) {
        // vCard 2.1 writes types and encodings bare: "TEL;WORK;FAX:", "NOTE;QUOTED-PRINTABLE:".
        if (key == "QUOTED-PRINTABLE")
            property.quotedPrintable = true;
        else if (key == "BASE64")
            property.binary = true;
        else
            property.types.append(key);
    } else if (key == "TYPE") {
        for (const QByteArray& type : value.split(','))
            property.types.append(type.trimmed().toUpper());
    } else if (key == "ENCODING") {
        const QByteArray encoding = value.toUpper();
        property.quotedPrintable = encoding == "QUOTED-PRINTABLE";
        property.binary = encoding == "BASE64" || encoding == "B";
    } else if (key == "CHARSET") {
        property.charset = value;
    } else if (key == "PREF") {
        property.preferred = true;
    }
    if (property.types.contains("PREF"))
        property.preferred = true;
}

bool parseProperty(const QByteArray& line, Property& property)
{
    const qsizetype colon = valueSeparator(line);
    if (colon <= 0)
        return false;
    const QByteArrayList head = splitOutsideQuotes(line.left(colon), ';');
    QByteArray name = head.first().trimmed().toUpper();
    const qsizetype dot = name.lastIndexOf('.');
    property.name = dot < 0 ? name : name.mid(dot + 1);
    for (qsizetype i = 1; i < head.size(); ++i)
        addParameter(property, head.at(i));
    property.rawValue = line.mid(colon + 1);
    return true;
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

QByteArray decodeQuotedPrintable(const QByteArray& encoded)
{
    QByteArray decoded;
    decoded.reserve(encoded.size());
    for (qsizetype i = 0; i < encoded.size(); ++i) {
        const char c = encoded.at(i);
        const int high = c == '=' && i + 2 < encoded.size() ? hexValue(encoded.at(i + 1)) : -1;
        const int low = high >= 0 ? hexValue(encoded.at(i + 2)) : -1;
        if (low >= 0) {
            decoded.append(static_cast<char>(high * 16 + low));
            i += 2;
        } else if (c != '=' || i + 1 < encoded.size()) {
            decoded.append(c); // a stray '=' stays; a soft break at the very end goes
        }
    }
    return decoded;
}

// The value's components (split at unescaped ';'), each unescaped. Line breaks become CR LF,
// as the program's multi-line fields hold them.
QStringList components(const Property& property, bool escapes, const QByteArray& fileEncoding)
{
    const QByteArray bytes =
        property.quotedPrintable ? decodeQuotedPrintable(property.rawValue) : property.rawValue;
    const QString text = decodeCharset(bytes, property.charset, fileEncoding);
    QStringList parts;
    QString part;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\\') && i + 1 < text.size()
            && (escapes || text.at(i + 1) == QLatin1Char(';'))) {
            const QChar next = text.at(++i);
            if (next == QLatin1Char('n') || next == QLatin1Char('N'))
                part.append(QLatin1String("\r\n"));
            else
                part.append(next);
        } else if (c == QLatin1Char(';')) {
            parts.append(part);
            part.clear();
        } else if (c == QLatin1Char('\n') && (i == 0 || text.at(i - 1) != QLatin1Char('\r'))) {
            part.append(QLatin1String("\r\n"));
        } else {
            part.append(c);
        }
    }
    parts.append(part);
    return parts;
}

// N is family;given;additional;prefix;suffix: the additional names follow the given one.
QString givenNameOf(const QStringList& n)
{
    QStringList given;
    for (const int index : {1, 2}) {
        if (index < n.size() && !n.at(index).trimmed().isEmpty())
            given.append(n.at(index).trimmed());
    }
    return given.join(QLatin1Char(' '));
}

// The numbers or addresses of one kind on a card, in the order the import tries them: those
// marked as preferred first, each group in file order.
class CardValues
{
public:
    void add(const QString& value, bool preferred)
    {
        if (!value.isEmpty())
            (preferred ? m_preferred : m_others).append(value);
    }
    QStringList inOrder() const { return m_preferred + m_others; }

private:
    QStringList m_preferred;
    QStringList m_others;
};

// Collects one card's properties into a row.
class CardBuilder
{
public:
    void add(const Property& property, bool escapes, const QByteArray& fileEncoding)
    {
        if (property.binary)
            return;
        const QStringList parts = components(property, escapes, fileEncoding);
        const QString whole =
            property.name == "N" || property.name == "ORG" ? QString() : parts.join(QLatin1Char(';'));
        if (property.name == "FN") {
            takeFirst(m_row.name, whole, property.preferred);
        } else if (property.name == "N" && m_row.givenName.isEmpty() && m_row.familyName.isEmpty()) {
            m_row.givenName = givenNameOf(parts);
            m_row.familyName = parts.first().trimmed();
        } else if (property.name == "TEL") {
            QString number = whole.trimmed();
            if (number.startsWith(QLatin1String("tel:"), Qt::CaseInsensitive))
                number = number.mid(4);
            (property.types.contains("FAX") ? m_faxNumbers : m_phoneNumbers).add(number, property.preferred);
        } else if (property.name == "EMAIL") {
            // Phones type their addresses as they like (INTERNET, HOME, X-...): every one is a
            // candidate, the preferred first.
            m_emails.add(whole.trimmed(), property.preferred);
        } else if (property.name == "ORG") {
            takeFirst(m_row.company, parts.first(), property.preferred);
        } else if (property.name == "NOTE") {
            takeFirst(m_row.note, whole, property.preferred);
        }
    }

    void startAtLine(int line) { m_row.line = line; }

    ImportRow finish(bool damaged)
    {
        m_row.faxNumbers = m_faxNumbers.inOrder();
        m_row.phoneNumbers = m_phoneNumbers.inOrder();
        for (const QString& address : m_emails.inOrder())
            appendEmail(m_row.emails, address);
        m_row.damaged = damaged;
        ImportRow row = m_row;
        *this = CardBuilder();
        return row;
    }

private:
    // The first value of a property wins, unless a later one is marked as preferred.
    void takeFirst(QString& target, const QString& value, bool preferred)
    {
        if (value.isEmpty())
            return;
        if (target.isEmpty() || preferred)
            target = value;
    }

    ImportRow m_row;
    CardValues m_faxNumbers;
    CardValues m_phoneNumbers;
    CardValues m_emails;
};

bool isUtf16(const QByteArray& encoding)
{
    return encoding.toUpper().startsWith("UTF-16");
}

// UTF-16 files are turned into UTF-8 first, so that one byte-wise reader handles all; the
// encoding their values are then in comes back in valueEncoding.
QByteArray byteWiseText(QByteArrayView bytes, const QByteArray& encoding, QByteArray& valueEncoding)
{
    valueEncoding = encoding;
    if (isUtf16(encoding)) {
        valueEncoding = "UTF-8";
        return decodeText(bytes, encoding).toUtf8();
    }
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return bytes.sliced(3).toByteArray();
    return bytes.toByteArray();
}

// The logical line being gathered from its folded physical lines, and what is known of its head.
class PendingLine
{
public:
    void start(const QByteArray& line, int lineNumber)
    {
        *this = PendingLine();
        m_text = line;
        m_lineNumber = lineNumber;
        m_active = true;
    }
    void append(QByteArrayView more) { m_text.append(more); }
    void chop(qsizetype n) { m_text.chop(n); }
    // Takes the line away; nothing is pending after it.
    QByteArray take()
    {
        m_active = false;
        return std::move(m_text);
    }
    bool isActive() const { return m_active; }
    int lineNumber() const { return m_lineNumber; }
    bool endsWith(char c) const { return m_text.endsWith(c); }

    // Whether the line's parameters (before the value separator) name QUOTED-PRINTABLE. The head
    // is fixed once the separator was found, so this is worked out once per line, and the search
    // for the separator goes on from where it stopped: a line unfolded from thousands of pieces
    // is still scanned only once.
    bool isQuotedPrintable()
    {
        if (m_separator < 0) {
            m_separator = findValueSeparator(m_text, m_scanned, m_quoted);
            m_scanned = m_text.size();
            if (m_separator > 0)
                m_quotedPrintable = m_text.first(m_separator).toUpper().contains("QUOTED-PRINTABLE");
        }
        return m_quotedPrintable;
    }

private:
    QByteArray m_text;
    bool m_active = false;
    int m_lineNumber = 0;
    qsizetype m_separator = -1;
    qsizetype m_scanned = 0;
    bool m_quoted = false;
    bool m_quotedPrintable = false;
};

// Reads the cards line by line; folding depends on the version of the card being read.
class CardReader
{
public:
    CardReader(const QByteArray& valueEncoding, const ImportRowSink& onRow)
        : m_valueEncoding(valueEncoding), m_onRow(onRow)
    {}

    // False once the sink takes no more rows.
    bool feed(QByteArrayView line, int lineNumber)
    {
        const bool continuation = !line.isEmpty() && (line.at(0) == ' ' || line.at(0) == '\t');
        if (m_pending.isActive() && m_pending.endsWith('=') && m_pending.isQuotedPrintable()) {
            // A soft line break of quoted-printable: the next line goes on the value as it is.
            m_pending.chop(1);
            m_pending.append(line);
            return true;
        }
        if (m_pending.isActive() && continuation) {
            // 2.1 unfolds by dropping the line break only; 3.0 and 4.0 drop the blank after it too.
            m_pending.append(m_version21 ? line : line.sliced(1));
            return true;
        }
        const bool more = flush();
        m_pending.start(line.toByteArray(), lineNumber);
        return more;
    }

    void finish()
    {
        if (flush() && m_depth > 0)
            m_onRow(m_card.finish(true));
    }

    bool sawCard() const { return m_sawCard; }

private:
    bool flush()
    {
        if (!m_pending.isActive())
            return true;
        Property property;
        const int lineNumber = m_pending.lineNumber();
        if (!parseProperty(m_pending.take(), property))
            return true; // a line without a value, such as the base64 lines of a 2.1 photo
        const QByteArray value = property.rawValue.trimmed().toUpper();
        if (property.name == "BEGIN" && value == "VCARD") {
            m_sawCard = true;
            if (m_depth++ == 0) {
                m_version21 = false;
                m_card.startAtLine(lineNumber);
            }
        } else if (property.name == "END" && value == "VCARD" && m_depth > 0) {
            if (--m_depth == 0)
                return m_onRow(m_card.finish(false));
        } else if (m_depth == 1 && property.name == "VERSION") {
            m_version21 = value == "2.1";
        } else if (m_depth == 1) {
            m_card.add(property, !m_version21, m_valueEncoding);
        }
        return true;
    }

    const QByteArray& m_valueEncoding;
    const ImportRowSink& m_onRow;
    CardBuilder m_card;
    PendingLine m_pending;
    bool m_version21 = false;
    bool m_sawCard = false;
    int m_depth = 0; // cards nest: 2.1's AGENT may hold a whole card, which is not a contact of ours
};
} // namespace

bool looksLikeVCard(QByteArrayView bytes)
{
    // Only a byte order mark matters here: the beginning is enough to tell.
    const QByteArrayView head = bytes.first(qMin<qsizetype>(bytes.size(), 4096));
    bool fromByteOrderMark = false;
    const QByteArray encoding = detectTextEncoding(head, 0, fromByteOrderMark);
    QByteArray valueEncoding;
    const QByteArray text = byteWiseText(head, encoding, valueEncoding);
    return text.trimmed().left(11).toUpper() == "BEGIN:VCARD";
}

int32_t readVCardRows(QByteArrayView bytes, const QByteArray& encoding, const ImportRowSink& onRow)
{
    QByteArray valueEncoding;
    const QByteArray text = byteWiseText(bytes, encoding, valueEncoding);
    CardReader reader(valueEncoding, onRow);
    // Physical lines end at CR LF, CR or LF.
    qsizetype start = 0;
    int lineNumber = 1;
    bool more = true;
    for (qsizetype i = 0; i < text.size() && more; ++i) {
        if (text.at(i) != '\r' && text.at(i) != '\n')
            continue;
        more = reader.feed(QByteArrayView(text).sliced(start, i - start), lineNumber++);
        if (text.at(i) == '\r' && i + 1 < text.size() && text.at(i + 1) == '\n')
            ++i;
        start = i + 1;
    }
    if (more && start < text.size())
        more = reader.feed(QByteArrayView(text).sliced(start), lineNumber);
    if (more)
        reader.finish();
    return reader.sawCard() ? ABIF_OK : ABIF_E_CORRUPT;
}

qint64 vCardSeparatorBytesExamined()
{
    return separatorBytesExamined;
}

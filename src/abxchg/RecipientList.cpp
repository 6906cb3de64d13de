/*
 * Parses pasted recipient lists such as "Name <addr>, other@host" into name and address pairs and
 * turns them into import rows. parseRecipients walks the text with one cursor, skipping separators
 * and whitespace, while readRecipient consumes one entry (through readQuoted for quoted names) and
 * lets isAddressLike judge the address. forEachLine cuts text at CR LF, CR or LF and feeds
 * looksLikeRecipientList and readRecipientRows one line at a time. forEachRecipientOf splits a
 * table row whose first e-mail cell holds such a list into one row per address.
 */
#include "abxchg/RecipientList.h"

namespace
{
// Lists that people paste are short; a few dozen lines tell a list from a table.
constexpr int kLinesToRecognise = 50;

bool isSeparator(QChar c)
{
    return c == u',' || c == u';' || c == u'\n' || c == u'\r';
}

// What may stand as an address: one word with an "@" inside. Whether the e-mail book takes it is
// the verdict's to judge.
bool isAddressLike(const QString& text)
{
    const qsizetype at = text.indexOf(u'@');
    // at <= 0 rejects both a missing "@" (-1) and a leading one, and an "@" at the end leaves
    // nothing after it: "@x" and "a@" fail, "a@b" passes.
    if (at <= 0 || at == text.size() - 1)
        return false;
    for (const QChar c : text) {
        if (c.isSpace() || c == u'<' || c == u'>' || c == u'"')
            return false;
    }
    return true;
}

// Reads the quoted string that begins at the quote at, up to its closing quote, with backslash
// escapes; false when the text ends first.
bool readQuoted(QStringView text, qsizetype& at, QString& value)
{
    // ++at steps past the opening quote; at ends just past the closing quote, so the caller
    // resumes there. A backslash that is the last character is kept as a plain character.
    for (++at; at < text.size();) {
        const QChar c = text.at(at++);
        if (c == u'\\' && at < text.size())
            value += text.at(at++);
        else if (c == u'"')
            return true;
        else
            value += c;
    }
    return false;
}

// Reads one recipient from at; false when the text there is none.
bool readRecipient(QStringView text, qsizetype& at, Recipient& recipient)
{
    const qsizetype size = text.size();
    QString phrase; // the display name, or the bare address
    bool quoted = false;
    // Quoted parts are read as units, so a comma inside quotes stays in the name: "\"Weiss, Otto\"
    // <o@x>" gives the phrase "Weiss, Otto " and stops at "<".
    while (at < size && text.at(at) != u'<' && !isSeparator(text.at(at))) {
        if (text.at(at) == u'"') {
            if (!readQuoted(text, at, phrase))
                return false;
            quoted = true;
        } else {
            phrase += text.at(at++);
        }
    }
    if (at < size && text.at(at) == u'<') {
        const qsizetype close = text.indexOf(u'>', at + 1);
        if (close < 0)
            return false;
        recipient.address = text.sliced(at + 1, close - at - 1).trimmed().toString();
        recipient.name = phrase.simplified();
        // Only whitespace may follow ">" before the next separator, so "a <b@c> x" fails as a
        // whole.
        for (at = close + 1; at < size && !isSeparator(text.at(at)); ++at) {
            if (!text.at(at).isSpace())
                return false;
        }
    } else if (quoted) {
        // A quoted phrase without angle brackets can never be a bare address.
        return false;
    } else {
        // Without brackets the whole phrase is the address and name stays empty.
        recipient.address = phrase.trimmed();
    }
    return isAddressLike(recipient.address);
}

template <typename OnLine> void forEachLine(QStringView text, const OnLine& onLine)
{
    int line = 1;
    qsizetype start = 0;
    // Uses <= rather than < so an empty text, or one ending in a line break, still hands on a
    // final empty line.
    while (start <= text.size()) {
        qsizetype end = start;
        while (end < text.size() && text.at(end) != u'\n' && text.at(end) != u'\r')
            ++end;
        if (!onLine(text.sliced(start, end - start), line))
            return;
        // A CR LF pair counts as one break; a lone CR or a lone LF each end a line.
        if (end < text.size() && text.at(end) == u'\r' && end + 1 < text.size() && text.at(end + 1) == u'\n')
            ++end;
        start = end + 1;
        ++line;
    }
}
} // namespace

bool parseRecipients(QStringView text, QList<Recipient>& recipients)
{
    qsizetype at = 0;
    for (;;) {
        while (at < text.size() && (text.at(at).isSpace() || isSeparator(text.at(at))))
            ++at;
        if (at >= text.size())
            return true;
        Recipient recipient;
        if (!readRecipient(text, at, recipient))
            return false;
        recipients.append(std::move(recipient));
    }
}

bool looksLikeRecipientList(QStringView text)
{
    int lines = 0;
    bool recipientsOnly = true;
    // Blank lines are skipped and not counted; the walk stops at the first line that fails or
    // after kLinesToRecognise non-blank lines.
    forEachLine(text, [&](QStringView line, int) {
        if (line.trimmed().isEmpty())
            return true;
        QList<Recipient> recipients;
        // A line of separators only parses without error but yields nothing, so it counts as not a
        // list.
        recipientsOnly = parseRecipients(line, recipients) && !recipients.isEmpty();
        return recipientsOnly && ++lines < kLinesToRecognise;
    });
    // lines > 0 rejects a text that holds only blank lines.
    return recipientsOnly && lines > 0;
}

void readRecipientRows(QStringView text, const ImportRowSink& onRow)
{
    forEachLine(text, [&](QStringView line, int lineNumber) {
        if (line.trimmed().isEmpty())
            return true;
        QList<Recipient> recipients;
        // A failed line becomes one row with only its line number and the damaged mark; the sink's
        // answer decides whether to go on.
        if (!parseRecipients(line, recipients)) {
            ImportRow damaged;
            damaged.line = lineNumber;
            damaged.damaged = true;
            return onRow(damaged);
        }
        for (const Recipient& recipient : recipients) {
            ImportRow row;
            row.line = lineNumber;
            row.name = recipient.name;
            appendEmail(row.emails, recipient.address);
            if (!onRow(row))
                return false;
        }
        return true;
    });
}

bool forEachRecipientOf(const ImportRow& row, const ImportRowSink& onRow)
{
    QList<Recipient> recipients;
    // Only the first e-mail cell is looked at; a row without e-mail passes through unchanged.
    const QString cell = row.emails.isEmpty() ? QString() : row.emails.constFirst().address;
    // A cell without "<", "," or ";" is never parsed again, so a single plain address keeps the
    // row as it is.
    const bool list = cell.contains(u'<') || cell.contains(u',') || cell.contains(u';');
    if (!list || !parseRecipients(cell, recipients) || recipients.isEmpty())
        return onRow(row);
    for (const Recipient& recipient : recipients) {
        ImportRow contact = row;
        // Each copy keeps the row's other fields and further addresses; only the first address is
        // replaced.
        contact.emails.first().address = recipient.address;
        // The name of a row that stands for several people is none of theirs.
        if (recipients.size() > 1) {
            contact.name.clear();
            contact.givenName.clear();
            contact.familyName.clear();
        }
        // With one recipient the row's own name wins and the display name only fills an empty one:
        // a row named Anna with the cell "A. Berg <a@x>" stays Anna.
        if (!recipient.name.isEmpty() && contact.name.isEmpty())
            contact.name = recipient.name;
        if (!onRow(contact))
            return false;
    }
    return true;
}

#include "abxchg/ImportVerdict.h"

#include "abxchg/DialableNumber.h"
#include "abxchg/LatinAscii.h"
#include "rules/FieldRules.h"

namespace
{
static_assert(ABIF_FAX_NAME_CHARS == ABIF_EMAIL_NAME_CHARS && ABIF_FAX_NAME_CHARS == ABIF_MYFAX_NAME_CHARS,
              "every book's names are of one length");
constexpr int kNameChars = ABIF_FAX_NAME_CHARS - 1;
constexpr int kNumberChars = ABIF_FAX_NUMBER_CHARS - 1;
constexpr int kMailAddressChars = ABIF_EMAIL_ADDRESS_CHARS - 1;
constexpr int kCompanyChars = ABIF_MYFAX_COMPANY_CHARS - 1;
constexpr int kNoteChars = ABIF_MYFAX_NOTE_CHARS - 1;

const QString kMailtoScheme = QStringLiteral("mailto:");

// A name is one line: control characters and line breaks become blanks, and runs of blanks
// (Unicode ones too) one blank, none at the ends.
QString singleLine(const QString& text)
{
    QString line = text;
    for (QChar& c : line) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            c = u' ';
    }
    return line.simplified();
}

// The name as the target book takes it, with what had to change in changes. The printer's books
// take printable ASCII only, so other text is transliterated and what still has no ASCII form is
// left out. The PC Fax book is a file of the PC: its names keep their characters, as its own
// export writes them, so that an export imports back unchanged.
QString bookName(const QString& text, const ImportRules& rules, uint32_t& changes)
{
    const QString line = singleLine(text);
    if (rules.target == ABIF_IMPORT_PCFAX || IsValidChars(line, QString(), Printable))
        return line;
    QString ascii = latinAscii(line, rules.umlauts);
    if (ascii != line)
        changes |= ABIF_CHANGED_NAME_TRANSLITERATED;
    const qsizetype convertedChars = ascii.size();
    if (ascii.removeIf([](QChar c) { return !IsInCharClass(c, Printable); }).size() != convertedChars)
        changes |= ABIF_CHANGED_NAME_UNCONVERTIBLE;
    return singleLine(ascii);
}

// The text cut to maxChars UTF-16 units, never between the halves of a surrogate pair; sets
// change in changes when it had to be cut.
QString cutText(const QString& text, qsizetype maxChars, uint32_t change, uint32_t& changes)
{
    if (text.size() <= maxChars)
        return text;
    changes |= change;
    return text.left(text.at(maxChars - 1).isHighSurrogate() ? maxChars - 1 : maxChars);
}

// The address as address books write it: blanks around it and a "mailto:" before it are only
// the file's way of writing it.
QString mailAddressOf(const QString& text)
{
    QString address = text.trimmed();
    if (address.startsWith(kMailtoScheme, Qt::CaseInsensitive))
        address = address.mid(kMailtoScheme.size()).trimmed();
    return address;
}

// What names the contact, in the order it is tried: its name, its given and family names, its
// company, the local part of its e-mail address. Made only when tried: most rows have a name.
constexpr int kNameSources = 4;

QString nameSource(const ImportRow& row, const QString& mailAddress, int source)
{
    switch (source) {
    case 0:
        return row.name;
    case 1:
        return row.givenName + u' ' + row.familyName;
    case 2:
        return row.company;
    default:
        return mailAddress.section(u'@', 0, 0);
    }
}

// The first name source with something left once the book's rules are applied; false when
// nothing names the contact.
bool judgeName(const ImportRow& row, const QString& mailAddress, const ImportRules& rules,
               ImportVerdict::Fields& verdict)
{
    for (int source = 0; source < kNameSources; ++source) {
        uint32_t changes = 0;
        const QString name = bookName(nameSource(row, mailAddress, source), rules, changes);
        if (name.isEmpty()) {
            // A name of characters the book cannot hold is still the user's to know about.
            verdict.changes |= changes & ABIF_CHANGED_NAME_UNCONVERTIBLE;
            continue;
        }
        if (source != 0)
            changes |= ABIF_CHANGED_NAME_COMPOSED;
        // A cut may end on a blank between two words, which the name does not keep.
        verdict.name = cutText(name, kNameChars, ABIF_CHANGED_NAME_CUT, changes).trimmed();
        verdict.changes |= changes;
        return true;
    }
    return false;
}

// The communication mode of our own PC Fax export; empty is the default mode 0.
bool commModeOf(const QString& text, int& mode)
{
    if (text.isEmpty()) {
        mode = 0;
        return true;
    }
    bool ok = false;
    mode = text.toInt(&ok);
    return ok && mode >= 0 && mode <= 255;
}

// The first of the row's addresses the book takes; without one, the first the file gives is
// shown with the reason.
uint32_t judgeMailAddresses(const ImportRow& row, ImportVerdict::Fields& verdict)
{
    for (const ImportEmail& email : row.emails) {
        const QString address = mailAddressOf(email.address);
        if (address.size() <= kMailAddressChars && isImportableMailAddress(address)) {
            verdict.email = address;
            verdict.emailColumn = email.column;
            return ABIF_SKIP_NONE;
        }
        if (verdict.email.isEmpty() && !address.isEmpty()) {
            verdict.email = address;
            verdict.emailColumn = email.column;
        }
    }
    return verdict.email.isEmpty() ? ABIF_SKIP_NO_EMAIL : ABIF_SKIP_INVALID_EMAIL;
}

// The address that may name a contact without a name: the one the e-mail book stores, else the
// file's first.
QString namingMailAddress(const ImportRow& row, const ImportVerdict::Fields& verdict)
{
    if (!verdict.email.isEmpty() || row.emails.isEmpty())
        return verdict.email;
    return mailAddressOf(row.emails.constFirst().address);
}

uint32_t judgeNumber(const ImportRow& row, const QString& internationalPrefix, ImportVerdict::Fields& verdict)
{
    const QStringList numbers = row.faxNumbers + row.phoneNumbers;
    verdict.number = firstDialableNumber(numbers, internationalPrefix, kNumberChars);
    if (verdict.number.isEmpty())
        return ABIF_SKIP_NO_NUMBER;
    if (verdict.number != numbers.constFirst().trimmed())
        verdict.changes |= ABIF_CHANGED_NUMBER;
    return ABIF_SKIP_NONE;
}

// The book's own field first: without it the row is of no use to the book, whatever its name.
uint32_t judgeBookFields(const ImportRow& row, const ImportRules& rules, ImportVerdict::Fields& verdict)
{
    if (rules.target == ABIF_IMPORT_EMAIL)
        return judgeMailAddresses(row, verdict);
    const uint32_t numberSkip = judgeNumber(row, rules.internationalPrefix, verdict);
    if (numberSkip != ABIF_SKIP_NONE || rules.target != ABIF_IMPORT_PCFAX)
        return numberSkip;
    verdict.company = cutText(row.company, kCompanyChars, ABIF_CHANGED_TEXT_CUT, verdict.changes);
    verdict.note = cutText(row.note, kNoteChars, ABIF_CHANGED_TEXT_CUT, verdict.changes);
    return commModeOf(row.commMode, verdict.commMode) ? ABIF_SKIP_NONE : ABIF_SKIP_INVALID_MODE;
}
} // namespace

bool isImportableMailAddress(const QString& address)
{
    const qsizetype at = address.indexOf(u'@');
    return at > 0 && at < address.size() - 1 && IsValidMailAddress(address);
}

ImportVerdict judgeImportRow(const ImportRow& row, const ImportRules& rules)
{
    ImportVerdict::Fields verdict;
    verdict.target = rules.target;
    if (row.damaged) {
        verdict.name = row.name;
        verdict.skipReason = row.oversized ? ABIF_SKIP_OVERSIZED : ABIF_SKIP_DAMAGED;
        return ImportVerdict(std::move(verdict));
    }
    verdict.skipReason = judgeBookFields(row, rules, verdict);
    // A row skipped already keeps the file's name: it is only shown, never stored.
    if (verdict.skipReason != ABIF_SKIP_NONE
        || !judgeName(row, namingMailAddress(row, verdict), rules, verdict)) {
        verdict.name = row.name;
        if (verdict.skipReason == ABIF_SKIP_NONE)
            verdict.skipReason = ABIF_SKIP_NO_NAME;
    }
    return ImportVerdict(std::move(verdict));
}

/*
 * Maps an address book CSV's column titles to the ABIF_FIELD_ their columns feed, and ranks e-mail
 * columns by their titles. findCsvTitleField tries the lazily built table of known titles under
 * three keys in turn (normalised, numberless, digit-free), then falls back to the words of the
 * title, so a title the table lacks can still be known as an address or a fax number. titleWords
 * splits a title into lower-case words and serves both that fallback and emailPreference, whose
 * result is one number: the rank of the first preference word times kRankStep, plus the title's
 * first number. isFaxPhoneType only looks for fax words anywhere in a phone type's text.
 */
#include "abxchg/CsvTitles.h"

#include "abxchg/abxchgif.h"

#include <QHash>

namespace
{
struct KnownTitle
{
    // Turned into a key by normalizedTitle, so the case, blanks and punctuation written here do
    // not matter.
    const char* title; // UTF-8, as the export writes it
    uint32_t field;
};

// Extend by adding lines: the lookup normalises every title as it normalises the file's.
// Our own export's titles (CsvColumns) are among them.
constexpr KnownTitle kKnownTitles[] = {
    // The name as shown.
    {"Name", ABIF_FIELD_NAME},
    {"Display Name", ABIF_FIELD_NAME},
    {"Full Name", ABIF_FIELD_NAME},
    {"Formatted Name", ABIF_FIELD_NAME},
    {"Destination Name", ABIF_FIELD_NAME},
    {"Anzeigename", ABIF_FIELD_NAME},
    {"Nom complet", ABIF_FIELD_NAME},
    {"Nombre completo", ABIF_FIELD_NAME},
    {"表示名", ABIF_FIELD_NAME},
    {"显示名称", ABIF_FIELD_NAME},
    {"顯示名稱", ABIF_FIELD_NAME},
    {"표시 이름", ABIF_FIELD_NAME},
    {"名前", ABIF_FIELD_NAME},
    {"氏名", ABIF_FIELD_NAME},
    {"姓名", ABIF_FIELD_NAME},
    {"名称", ABIF_FIELD_NAME},
    {"名稱", ABIF_FIELD_NAME},
    // Given names.
    {"First Name", ABIF_FIELD_GIVEN_NAME},
    {"Given Name", ABIF_FIELD_GIVEN_NAME},
    {"Vorname", ABIF_FIELD_GIVEN_NAME},
    {"Prénom", ABIF_FIELD_GIVEN_NAME},
    {"Nombre", ABIF_FIELD_GIVEN_NAME},
    {"Nome", ABIF_FIELD_GIVEN_NAME},
    {"Voornaam", ABIF_FIELD_GIVEN_NAME},
    {"名", ABIF_FIELD_GIVEN_NAME},
    {"名字", ABIF_FIELD_GIVEN_NAME},
    {"이름", ABIF_FIELD_GIVEN_NAME},
    {"Middle Name", ABIF_FIELD_MIDDLE_NAME},
    {"Additional Name", ABIF_FIELD_MIDDLE_NAME},
    {"Weitere Vornamen", ABIF_FIELD_MIDDLE_NAME},
    {"Deuxième prénom", ABIF_FIELD_MIDDLE_NAME},
    {"Segundo nombre", ABIF_FIELD_MIDDLE_NAME},
    {"Secondo nome", ABIF_FIELD_MIDDLE_NAME},
    {"Tweede voornaam", ABIF_FIELD_MIDDLE_NAME},
    {"ミドル ネーム", ABIF_FIELD_MIDDLE_NAME},
    {"中间名", ABIF_FIELD_MIDDLE_NAME},
    {"中間名", ABIF_FIELD_MIDDLE_NAME},
    {"중간 이름", ABIF_FIELD_MIDDLE_NAME},
    // Family names.
    {"Last Name", ABIF_FIELD_FAMILY_NAME},
    {"Family Name", ABIF_FIELD_FAMILY_NAME},
    {"Surname", ABIF_FIELD_FAMILY_NAME},
    {"Nachname", ABIF_FIELD_FAMILY_NAME},
    {"Nom", ABIF_FIELD_FAMILY_NAME},
    {"Apellidos", ABIF_FIELD_FAMILY_NAME},
    {"Cognome", ABIF_FIELD_FAMILY_NAME},
    {"Achternaam", ABIF_FIELD_FAMILY_NAME},
    {"姓", ABIF_FIELD_FAMILY_NAME},
    {"姓氏", ABIF_FIELD_FAMILY_NAME},
    {"성", ABIF_FIELD_FAMILY_NAME},
    // Fax numbers.
    {"Fax", ABIF_FIELD_FAX_NUMBER},
    {"Fax Number", ABIF_FIELD_FAX_NUMBER},
    {"Fax No.", ABIF_FIELD_FAX_NUMBER},
    {"Business Fax", ABIF_FIELD_FAX_NUMBER},
    {"Work Fax", ABIF_FIELD_FAX_NUMBER},
    {"Home Fax", ABIF_FIELD_FAX_NUMBER},
    {"Other Fax", ABIF_FIELD_FAX_NUMBER},
    {"Fax geschäftlich", ABIF_FIELD_FAX_NUMBER},
    {"Fax privat", ABIF_FIELD_FAX_NUMBER},
    {"Weiteres Fax", ABIF_FIELD_FAX_NUMBER},
    {"Télécopie bureau", ABIF_FIELD_FAX_NUMBER},
    {"Télécopie domicile", ABIF_FIELD_FAX_NUMBER},
    {"Fax del trabajo", ABIF_FIELD_FAX_NUMBER},
    {"Fax particular", ABIF_FIELD_FAX_NUMBER},
    {"Fax ufficio", ABIF_FIELD_FAX_NUMBER},
    {"Fax abitazione", ABIF_FIELD_FAX_NUMBER},
    {"Fax werk", ABIF_FIELD_FAX_NUMBER},
    {"Fax thuis", ABIF_FIELD_FAX_NUMBER},
    {"ファックス", ABIF_FIELD_FAX_NUMBER},
    {"FAX番号", ABIF_FIELD_FAX_NUMBER},
    {"勤務先ファックス", ABIF_FIELD_FAX_NUMBER},
    {"自宅ファックス", ABIF_FIELD_FAX_NUMBER},
    {"传真", ABIF_FIELD_FAX_NUMBER},
    {"商务传真", ABIF_FIELD_FAX_NUMBER},
    {"住宅传真", ABIF_FIELD_FAX_NUMBER},
    {"傳真", ABIF_FIELD_FAX_NUMBER},
    {"商務傳真", ABIF_FIELD_FAX_NUMBER},
    {"住家傳真", ABIF_FIELD_FAX_NUMBER},
    {"팩스", ABIF_FIELD_FAX_NUMBER},
    {"근무처 팩스", ABIF_FIELD_FAX_NUMBER},
    {"집 팩스", ABIF_FIELD_FAX_NUMBER},
    // Other numbers.
    {"Phone", ABIF_FIELD_PHONE_NUMBER},
    {"Phone Number", ABIF_FIELD_PHONE_NUMBER},
    {"Telephone", ABIF_FIELD_PHONE_NUMBER},
    {"Telephone Number", ABIF_FIELD_PHONE_NUMBER},
    {"Business Phone", ABIF_FIELD_PHONE_NUMBER},
    {"Work Phone", ABIF_FIELD_PHONE_NUMBER},
    {"Home Phone", ABIF_FIELD_PHONE_NUMBER},
    {"Primary Phone", ABIF_FIELD_PHONE_NUMBER},
    {"Mobile", ABIF_FIELD_PHONE_NUMBER},
    {"Mobile Phone", ABIF_FIELD_PHONE_NUMBER},
    {"Mobile Number", ABIF_FIELD_PHONE_NUMBER},
    {"Cell", ABIF_FIELD_PHONE_NUMBER},
    {"iPhone", ABIF_FIELD_PHONE_NUMBER},
    {"Telefon geschäftlich", ABIF_FIELD_PHONE_NUMBER},
    {"Telefon privat", ABIF_FIELD_PHONE_NUMBER},
    {"Mobiltelefon", ABIF_FIELD_PHONE_NUMBER},
    {"Téléphone bureau", ABIF_FIELD_PHONE_NUMBER},
    {"Téléphone domicile", ABIF_FIELD_PHONE_NUMBER},
    {"Tél. mobile", ABIF_FIELD_PHONE_NUMBER},
    {"Teléfono del trabajo", ABIF_FIELD_PHONE_NUMBER},
    {"Teléfono particular", ABIF_FIELD_PHONE_NUMBER},
    {"Teléfono móvil", ABIF_FIELD_PHONE_NUMBER},
    {"Telefono ufficio", ABIF_FIELD_PHONE_NUMBER},
    {"Telefono abitazione", ABIF_FIELD_PHONE_NUMBER},
    {"Cellulare", ABIF_FIELD_PHONE_NUMBER},
    {"Telefoon werk", ABIF_FIELD_PHONE_NUMBER},
    {"Telefoon thuis", ABIF_FIELD_PHONE_NUMBER},
    {"Mobiele telefoon", ABIF_FIELD_PHONE_NUMBER},
    {"電話", ABIF_FIELD_PHONE_NUMBER},
    {"勤務先電話", ABIF_FIELD_PHONE_NUMBER},
    {"自宅電話", ABIF_FIELD_PHONE_NUMBER},
    {"携帯電話", ABIF_FIELD_PHONE_NUMBER},
    {"电话", ABIF_FIELD_PHONE_NUMBER},
    {"商务电话", ABIF_FIELD_PHONE_NUMBER},
    {"住宅电话", ABIF_FIELD_PHONE_NUMBER},
    {"移动电话", ABIF_FIELD_PHONE_NUMBER},
    {"手机", ABIF_FIELD_PHONE_NUMBER},
    {"商務電話", ABIF_FIELD_PHONE_NUMBER},
    {"住家電話", ABIF_FIELD_PHONE_NUMBER},
    {"行動電話", ABIF_FIELD_PHONE_NUMBER},
    {"전화", ABIF_FIELD_PHONE_NUMBER},
    {"전화 번호", ABIF_FIELD_PHONE_NUMBER},
    {"근무처 전화", ABIF_FIELD_PHONE_NUMBER},
    {"집 전화", ABIF_FIELD_PHONE_NUMBER},
    {"휴대폰", ABIF_FIELD_PHONE_NUMBER},
    {"Phone 1 - Value", ABIF_FIELD_PHONE_NUMBER},
    {"Phone 1 - Type", ABIF_FIELD_PHONE_TYPE},
    // E-mail addresses.
    {"E-mail", ABIF_FIELD_EMAIL},
    {"E-mail Address", ABIF_FIELD_EMAIL},
    {"Mail", ABIF_FIELD_EMAIL},
    {"Primary Email", ABIF_FIELD_EMAIL},
    {"Secondary Email", ABIF_FIELD_EMAIL},
    {"E-mail 1 - Value", ABIF_FIELD_EMAIL},
    {"E-Mail-Adresse", ABIF_FIELD_EMAIL},
    {"Adresse de messagerie", ABIF_FIELD_EMAIL},
    {"Dirección de correo electrónico", ABIF_FIELD_EMAIL},
    {"Indirizzo posta elettronica", ABIF_FIELD_EMAIL},
    {"E-mailadres", ABIF_FIELD_EMAIL},
    {"Mail Address", ABIF_FIELD_EMAIL},
    {"電子メール アドレス", ABIF_FIELD_EMAIL},
    {"电子邮件地址", ABIF_FIELD_EMAIL},
    {"電子郵件地址", ABIF_FIELD_EMAIL},
    {"전자 메일 주소", ABIF_FIELD_EMAIL},
    // The rest.
    {"Company", ABIF_FIELD_COMPANY},
    {"Company Name", ABIF_FIELD_COMPANY},
    {"Organization", ABIF_FIELD_COMPANY},
    {"Organisation", ABIF_FIELD_COMPANY},
    {"Organization 1 - Name", ABIF_FIELD_COMPANY},
    {"Firma", ABIF_FIELD_COMPANY},
    {"Société", ABIF_FIELD_COMPANY},
    {"Organización", ABIF_FIELD_COMPANY},
    {"Società", ABIF_FIELD_COMPANY},
    {"Bedrijf", ABIF_FIELD_COMPANY},
    {"会社名", ABIF_FIELD_COMPANY},
    {"会社", ABIF_FIELD_COMPANY},
    {"公司", ABIF_FIELD_COMPANY},
    {"公司名称", ABIF_FIELD_COMPANY},
    {"회사", ABIF_FIELD_COMPANY},
    {"Note", ABIF_FIELD_NOTE},
    {"Notes", ABIF_FIELD_NOTE},
    {"Notizen", ABIF_FIELD_NOTE},
    {"Notas", ABIF_FIELD_NOTE},
    {"Notities", ABIF_FIELD_NOTE},
    {"メモ", ABIF_FIELD_NOTE},
    {"备注", ABIF_FIELD_NOTE},
    {"附注", ABIF_FIELD_NOTE},
    {"備註", ABIF_FIELD_NOTE},
    {"메모", ABIF_FIELD_NOTE},
    {"Communication Mode", ABIF_FIELD_COMM_MODE},
    // Printer vendors' exports: a directory's attribute names.
    {"cn", ABIF_FIELD_NAME},
    {"dialdata", ABIF_FIELD_FAX_NUMBER},
    // Known, and of no use to the import.
    {"Index", ABIF_FIELD_IGNORED},
    {"No.", ABIF_FIELD_IGNORED},
    {"Speed Dial", ABIF_FIELD_IGNORED},
    {"One Touch", ABIF_FIELD_IGNORED},
    {"Furigana", ABIF_FIELD_IGNORED},
    {"Reading", ABIF_FIELD_IGNORED},
    {"フリガナ", ABIF_FIELD_IGNORED},
    {"ふりがな", ABIF_FIELD_IGNORED},
    {"読み", ABIF_FIELD_IGNORED},
    {"Title", ABIF_FIELD_IGNORED},
    {"Suffix", ABIF_FIELD_IGNORED},
    {"Nickname", ABIF_FIELD_IGNORED},
    {"Group Membership", ABIF_FIELD_IGNORED},
    {"E-mail 1 - Type", ABIF_FIELD_IGNORED},
    {"E-mail Type", ABIF_FIELD_IGNORED},
    {"E-mail Display Name", ABIF_FIELD_IGNORED},
    {"objectclass", ABIF_FIELD_IGNORED},
    {"cnread", ABIF_FIELD_IGNORED},
    {"cnshort", ABIF_FIELD_IGNORED},
    {"Search String", ABIF_FIELD_IGNORED},
    {"AbbrNo", ABIF_FIELD_IGNORED},
    {"Categories", ABIF_FIELD_IGNORED},
    {"Kategorien", ABIF_FIELD_IGNORED},
    {"Birthday", ABIF_FIELD_IGNORED},
    {"Geburtstag", ABIF_FIELD_IGNORED},
    {"Anrede", ABIF_FIELD_IGNORED},
    {"Abteilung", ABIF_FIELD_IGNORED},
    {"Department", ABIF_FIELD_IGNORED},
    {"Job Title", ABIF_FIELD_IGNORED},
    {"Position", ABIF_FIELD_IGNORED},
    {"Web Page", ABIF_FIELD_IGNORED},
};

// Searched as case-insensitive substrings of the whole type text, so "Work Fax" and "Faxnummer"
// both count as fax types.
const char* const kFaxTypeWords[] = {"fax", "télécopie", "ファックス", "传真", "傳真", "팩스"};

// Titles the table does not list are known by their words: "Home Email", "mail-address",
// "Mail-Adresse privat" and "勤務先メール" all hold an address. Latin words match whole, as a
// word of the title; the others anywhere in the title, which their scripts write without blanks.
const char* const kEmailWords[] = {"email",       "mail",       "emailaddress", "mailaddress", "emailadresse",
                                   "mailadresse", "emailadres", "courriel",     "メール",      "邮件",
                                   "邮箱",        "郵件",       "電郵",         "메일"};
const char* const kFaxWords[] = {"fax",       "facsimile",  "telefax",  "faxnumber", "faxnummer", "faxno",
                                 "télécopie", "ファックス", "ファクス", "传真",      "傳真",      "팩스"};
// A title with one of these is about the address, not the address: "E-mail Type", "Mail Display
// Name", "Fax Label".
const char* const kDescriptionWords[] = {"type", "display", "name", "label", "kind", "format", "typ"};

// The order in which a contact's addresses are tried, by the words of their columns' titles:
// the primary address, then the plain (numbered ones in their order), then work, home and other.
struct PreferenceWord
{
    // Compared against whole title words, which titleWords has already lower-cased.
    const char* word;
    // Lower is tried first; kPlainRank fills the gap between 0 (primary) and 2 (work) for titles
    // that name no preference.
    int rank;
};
const PreferenceWord kPreferenceWords[] = {
    {"primary", 0},   {"preferred", 0},  {"default", 0},      {"main", 0},       {"work", 2},
    {"business", 2},  {"office", 2},     {"geschäftlich", 2}, {"dienstlich", 2}, {"home", 3},
    {"personal", 3},  {"private", 3},    {"privat", 3},       {"other", 4},      {"secondary", 4},
    {"alternate", 4}, {"additional", 4}, {"weitere", 4},      {"weiteres", 4},
};
// The rank of a title with no preference word, so "E-mail" sorts after "Primary Email" and before
// "Work Email".
constexpr int kPlainRank = 1;
// Each rank spans this many numbers; the title's number is capped below it, so the rank always
// outweighs the number: "Work Email 5" (2005) comes after "E-mail 999" (1999).
constexpr int kRankStep = 1000;

// The title's words in lower case, split at anything that is not a letter and between letters
// and digits: "E-mail 2 Address" gives e, mail, 2, address.
QStringList titleWords(QStringView title)
{
    // Each word is finished by endWord, which drops empty ones, so no word in the result is ever
    // empty.
    QStringList words;
    QString word;
    const auto endWord = [&] {
        if (!word.isEmpty())
            words.append(word);
        word.clear();
    };
    for (const QChar c : title) {
        if (!c.isLetterOrNumber()) {
            endWord();
            continue;
        }
        // Splitting between letters and digits lets "Email2" give email and 2, so the number is a
        // word of its own for emailPreference and for whole-word matches.
        if (!word.isEmpty() && word.back().isDigit() != c.isDigit())
            endWord();
        word.append(c.toLower());
    }
    endWord();
    return words;
}

// An entry whose first byte is ASCII counts as Latin and must match a whole word; "télécopie"
// counts as Latin because it starts with t.
bool isLatinWord(const char* word)
{
    return static_cast<unsigned char>(word[0]) < 0x80;
}

template <size_t N>
bool hasWord(const QStringList& words, const QString& joined, const char* const (&list)[N])
{
    for (const char* entry : list) {
        const QString word = QString::fromUtf8(entry);
        // Scripts written without blanks can only be found inside the joined words: "勤務先メール"
        // contains メール, while "mail" must equal a word, so "gmail" does not match it.
        if (isLatinWord(entry) ? words.contains(word) : joined.contains(word))
            return true;
    }
    return false;
}

// The field the title's words name, when they name an address or a fax number.
bool fieldOfWords(QStringView title, uint32_t& field)
{
    // Example: "Mail Display Name" gives mail, display, name; name is a description word, so the
    // title names no field even though mail is an e-mail word.
    const QStringList words = titleWords(title);
    const QString joined = words.join(QString());
    // Descriptions are checked first, so "E-mail Type" and "Fax Label" are refused before their
    // address words could match.
    if (hasWord(words, joined, kDescriptionWords))
        return false;
    // E-mail is tried before fax, so a title holding words of both feeds ABIF_FIELD_EMAIL.
    if (hasWord(words, joined, kEmailWords)) {
        field = ABIF_FIELD_EMAIL;
        return true;
    }
    if (hasWord(words, joined, kFaxWords)) {
        field = ABIF_FIELD_FAX_NUMBER;
        return true;
    }
    return false;
}

QString normalizedTitle(QStringView title)
{
    // Only letters and digits are kept, lower-cased: "E-mail Address" and "EMAIL_ADDRESS" both
    // give "emailaddress".
    QString normalized;
    for (const QChar c : title) {
        if (c.isLetterOrNumber())
            normalized.append(c.toLower());
    }
    return normalized;
}

// "phone2value" → "phone#value": titles that differ only in their numbers share a key.
QString numberlessTitle(const QString& normalized)
{
    // Each run of digits becomes one '#': "phone12value" also gives "phone#value".
    QString key;
    for (const QChar c : normalized) {
        if (!c.isDigit())
            key.append(c);
        else if (!key.endsWith(QLatin1Char('#')))
            key.append(QLatin1Char('#'));
    }
    return key;
}

// Each known title under its normalised and its numberless key; the first entry for a key wins.
const QHash<QString, uint32_t>& knownTitles()
{
    // Built on the first call only; the static's initialisation runs once, as the language
    // guarantees.
    static const QHash<QString, uint32_t> titles = [] {
        QHash<QString, uint32_t> byKey;
        for (const KnownTitle& known : kKnownTitles) {
            const QString normalized = normalizedTitle(QString::fromUtf8(known.title));
            // Under the numberless key too, so a file's "Phone 2 - Value" finds the table's "Phone
            // 1 - Value" through "phone#value".
            byKey.insert(normalized, known.field);
            byKey.insert(numberlessTitle(normalized), known.field);
        }
        return byKey;
    }();
    return titles;
}
} // namespace

bool findCsvTitleField(const QString& title, uint32_t& field)
{
    const QHash<QString, uint32_t>& titles = knownTitles();
    const QString normalized = normalizedTitle(title);
    // A title of only blanks and punctuation, or empty, is never known; field is left untouched,
    // as on every false return.
    if (normalized.isEmpty())
        return false;
    auto found = titles.constFind(normalized);
    if (found == titles.cend())
        found = titles.constFind(numberlessTitle(normalized));
    if (found == titles.cend()) {
        // "Business Phone 2", "E-mail 3 Address": the same column again.
        QString withoutDigits = normalized;
        // Third try for titles whose number the table's title does not have at all:
        // "businessphone2" becomes "businessphone", found as "Business Phone".
        withoutDigits.removeIf([](QChar c) { return c.isDigit(); });
        found = titles.constFind(withoutDigits);
    }
    if (found == titles.cend())
        return fieldOfWords(title, field);
    field = found.value();
    return true;
}

int emailPreference(QStringView title)
{
    const QStringList words = titleWords(title);
    // Unless a preference word is found, the title ranks as plain and as number 1, so "E-mail"
    // ranks with "E-mail 1".
    int rank = kPlainRank;
    int number = 1;
    bool numbered = false;
    for (const QString& word : words) {
        for (const PreferenceWord& preference : kPreferenceWords) {
            // Only the first preference word counts: in "Primary Work Email" rank 0 stays even
            // after work.
            if (rank == kPlainRank && word == QString::fromUtf8(preference.word))
                rank = preference.rank;
        }
        // Words are split between letters and digits, so a word starting with a digit is all
        // digits; only the first number counts. Example: "Work E-mail 2" gives work, e, mail, 2,
        // so rank 2 and number 2, 2002.
        if (!numbered && word.front().isDigit()) {
            // Capped below kRankStep so a large number cannot reach the next rank.
            number = qMin(word.toInt(), kRankStep - 1);
            numbered = true;
        }
    }
    return rank * kRankStep + number;
}

bool isFaxPhoneType(QStringView type)
{
    for (const char* word : kFaxTypeWords) {
        // Case-insensitive and anywhere in the text, unlike title matching, since a type such as
        // "Work Fax" is free text.
        if (type.contains(QString::fromUtf8(word), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

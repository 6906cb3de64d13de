#include "abxchg/CsvTitles.h"

#include "abxchg/abxchgif.h"

#include <QHash>

namespace
{
struct KnownTitle
{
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

const char* const kFaxTypeWords[] = {"fax", "télécopie", "ファックス", "传真", "傳真", "팩스"};

QString normalizedTitle(QStringView title)
{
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
    static const QHash<QString, uint32_t> titles = [] {
        QHash<QString, uint32_t> byKey;
        for (const KnownTitle& known : kKnownTitles) {
            const QString normalized = normalizedTitle(QString::fromUtf8(known.title));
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
    if (normalized.isEmpty())
        return false;
    auto found = titles.constFind(normalized);
    if (found == titles.cend())
        found = titles.constFind(numberlessTitle(normalized));
    if (found == titles.cend()) {
        // "Business Phone 2", "E-mail 3 Address": the same column again.
        QString withoutDigits = normalized;
        withoutDigits.removeIf([](QChar c) { return c.isDigit(); });
        found = titles.constFind(withoutDigits);
    }
    if (found == titles.cend())
        return false;
    field = found.value();
    return true;
}

bool isFaxPhoneType(QStringView type)
{
    for (const char* word : kFaxTypeWords) {
        if (type.contains(QString::fromUtf8(word), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

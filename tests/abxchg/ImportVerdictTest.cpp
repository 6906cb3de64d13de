// What the import stores for a row in each book, and why it skips one.
#include "abxchg/ImportVerdict.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{
// Passed in the options with every target, next to the book that is judged.
const QString kPrefix = u"00"_s;
const QString kMail = u"jo.doe@example.org"_s;
// A single character outside the Basic Multilingual Plane, held in QString as a surrogate pair of
// two code units, with no ASCII form.
const QString kEmoji = u"\U0001F600"_s;
// Forty characters, eight past the 32-character name limit.
const QString kName40 = u"Abcdefghij"_s.repeated(4);
// Thirty-one characters, so the next character is the 32nd: the cases use it to place a blank or a
// surrogate pair right at the cut.
const QString kRun31 = QString(31, u'a');

constexpr uint32_t kFax = ABIF_IMPORT_FAX;
constexpr uint32_t kEMail = ABIF_IMPORT_EMAIL;
constexpr uint32_t kPcFax = ABIF_IMPORT_PCFAX;
constexpr uint32_t kStored = ABIF_SKIP_NONE;
constexpr uint32_t kTransliterated = ABIF_CHANGED_NAME_TRANSLITERATED;
constexpr uint32_t kUnconvertible = ABIF_CHANGED_NAME_UNCONVERTIBLE;
constexpr uint32_t kCut = ABIF_CHANGED_NAME_CUT;
constexpr uint32_t kComposed = ABIF_CHANGED_NAME_COMPOSED;

// A row every book takes but for what the case sets.
ImportRow usableRow(const QString& name)
{
    // Carries a name, an e-mail address and a fax number, so each of the three books would store
    // the row; each case then overrides only the field it tests.
    ImportRow row;
    row.name = name;
    appendEmail(row.emails, kMail);
    row.faxNumbers = QStringList{u"123"_s};
    return row;
}

// Every row here is stored; the cases check only the name each book keeps and the change flags
// that explain how it differs from the file.
TEST(ImportVerdict, NamesFollowTheRulesOfTheBook)
{
    const struct
    {
        const char* what;
        uint32_t target;
        QString name;
        QString stored;
        uint32_t changes;
    } cases[] = {
        {"plain", kFax, u"Anna"_s, u"Anna"_s, 0},
        {"blanks and line breaks become one blank", kEMail, u" A\tB\r\n \u3000C\u0001"_s, u"A B C"_s, 0},
        // The printer's books take printable ASCII only.
        {"umlaut", kFax, u"M\u00fcller"_s, u"Muller"_s, kTransliterated},
        {"sharp s", kEMail, u"Stra\u00dfe"_s, u"Strasse"_s, kTransliterated},
        {"Polish letters", kFax, u"\u0141\u00f3d\u017a"_s, u"Lodz"_s, kTransliterated},
        {"combining accent", kFax, u"Mu\u0308ller"_s, u"Muller"_s, kTransliterated},
        {"Cyrillic", kFax, u"\u0414\u043c\u0438\u0442\u0440\u0438\u0439"_s, u"Dmitrij"_s, kTransliterated},
        {"Greek", kEMail, u"\u0391\u03bb\u03ad\u03be\u03b1\u03bd\u03b4\u03c1\u03bf\u03c2"_s, u"Alexandros"_s,
         kTransliterated},
        {"Chinese", kFax, u"\u738b\u5c0f\u660e"_s, u"wang xiao ming"_s, kTransliterated},
        {"Chinese between Latin", kEMail, u"Anna\u738b\u738b (M\u00fc)"_s, u"Anna wang wang (Mu)"_s,
         kTransliterated},
        {"Japanese", kFax, u"\u5c71\u7530 \u3084\u307e\u3060"_s, u"shan tian yamada"_s, kTransliterated},
        {"what has no ASCII form is left out", kFax, u"Anna "_s + kEmoji + u" B"_s, u"Anna B"_s,
         kUnconvertible},
        {"both at once", kFax, u"J\u00fcrgen \u2605"_s, u"Jurgen"_s, kTransliterated | kUnconvertible},
        // Every book's names are at most 32 characters.
        {"long name cut", kEMail, kName40, kName40.left(32), kCut},
        {"name of 32 kept", kFax, kName40.left(32), kName40.left(32), 0},
        {"cut before a blank", kFax, kRun31 + u" bcd"_s, kRun31, kCut},
        {"transliteration that grows is cut", kFax, u"\u00df"_s.repeated(20), u"ss"_s.repeated(16),
         kTransliterated | kCut},
        // The PC Fax book keeps the file's characters, and cuts between characters.
        {"PC Fax keeps accents", kPcFax, u"Ren\u00e9 \u00c5berg"_s, u"Ren\u00e9 \u00c5berg"_s, 0},
        {"PC Fax never splits a pair", kPcFax, kRun31 + kEmoji, kRun31, kCut},
    };
    // "cut before a blank": 31 letters, a blank and "bcd" make 35 characters; the first 32 end in
    // the blank, which is dropped, leaving 31 letters flagged as cut. "transliteration that
    // grows": twenty sharp s become forty letters, cut to 32, so both flags are set.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The PC Fax case with a pair: 31 letters plus two code units make 33; a cut at 32 would
        // split the pair, so the whole character goes and 31 letters remain.
        const ImportVerdict verdict = judgeImportRow(usableRow(c.name), {c.target, kPrefix});
        EXPECT_EQ(verdict.skipReason(), kStored);
        EXPECT_EQ(verdict.name(), c.stored);
        EXPECT_EQ(verdict.changes(), c.changes);
    }
}

// The cases show the order in which a name is composed: given and family name together first, even
// when a company and an address are present, then the company, then the local part of the address
// with its "mailto:" scheme removed.
TEST(ImportVerdict, RowWithoutANameTakesOneFromTheRestOfTheContact)
{
    const struct
    {
        const char* what;
        uint32_t target;
        QString name;
        QString givenName;
        QString familyName;
        QString company;
        QString email;
        // An empty stored name marks the cases that are skipped with ABIF_SKIP_NO_NAME.
        QString stored; // empty: skipped for want of a name
        uint32_t changes;
    } cases[] = {
        {"given and family",
         kFax,
         {},
         u"Eva Maria"_s,
         u"Berg"_s,
         u"ACME"_s,
         kMail,
         u"Eva Maria Berg"_s,
         kComposed},
        {"family alone", kFax, {}, {}, u"Berg"_s, u"ACME"_s, kMail, u"Berg"_s, kComposed},
        {"given alone, the name only blank", kPcFax, u" "_s, u"Eva"_s, {}, {}, {}, u"Eva"_s, kComposed},
        {"company", kFax, {}, {}, {}, u"ACME"_s, kMail, u"ACME"_s, kComposed},
        {"local part of the address", kEMail, {}, {}, {}, {}, u"mailto:"_s + kMail, u"jo.doe"_s, kComposed},
        {"composed and transliterated",
         kFax,
         {},
         u"J\u00fcrgen"_s,
         {},
         {},
         {},
         u"Jurgen"_s,
         kComposed | kTransliterated},
        {"a name with nothing left",
         kFax,
         kEmoji,
         u"Eva"_s,
         {},
         {},
         {},
         u"Eva"_s,
         kComposed | kUnconvertible},
        {"nothing names the contact", kFax, {}, {}, {}, {}, {}, {}, 0},
        {"nothing the device can write", kFax, kEmoji, {}, {}, {}, {}, {}, kUnconvertible},
    };
    // "a name with nothing left": the emoji drops out of the name, so the given name is used and
    // the verdict carries both composed and unconvertible. "nothing the device can write" is
    // skipped, yet still reports unconvertible.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ImportRow row = usableRow(c.name);
        row.givenName = c.givenName;
        row.familyName = c.familyName;
        row.company = c.company;
        // Clears the address usableRow added, so that only the case's address, if any, can supply
        // a name.
        row.emails.clear();
        appendEmail(row.emails, c.email);
        const ImportVerdict verdict = judgeImportRow(row, {c.target, kPrefix});
        EXPECT_EQ(verdict.skipReason(), c.stored.isEmpty() ? ABIF_SKIP_NO_NAME : kStored);
        // A skipped row has no stored name to compare; only its change flags are checked.
        if (!c.stored.isEmpty()) {
            EXPECT_EQ(verdict.name(), c.stored);
        }
        EXPECT_EQ(verdict.changes(), c.changes);
    }
}

// Judged for the e-mail book only: blanks around the address and a "mailto:" scheme in any letter
// case are removed, an address left empty counts as missing, and blanks inside, non-ASCII letters
// or a second '@' make it invalid.
TEST(ImportVerdict, MailAddressesTheDeviceRefusesAreSkipped)
{
    const struct
    {
        QString address;
        uint32_t skipReason;
        QString stored;
    } cases[] = {
        {{}, ABIF_SKIP_NO_EMAIL, {}},
        {u"  "_s, ABIF_SKIP_NO_EMAIL, {}},
        {u"mailto:"_s, ABIF_SKIP_NO_EMAIL, {}},
        {u" MailTo:"_s + kMail + u" "_s, kStored, kMail},
        {u"jo doe@example.org"_s, ABIF_SKIP_INVALID_EMAIL, u"jo doe@example.org"_s},
        {u"j\u00f6@example.org"_s, ABIF_SKIP_INVALID_EMAIL, u"j\u00f6@example.org"_s},
        {u"a@b@c"_s, ABIF_SKIP_INVALID_EMAIL, u"a@b@c"_s},
        {QString(62, u'a') + u"@b"_s, kStored, QString(62, u'a') + u"@b"_s},
        {QString(63, u'a') + u"@b"_s, ABIF_SKIP_INVALID_EMAIL, QString(63, u'a') + u"@b"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address.toStdString());
        ImportRow row = usableRow(u"Anna"_s);
        row.emails.clear();
        appendEmail(row.emails, c.address);
        const ImportVerdict verdict = judgeImportRow(row, {kEMail, kPrefix});
        EXPECT_EQ(verdict.skipReason(), c.skipReason);
        EXPECT_EQ(verdict.email(), c.stored);
        // Removing the scheme or the surrounding blanks never sets a change flag for the address.
        EXPECT_EQ(verdict.changes(), 0u);
    }
}

// Each case is judged in the Fax and the PC Fax book and must give the same result in both.
TEST(ImportVerdict, FaxBooksTakeTheFirstNumberTheDeviceDials)
{
    const struct
    {
        const char* what;
        QStringList faxNumbers;
        QStringList phoneNumbers;
        QString stored; // empty: skipped for want of a number
        uint32_t changes;
    } cases[] = {
        {"none", {}, {}, {}, 0},
        {"none dialable", {u"FAX"_s}, {u"ext. 1"_s}, {}, 0},
        {"as given", {u"030-1234"_s}, {u"5678"_s}, u"030-1234"_s, 0},
        {"blanks around it are not a change", {u" 030-1234 "_s}, {}, u"030-1234"_s, 0},
        {"international form", {u"+49 30 1234"_s}, {}, u"0049301234"_s, ABIF_CHANGED_NUMBER},
        {"an undialable fax number passed over", {u"FAX"_s}, {u"5678"_s}, u"5678"_s, ABIF_CHANGED_NUMBER},
        {"a phone number when there is no fax number", {}, {u"5678"_s}, u"5678"_s, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ImportRow row = usableRow(u"Anna"_s);
        row.faxNumbers = c.faxNumbers;
        row.phoneNumbers = c.phoneNumbers;
        for (const uint32_t target : {kFax, kPcFax}) {
            const ImportVerdict verdict = judgeImportRow(row, {target, kPrefix});
            // The target is streamed into each failure message, since the trace names only the
            // case.
            EXPECT_EQ(verdict.skipReason(), c.stored.isEmpty() ? ABIF_SKIP_NO_NUMBER : kStored) << target;
            EXPECT_EQ(verdict.number(), c.stored) << target;
            EXPECT_EQ(verdict.changes(), c.changes) << target;
        }
    }
}

// Company fits 64 characters and note 254; one more is cut and flagged. The note of 253 letters
// and an emoji is 255 code units, and the cut drops the whole pair, leaving 253. A mode from 0 to
// 255 is kept and an empty one stored as 0, while 256 or -1 skips the row.
TEST(ImportVerdict, PcFaxTextsAreCutToTheirFieldsAndTheModeChecked)
{
    const struct
    {
        QString company;
        QString note;
        QString commMode;
        uint32_t skipReason;
        uint32_t changes;
        QString storedCompany;
        QString storedNote;
        int storedMode;
    } cases[] = {
        {u"Caf\u00e9"_s, u"two\r\nlines"_s, {}, kStored, 0, u"Caf\u00e9"_s, u"two\r\nlines"_s, 0},
        {QString(64, u'c'), QString(254, u'n'), u"255"_s, kStored, 0, QString(64, u'c'), QString(254, u'n'),
         255},
        {QString(65, u'c'), {}, u"3"_s, kStored, ABIF_CHANGED_TEXT_CUT, QString(64, u'c'), {}, 3},
        {{}, QString(253, u'n') + kEmoji, {}, kStored, ABIF_CHANGED_TEXT_CUT, {}, QString(253, u'n'), 0},
        {{}, {}, u"256"_s, ABIF_SKIP_INVALID_MODE, 0, {}, {}, 0},
        {{}, {}, u"-1"_s, ABIF_SKIP_INVALID_MODE, 0, {}, {}, 0},
    };
    for (const auto& c : cases) {
        // Traced by the mode text, which is empty in several cases, so the case order in the
        // output also identifies them.
        SCOPED_TRACE(c.commMode.toStdString());
        ImportRow row = usableRow(u"Anna"_s);
        row.company = c.company;
        row.note = c.note;
        row.commMode = c.commMode;
        const ImportVerdict verdict = judgeImportRow(row, {kPcFax, kPrefix});
        EXPECT_EQ(verdict.skipReason(), c.skipReason);
        EXPECT_EQ(verdict.changes(), c.changes);
        // The stored texts and mode are compared only for rows that are stored.
        if (c.skipReason == kStored) {
            EXPECT_EQ(verdict.company(), c.storedCompany);
            EXPECT_EQ(verdict.note(), c.storedNote);
            EXPECT_EQ(verdict.commMode(), c.storedMode);
        }
    }
}

// A row marked damaged is skipped in every book even though all its fields would otherwise be
// stored.
TEST(ImportVerdict, DamagedRowsAreSkippedInEveryBook)
{
    ImportRow row = usableRow(u"Anna"_s);
    row.damaged = true;
    for (const uint32_t target : {kFax, kEMail, kPcFax})
        EXPECT_EQ(judgeImportRow(row, {target, kPrefix}).skipReason(), ABIF_SKIP_DAMAGED) << target;
}
} // namespace

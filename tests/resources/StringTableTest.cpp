/*
 * Checks the string table against the compiled translations. For each language, the parameterised
 * fixture loads that language's .qm file and installs it for the whole application, so loadString
 * is expected to return the translated text while it is installed. Texts from translatedStrings
 * must have a translation with the same placeholders, line breaks and ampersands as the English.
 * Entries from fixedStrings must come back unchanged. A separate test pins some numeric ids to
 * their text and checks that an id without an entry gives an empty string.
 */
#include "resources/StringIds.h"
#include "resources/StringTable.h"
#include "resources/StringTexts.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QTranslator>

#include <gtest/gtest.h>

namespace
{
// What a translation must keep of its English text: the printf placeholders in order, the line
// breaks and the mnemonic marks.
struct Shape
{
    QStringList placeholders;
    qsizetype lineBreaks;
    qsizetype ampersands;

    bool operator==(const Shape& other) const
    {
        return placeholders == other.placeholders && lineBreaks == other.lineBreaks
               && ampersands == other.ampersands;
    }
};

Shape shapeOf(const QString& text)
{
    // Static so the pattern is compiled once. It matches a percent sign, optional width digits and
    // one of d, s or u, so "%5d" and "%s" count while "%x" or "%ld" do not.
    static const QRegularExpression placeholder(QStringLiteral("%[0-9]*[dsu]"));
    // Line breaks and ampersands are only counted, so a translation may move a mnemonic.
    // Placeholders are kept as a list in order, so "%s of %d" and "%d of %s" give different
    // shapes.
    Shape shape{{}, text.count(QLatin1Char('\n')), text.count(QLatin1Char('&'))};
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text))
        shape.placeholders.append(match.captured());
    return shape;
}

class TranslationTest : public ::testing::TestWithParam<const char*>
{
protected:
    void SetUp() override
    {
        // For the parameter "kor" this names AddressEditorRes_kor.qm inside the translations
        // folder given at build time.
        const QString file =
            QDir(QStringLiteral(ABE_TRANSLATIONS_DIR))
                .filePath(QStringLiteral("AddressEditorRes_%1.qm").arg(QLatin1String(GetParam())));
        // An assertion in SetUp ends the test before the body runs, and the file path is printed
        // so a missing file can be found.
        ASSERT_TRUE(translator.load(file)) << file.toStdString();
        ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
    }

    // Undoes the installation made in SetUp, so each language is checked without the previous
    // one's translations.
    void TearDown() override { QCoreApplication::removeTranslator(&translator); }

    QTranslator translator;
};

TEST_P(TranslationTest, EveryTextIsTranslatedKeepingItsPlaceholders)
{
    const StringTableRange table = translatedStrings();
    // The range is half-open: last points one past the final entry.
    for (const StringEntry* entry = table.first; entry != table.last; ++entry) {
        const QString english = QString::fromUtf8(entry->english);
        // Looks the text up in the "StringTable" context with the English text as the key.
        // QTranslator returns an empty string when no translation exists.
        const QString translated = translator.translate("StringTable", entry->english);
        EXPECT_FALSE(translated.isEmpty()) << "untranslated: " << entry->english;
        // An untranslated text is expected to fall back to English, so a missing translation is
        // reported once, by the check above, and not again as a mismatch here.
        EXPECT_EQ(loadString(entry->id), translated.isEmpty() ? english : translated);
        EXPECT_TRUE(shapeOf(translated) == shapeOf(english))
            << entry->english << " -> " << translated.toStdString();
    }
}

TEST_P(TranslationTest, NamesOfSettingsAndFilesAreNeverTranslated)
{
    const StringTableRange table = fixedStrings();
    for (const StringEntry* entry = table.first; entry != table.last; ++entry)
        EXPECT_EQ(loadString(entry->id), QString::fromUtf8(entry->english));
    // These two fixed entries are also checked by value, so an entry dropped from fixedStrings
    // would still be caught.
    EXPECT_EQ(loadString(IDS_VALUE_DEST_TYPE), QStringLiteral("DestType"));
    EXPECT_EQ(loadString(IDS_REGISTRY_KEY), QStringLiteral("Pelmora\\Quillon518"));
}

// The language code becomes the test name suffix, for example
// Languages/TranslationTest.EveryTextIsTranslatedKeepingItsPlaceholders/kor.
INSTANTIATE_TEST_SUITE_P(Languages, TranslationTest, ::testing::Values("sch", "tch", "kor"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

TEST(StringTableTest, TextsKeepTheirIds)
{
    EXPECT_EQ(loadString(IDS_MEMBER_COUNT), QStringLiteral("(%d)"));
    // Raw numbers pin texts to their numeric ids, so renumbering an id makes these checks fail.
    EXPECT_EQ(loadString(static_cast<StringId>(57344)), QStringLiteral("Address Book Editor"));
    EXPECT_EQ(loadString(static_cast<StringId>(61215)), QStringLiteral("ID"));
    EXPECT_EQ(loadString(static_cast<StringId>(142)), QStringLiteral("DestType"));
    // The three blanks must come back as they are, with no trimming.
    EXPECT_EQ(loadEnglishString(IDS_TYPE_CELL_INDENT), QStringLiteral("   "));
    // An id with no entry gives an empty string from both lookups rather than an error.
    EXPECT_EQ(loadString(static_cast<StringId>(12345)), QString());
    EXPECT_EQ(loadEnglishString(static_cast<StringId>(12345)), QString());
}
} // namespace

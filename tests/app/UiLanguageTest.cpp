/*
 * Tests how the interface language is read from machine-wide settings. GetUiLanguage maps a stored
 * code, regardless of case, to a language id and a lowercase code; anything unknown, empty or
 * missing falls back to English. The file also checks the length limit of languageResourcePath,
 * and that LanguageResource keeps the chosen code and id when no translation file loads.
 */
#include "app/UiLanguage.h"
#include "app/SettingsLocation.h"
#include "support/SettingsSandbox.h"

#include <gtest/gtest.h>

#include <ostream>

namespace
{
struct LanguageCase
{
    // Also serves as the generated test name, so it must be a valid identifier.
    const char* name;
    // Null: no value stored.
    const char* stored;
    int languageId;
    const char* code;
};

// A case by its name in test output.
void PrintTo(const LanguageCase& testCase, std::ostream* out)
{
    *out << testCase.name;
}

class UiLanguageTest : public ::testing::TestWithParam<LanguageCase>
{
protected:
    SettingsSandbox sandbox;
};

TEST_P(UiLanguageTest, ReadsTheMachineWideChoice)
{
    const LanguageCase& c = GetParam();
    if (c.stored)
        openMachineSettings()->setValue(QStringLiteral("ABELANG_QL518"), QString::fromUtf8(c.stored));
    QString code;
    // Calling with and without the out-parameter checks that the id does not depend on asking for
    // the code.
    EXPECT_EQ(GetUiLanguage(&code), c.languageId);
    EXPECT_EQ(code, QString::fromUtf8(c.code));
    EXPECT_EQ(GetUiLanguage(), c.languageId);
}

// Only exact three-letter codes match: kora is refused rather than cut down to kor.
const LanguageCase kCases[] = {
    {"Missing", nullptr, 1033, "eng"},
    {"English", "eng", 1033, "eng"},
    {"SimplifiedChinese", "sch", 2052, "sch"},
    {"TraditionalChinese", "tch", 1028, "tch"},
    {"Korean", "kor", 1042, "kor"},
    {"KoreanInCapitals", "KOR", 1042, "kor"},
    {"MixedCase", "Sch", 2052, "sch"},
    {"OutsideTheTable", "deu", 1033, "eng"},
    {"FourLetters", "kora", 1033, "eng"},
    {"Empty", "", 1033, "eng"},
};

INSTANTIATE_TEST_SUITE_P(Cases, UiLanguageTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LanguageResourcePathTest, PathsOf259CharactersOrMoreAreNotLoaded)
{
    // "/AddressEditorRes_kor.qm" takes 24 characters.
    const QString shortEnough = QLatin1Char('/') + QString(233, QLatin1Char('d'));
    const QString path = languageResourcePath(shortEnough, QStringLiteral("kor"));
    EXPECT_EQ(path.size(), 258);
    EXPECT_TRUE(path.endsWith(QStringLiteral("/AddressEditorRes_kor.qm")));
    EXPECT_EQ(languageResourcePath(shortEnough + QLatin1Char('d'), QStringLiteral("kor")), QString());
}

TEST(LanguageResourceTest, MissingTranslationKeepsEnglish)
{
    SettingsSandbox sandbox;
    openMachineSettings()->setValue(QStringLiteral("ABELANG_QL518"), QStringLiteral("kor"));
    LanguageResource resource;
    // The sandbox's user folder holds no translation file, so the load fails, but the requested
    // language is still recorded.
    EXPECT_FALSE(resource.load(sandbox.userFolder()));
    EXPECT_FALSE(resource.isLoaded());
    EXPECT_EQ(resource.code(), QStringLiteral("kor"));
    EXPECT_EQ(resource.languageId(), 1042);
}
} // namespace

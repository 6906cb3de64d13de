/*
 * Picks the user-interface language from the machine-wide settings and installs its translations.
 * chosenLanguage reads the stored code and matches it case-insensitively against a fixed table,
 * falling back to the table's first entry. GetUiLanguage reports that entry.
 * LanguageResource::load turns the entry into a translation file path beside the program and
 * installs the program's translator, then Qt's own translator only when the program's one is in
 * place. unload removes both before each reload and on destruction.
 */
#include "app/UiLanguage.h"

#include "app/SettingsLocation.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLoggingCategory>

// Where the texts came from, for whoever wonders why the program speaks English.
Q_LOGGING_CATEGORY(lcLanguage, "abe.language", QtWarningMsg)

namespace
{
struct LanguageEntry
{
    const char* code;
    int languageId;
    // Qt's own translation of the language.
    const char* qtLocale;
};

// Searched in this order; the first is the default.
constexpr LanguageEntry kLanguages[] = {
    {"eng", kLanguageEnglish, nullptr},
    {"sch", kLanguageSimplifiedChinese, "zh_CN"},
    {"tch", kLanguageTraditionalChinese, "zh_TW"},
    {"kor", kLanguageKorean, "ko"},
};

// The value was read into room for three characters and a terminator.
constexpr qsizetype kMaxCodeLength = 3;
// Paths of this length or more were never loaded.
constexpr qsizetype kMaxResourcePathLength = 259;

// Without an application object no settings are opened and English is returned. A stored value
// that is not a string, is longer than three characters or matches no code also gives English. For
// example, "KOR" lowers to "kor" and matches Korean, while "kore" is rejected by its length.
const LanguageEntry& chosenLanguage()
{
    if (!QCoreApplication::instance())
        return kLanguages[0];
    const QVariant value = openMachineSettings()->value(loadString(IDS_VALUE_LANGUAGE));
    if (value.typeId() != QMetaType::QString)
        return kLanguages[0];
    const QString code = value.toString();
    if (code.size() > kMaxCodeLength)
        return kLanguages[0];
    const QString folded = code.toLower();
    for (const LanguageEntry& entry : kLanguages) {
        if (folded == QLatin1String(entry.code))
            return entry;
    }
    return kLanguages[0];
}
} // namespace

int GetUiLanguage(QString* code)
{
    const LanguageEntry& entry = chosenLanguage();
    if (code)
        *code = QLatin1String(entry.code);
    return entry.languageId;
}

QStringList uiLanguageCodes()
{
    QStringList codes;
    for (const LanguageEntry& entry : kLanguages)
        codes << QLatin1String(entry.code);
    return codes;
}

QString languageResourcePath(const QString& programFolder, const QString& code)
{
    const QString path = QDir(programFolder).filePath(QStringLiteral("AddressEditorRes_%1.qm").arg(code));
    // The path is rejected as a whole, never shortened: a 260-character path gives an empty
    // string, which load treats as no file.
    return path.size() < kMaxResourcePathLength ? QDir::toNativeSeparators(path) : QString();
}

LanguageResource::~LanguageResource()
{
    unload();
}

bool LanguageResource::load(const QString& programFolder)
{
    unload();
    const LanguageEntry& entry = chosenLanguage();
    m_code = QLatin1String(entry.code);
    m_languageId = entry.languageId;

    const QString path = languageResourcePath(programFolder, m_code);
    auto program = std::make_unique<QTranslator>();
    // A translator is kept only when both loading and installing succeed; otherwise the unique_ptr
    // frees it when load returns.
    if (!path.isEmpty() && program->load(path) && QCoreApplication::installTranslator(program.get()))
        m_program = std::move(program);
    // The warning is given only for languages with a Qt locale, which excludes English, so a
    // missing English file is not reported.
    if (m_program)
        qCInfo(lcLanguage) << "texts of" << m_code << "from" << path;
    else if (entry.qtLocale)
        qCWarning(lcLanguage) << "no texts of" << m_code << "at" << path << "- English stays";

    // Qt's texts are added only on top of the program's own translation, so translated standard
    // buttons never appear beside English program texts.
    if (m_program && entry.qtLocale) {
        auto qt = std::make_unique<QTranslator>();
        const QString name = QStringLiteral("qtbase_") + QLatin1String(entry.qtLocale);
        if (qt->load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath))
            && QCoreApplication::installTranslator(qt.get()))
            m_qt = std::move(qt);
    }
    return m_program != nullptr;
}

void LanguageResource::unload()
{
    // Each translator is removed from the application before it is destroyed, so the application
    // never holds a pointer to a deleted translator.
    for (auto* translator : {&m_program, &m_qt}) {
        if (*translator) {
            QCoreApplication::removeTranslator(translator->get());
            translator->reset();
        }
    }
}

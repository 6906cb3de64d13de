#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

#include <memory>

// Language ids of the user-interface languages, as the interface library knows them.
enum UiLanguageId : int {
    kLanguageEnglish = 1033,
    kLanguageSimplifiedChinese = 2052,
    kLanguageTraditionalChinese = 1028,
    kLanguageKorean = 1042,
};

// The user-interface language an installer chose machine-wide (value "ABELANG_QL518"): its
// language id, and in code its three-letter code. Anything missing, too long or unknown gives
// English.
int GetUiLanguage(QString* code = nullptr);

// The three-letter codes of every user-interface language, English first.
QStringList uiLanguageCodes();

// The translation file of a language beside the program, or an empty string when its path would
// be too long to load.
QString languageResourcePath(const QString& programFolder, const QString& code);

// The translations of the chosen language, installed into the application for the program's life:
// the program's own texts and Qt's texts (standard buttons of message boxes and dialogs). Without
// a translation file the built-in English texts stay.
class LanguageResource
{
public:
    LanguageResource() = default;
    ~LanguageResource();
    LanguageResource(const LanguageResource&) = delete;
    LanguageResource& operator=(const LanguageResource&) = delete;

    // Reads the language choice and installs its translation from programFolder, replacing what
    // an earlier call installed. True when the program's translation was loaded.
    bool load(const QString& programFolder);
    bool isLoaded() const { return m_program != nullptr; }
    QString code() const { return m_code; }
    int languageId() const { return m_languageId; }

private:
    void unload();

    std::unique_ptr<QTranslator> m_program;
    std::unique_ptr<QTranslator> m_qt;
    QString m_code = QStringLiteral("eng");
    int m_languageId = kLanguageEnglish;
};

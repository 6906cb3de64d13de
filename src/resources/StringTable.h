#pragma once

#include "resources/StringId.h"

#include <QString>
#include <QStringList>

// The text of a string resource in the user-interface language: the built-in English text,
// translated through whichever translator the application has loaded. An unknown id gives an
// empty string.
QString loadString(StringId id);

// The English text of a string resource, untranslated.
QString loadEnglishString(StringId id);

// Fills the printf-style placeholders of a resource text (%s, %d, %u, %03d ...) in order with
// values that are already text; "%%" stands for a percent sign. Translations keep the
// placeholders of the English text, so the resource formats stay as they are.
QString formatResource(const QString& format, const QStringList& values);

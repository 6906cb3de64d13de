/*
 * Decides whether a row's cell texts match the search words in one of five modes. One
 * WordComparison, made for the chosen case rule, compares a word against a stretch of text. The
 * modes combine that test over the words and the texts; every mode but All goes through
 * anyTextHoldsAnyWord.
 */
#include "views/MatchWords.h"

#include <algorithm>

namespace
{
// Only a to z fold: every other letter keeps its case, so "é" and "É" are different words.
char16_t foldAsciiCase(char16_t c)
{
    return (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - u'a' + u'A') : c;
}

class WordComparison
{
public:
    explicit WordComparison(bool caseSensitive) : m_caseSensitive(caseSensitive) {}

    bool occursIn(const QString& text, const QString& word) const
    {
        // An empty text fails here before the loop, even for an empty word.
        if (text.isEmpty())
            return false;
        // The bound keeps every tried position inside text: for text "abc" and word "bc" it tries
        // from 0 and 1, and matches at 1. An empty word matches at 0 in any non-empty text.
        for (qsizetype from = 0; from + word.size() <= text.size(); ++from) {
            if (equalAt(text, from, word))
                return true;
        }
        return false;
    }

    bool startsWith(const QString& text, const QString& word) const
    {
        return !text.isEmpty() && word.size() <= text.size() && equalAt(text, 0, word);
    }

    bool endsWith(const QString& text, const QString& word) const
    {
        // The word is compared against the text's last word.size() characters, so "bc" in "abc" is
        // compared from position 1.
        return !text.isEmpty() && word.size() <= text.size()
               && equalAt(text, text.size() - word.size(), word);
    }

private:
    // Whether word equals the part of text that begins at from; the caller keeps it inside text.
    bool equalAt(const QString& text, qsizetype from, const QString& word) const
    {
        const QChar* textChars = text.constData() + from;
        if (m_caseSensitive)
            return std::equal(word.begin(), word.end(), textChars);
        return std::equal(word.begin(), word.end(), textChars, [](QChar w, QChar t) {
            // Both sides fold, so "smith" equals "SMITH" whichever side holds the lower-case
            // letters.
            return foldAsciiCase(w.unicode()) == foldAsciiCase(t.unicode());
        });
    }

    bool m_caseSensitive;
};

template <class Test> bool anyTextHoldsAnyWord(const QStringList& texts, const QStringList& words, Test holds)
{
    // Words form the outer loop and texts the inner one: it stops at the first pair that holds and
    // is false when either list is empty.
    return std::any_of(words.begin(), words.end(), [&](const QString& word) {
        return std::any_of(texts.begin(), texts.end(),
                           [&](const QString& text) { return holds(text, word); });
    });
}
} // namespace

bool MatchWords(const QStringList& texts, const QStringList& words, int mode, bool caseSensitive)
{
    const WordComparison comparison(caseSensitive);
    const auto occurs = [&](const QString& text, const QString& word) {
        return comparison.occursIn(text, word);
    };
    switch (mode) {
    case kMatchAny:
        return anyTextHoldsAnyWord(texts, words, occurs);
    case kMatchAll:
        // Each word must occur in at least one text, not necessarily the same one; an empty word
        // list gives true.
        return std::all_of(words.begin(), words.end(), [&](const QString& word) {
            return std::any_of(texts.begin(), texts.end(),
                               [&](const QString& text) { return occurs(text, word); });
        });
    case kMatchNone:
        return !anyTextHoldsAnyWord(texts, words, occurs);
    case kMatchStartWith:
        return anyTextHoldsAnyWord(texts, words, [&](const QString& text, const QString& word) {
            return comparison.startsWith(text, word);
        });
    case kMatchEndWith:
        return anyTextHoldsAnyWord(texts, words, [&](const QString& text, const QString& word) {
            return comparison.endsWith(text, word);
        });
    default:
        return false;
    }
}

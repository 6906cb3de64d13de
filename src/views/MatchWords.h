#pragma once

#include <QStringList>

// How MatchWords compares: the options of the Search dialog, in its order.
enum MatchMode : int {
    kMatchAny = 0,       // some word occurs in some text
    kMatchAll = 1,       // every word occurs in some text
    kMatchNone = 2,      // no word occurs in any text
    kMatchStartWith = 3, // some text starts with some word
    kMatchEndWith = 4,   // some text ends with some word
};

// Whether the cell texts of a row match the words in mode; any other mode matches nothing.
// Without caseSensitive only the ASCII letters fold. An empty text holds no word. With no words,
// Any, Start and End are false and All and None true; with no texts, only None is true.
bool MatchWords(const QStringList& texts, const QStringList& words, int mode, bool caseSensitive);

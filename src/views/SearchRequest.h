#pragma once

#include <QString>

// One step of the Search dialog, carried out by the entry list.
struct SearchRequest
{
    QString text;
    int mode = 0; // a MatchMode
    bool down = true;
    bool caseSensitive = false;
    // Searching again from the first row (down) or the last (up) after the end was reached.
    bool restart = false;
};

#pragma once

#include "resources/StringId.h"

class QLabel;
class QWidget;

// Links a visible label to the control it describes: its mnemonic moves the focus there, and a
// screen reader names the control after it. Qt takes a buddy label's text as the name of most
// controls but not of lists and tables, which get the label's text (without the mnemonic mark and
// the closing colon) as their accessible name unless they have one.
void linkLabel(QLabel* label, QWidget* field);

// A new label with the text and object name, linked to field.
QLabel* newLinkedLabel(StringId text, const char* objectName, QWidget* field);

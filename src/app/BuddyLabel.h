#pragma once

#include "resources/StringId.h"

class QLabel;
class QWidget;

// The label of a field or list: its text names the buddy for screen readers, and its mnemonic
// gives the buddy the focus. objectName, when given, lets tests find the label.
QLabel* newBuddyLabel(StringId text, QWidget* buddy, const char* objectName = nullptr);

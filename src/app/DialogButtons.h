#pragma once

#include "resources/StringId.h"

class QBoxLayout;
class QDialog;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

// The OK, Cancel and Help buttons at the foot of a dialog.
struct DialogButtons
{
    QPushButton* ok;
    QPushButton* cancel;
    QPushButton* help;
};

// A push button with the text of a string resource, found by tests under objectName.
QPushButton* newButton(StringId text, const char* objectName);

// A framed group with the title of a string resource, added to layout; its buttons go into the
// layout returned.
QVBoxLayout* addGroup(QBoxLayout* layout, StringId title, const char* objectName);
// A radio button with the text of a string resource, added to layout.
QRadioButton* addRadio(QBoxLayout* layout, StringId text, const char* objectName);

// Adds OK, Cancel and Help to layout, left to right and in that tab order on every desktop: OK
// is the default button and calls the dialog's accept(), Cancel its reject(), Help and F1 open the
// help page of helpContext.
DialogButtons addDialogButtons(QDialog* dialog, QBoxLayout* layout, int helpContext);

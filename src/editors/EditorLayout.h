#pragma once

#include "resources/StringId.h"

class QBoxLayout;
class QFormLayout;
class QLineEdit;
class QWidget;

// The labelled fields of an editor, one row each, top to bottom in tab order: each label's
// mnemonic gives its field the focus.
class EditorLayout
{
public:
    // The rows go into a form added to layout.
    explicit EditorLayout(QBoxLayout* layout);

    // A one-line field refusing more than maxLength characters.
    QLineEdit* addLineEdit(StringId label, const char* objectName, int maxLength);
    void addField(StringId label, const char* objectName, QWidget* field);

private:
    QFormLayout* m_form;
};

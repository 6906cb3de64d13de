/*
 * Adds labelled rows to a form layout nested in the given box layout. Each label is linked to its
 * field through newLinkedLabel, and each field takes the given object name.
 */
#include "editors/EditorLayout.h"

#include "app/LinkedLabel.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

EditorLayout::EditorLayout(QBoxLayout* layout) : m_form(new QFormLayout)
{
    // Labels above their fields keep the long labels from squeezing the lists.
    m_form->setRowWrapPolicy(QFormLayout::WrapAllRows);
    layout->addLayout(m_form);
}

// The edit is returned so the caller can connect to it and read it.
QLineEdit* EditorLayout::addLineEdit(StringId label, const char* objectName, int maxLength)
{
    auto* edit = new QLineEdit;
    edit->setMaxLength(maxLength);
    addField(label, objectName, edit);
    return edit;
}

void EditorLayout::addField(StringId label, const char* objectName, QWidget* field)
{
    field->setObjectName(QLatin1String(objectName));
    m_form->addRow(newLinkedLabel(label, nullptr, field), field);
}

#include "editors/EditorLayout.h"

#include "app/LinkedLabel.h"
#include "resources/StringTable.h"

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
    auto* caption = new QLabel(loadString(label));
    linkLabel(caption, field);
    m_form->addRow(caption, field);
}

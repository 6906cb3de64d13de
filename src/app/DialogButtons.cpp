/*
 * Helpers that build widgets with string-table texts and object names, and place them in box
 * layouts. addDialogButtons adds a right-aligned OK, Cancel and Help row, wired to the dialog's
 * accept, its reject and the help for its context.
 */
#include "app/DialogButtons.h"

#include "app/HelpWindow.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"

#include <QBoxLayout>
#include <QDialog>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

QPushButton* newButton(StringId text, const char* objectName)
{
    // The button has no parent; it is owned only once the caller adds it to a layout of a widget.
    auto* button = new QPushButton(loadString(text));
    button->setObjectName(QLatin1String(objectName));
    return button;
}

QVBoxLayout* addGroup(QBoxLayout* layout, StringId title, const char* objectName)
{
    auto* group = new QGroupBox(loadString(title));
    group->setObjectName(QLatin1String(objectName));
    layout->addWidget(group);
    // The returned layout belongs to the group box, and the caller fills it with the group's
    // contents.
    return new QVBoxLayout(group);
}

QRadioButton* addRadio(QBoxLayout* layout, StringId text, const char* objectName)
{
    auto* radio = new QRadioButton(loadString(text));
    radio->setObjectName(QLatin1String(objectName));
    layout->addWidget(radio);
    return radio;
}

DialogButtons addDialogButtons(QDialog* dialog, QBoxLayout* layout, int helpContext)
{
    const DialogButtons buttons{newButton(IDS_OK, "okButton"), newButton(IDS_CANCEL, "cancelButton"),
                                newButton(IDS_HELP_BUTTON, "helpButton")};
    auto* row = new QHBoxLayout;
    // The stretch ahead of the buttons pushes all three to the right edge.
    row->addStretch();
    for (QPushButton* button : {buttons.ok, buttons.cancel, buttons.help}) {
        row->addWidget(button);
    }
    layout->addLayout(row);
    // As the default button, OK is what Enter presses, so Enter accepts the dialog.
    buttons.ok->setDefault(true);
    QObject::connect(buttons.ok, &QPushButton::clicked, dialog, &QDialog::accept);
    QObject::connect(buttons.cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    QObject::connect(buttons.help, &QPushButton::clicked, dialog,
                     [helpContext] { HelpWindow::showHelp(helpContext); });
    HelpWindow::bindHelpKey(dialog, helpContext);
    return buttons;
}

#include "app/DialogButtons.h"

#include "app/HelpWindow.h"
#include "resources/StringTable.h"

#include <QBoxLayout>
#include <QDialog>
#include <QPushButton>

QPushButton* NewButton(StringId text, const char* objectName)
{
    auto* button = new QPushButton(LoadString(text));
    button->setObjectName(QLatin1String(objectName));
    return button;
}

DialogButtons AddDialogButtons(QDialog* dialog, QBoxLayout* layout, int helpContext)
{
    const DialogButtons buttons{NewButton(IDS_OK, "okButton"), NewButton(IDS_CANCEL, "cancelButton"),
                                NewButton(IDS_HELP_BUTTON, "helpButton")};
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (QPushButton* button : {buttons.ok, buttons.cancel, buttons.help}) {
        row->addWidget(button);
    }
    layout->addLayout(row);
    buttons.ok->setDefault(true);
    QObject::connect(buttons.ok, &QPushButton::clicked, dialog, &QDialog::accept);
    QObject::connect(buttons.cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    QObject::connect(buttons.help, &QPushButton::clicked, dialog,
                     [helpContext] { HelpWindow::ShowHelp(helpContext); });
    return buttons;
}

/*
 * Builds the file-name row and the book radio group shared by the import and export dialogs.
 * BookRadios keeps the three buttons it creates so that chosen() can read them later; add() must
 * therefore run before chosen().
 */
#include "editors/ExchangeDialogParts.h"

#include "app/DialogButtons.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

FileNameRow addFileNameRow(QBoxLayout* layout, const QString& path)
{
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(loadString(IDS_FILE_NAME_LABEL));
    auto* edit = new QLineEdit(path);
    edit->setObjectName(QStringLiteral("fileNameEdit"));
    // The buddy lets a mnemonic in the label move the focus to the edit.
    label->setBuddy(edit);
    auto* browse = newButton(IDS_BROWSE, "browseButton");
    // Enter in the file name starts the dialog's work rather than another file dialog.
    browse->setAutoDefault(false);
    row->addWidget(label);
    row->addWidget(edit, 1);
    row->addWidget(browse);
    layout->addLayout(row);
    return {edit, browse};
}

// Fax is checked when the printer is available. Otherwise PC-Fax is checked, and the fax and
// e-mail radios are disabled so they cannot be picked.
void BookRadios::add(QBoxLayout* layout, StringId title, const char* objectName, bool printerAvailable)
{
    QVBoxLayout* group = addGroup(layout, title, objectName);
    m_fax = addRadio(group, IDS_EXPORT_FAX, "faxRadio");
    m_email = addRadio(group, IDS_EXPORT_EMAIL, "emailRadio");
    m_pcFax = addRadio(group, IDS_EXPORT_PCFAX, "pcFaxRadio");
    (printerAvailable ? m_fax : m_pcFax)->setChecked(true);
    m_fax->setEnabled(printerAvailable);
    m_email->setEnabled(printerAvailable);
}

// PC-Fax is the fallback when neither e-mail nor fax is checked, as in the default state with no
// printer.
ExchangeBook BookRadios::chosen() const
{
    if (m_email->isChecked())
        return ExchangeBook::EMail;
    return m_fax->isChecked() ? ExchangeBook::Fax : ExchangeBook::PcFax;
}

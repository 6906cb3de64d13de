/*
 * Asks for the file to import and the address book that receives it. The file row and the book
 * radio group come from shared helpers. OK is relabelled Start Importing and is enabled only while
 * the file name is non-empty. Browse goes through m_chooseOpenFile, which opens the desktop dialog
 * unless setOpenFileChooser replaced it.
 */
#include "editors/DlgImportTo.h"

#include "app/DialogButtons.h"
#include "app/FileDialogs.h"
#include "app/HelpWindow.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// The default chooser captures this, so the open dialog is parented to this dialog.
CDlgImportTo::CDlgImportTo(bool printerAvailable, const QString& path, QWidget* parent)
    : QDialog(parent), m_chooseOpenFile([this](const FileDialogRequest& request, QString& chosen) {
          return execOpenFileDialog(this, request, chosen);
      })
{
    setObjectName(QStringLiteral("importToDialog"));
    setWindowTitle(loadString(IDS_IMPORT_TITLE));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(loadString(IDS_IMPORT_TEXT)));

    const FileNameRow file = addFileNameRow(layout, path);
    m_fileName = file.edit;
    m_destination.add(layout, IDS_IMPORT_DESTINATION, "importDestinationGroup", printerAvailable);

    m_startImporting = addDialogButtons(this, layout, kHelpImportTo).ok;
    m_startImporting->setText(loadString(IDS_START_IMPORTING));
    m_startImporting->setObjectName(QStringLiteral("startImportingButton"));
    // An empty proposed path leaves Start Importing disabled until a name is typed or chosen. Text
    // made only of spaces counts as non-empty.
    m_startImporting->setEnabled(!path.isEmpty());

    connect(m_fileName, &QLineEdit::textChanged, this,
            [this](const QString& name) { m_startImporting->setEnabled(!name.isEmpty()); });
    connect(file.browse, &QPushButton::clicked, this, &CDlgImportTo::browse);
}

void CDlgImportTo::browse()
{
    FileDialogRequest request;
    request.filter = loadString(IDS_IMPORT_FILTER);
    request.mustExist = true;
    // The current text is the dialog's starting point, and it is overwritten only when the chooser
    // returns true.
    QString path = m_fileName->text();
    if (m_chooseOpenFile(request, path))
        m_fileName->setText(path);
}

QString CDlgImportTo::fileName() const
{
    return m_fileName->text();
}

ExchangeBook CDlgImportTo::book() const
{
    return m_destination.chosen();
}

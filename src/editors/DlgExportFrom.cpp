/*
 * Builds the export dialog: a heading, a choice of source book, a file-name row with Browse, and
 * buttons whose OK is relabelled Start Exporting. Start Exporting is enabled only while the
 * file-name field is non-empty. Browse fills that field through the save-file chooser, which by
 * default runs the desktop save dialog over this dialog. accept copies the file name and the
 * chosen book into the caller's choice.
 */
#include "editors/DlgExportFrom.h"

#include "app/DialogButtons.h"
#include "app/FileDialogs.h"
#include "app/HelpWindow.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CDlgExportFrom::CDlgExportFrom(bool printerAvailable, ExportChoice& choice, QWidget* parent)
    : QDialog(parent), m_choice(choice),
      m_chooseSaveFile([this](const FileDialogRequest& request, QString& path) {
          return execSaveFileDialog(this, request, path);
      })
{
    setObjectName(QStringLiteral("exportFromDialog"));
    setWindowTitle(loadString(IDS_EXPORT_TITLE));
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(loadString(IDS_EXPORT_TITLE));
    QFont bold = heading->font();
    bold.setWeight(QFont::Bold);
    heading->setFont(bold);
    layout->addWidget(heading);
    layout->addWidget(new QLabel(loadString(IDS_EXPORT_TEXT)));

    m_source.add(layout, IDS_EXPORT_SOURCE, "exportSourceGroup", printerAvailable);
    const FileNameRow file = addFileNameRow(layout, QString());
    m_fileName = file.edit;

    m_startExporting = addDialogButtons(this, layout, kHelpExportFrom).ok;
    m_startExporting->setText(loadString(IDS_START_EXPORTING));
    m_startExporting->setObjectName(QStringLiteral("startExportingButton"));
    // Disabled at first because the name field starts empty. The textChanged handler below enables
    // it again, and text set by browse triggers that handler too.
    m_startExporting->setEnabled(false);

    connect(m_fileName, &QLineEdit::textChanged, this,
            [this](const QString& name) { m_startExporting->setEnabled(!name.isEmpty()); });
    connect(file.browse, &QPushButton::clicked, this, &CDlgExportFrom::browse);
}

void CDlgExportFrom::browse()
{
    FileDialogRequest request;
    request.filter = loadString(IDS_CSV_FILTER);
    request.defaultExtension = loadString(IDS_CSV_EXTENSION);
    request.confirmOverwrite = true;
    // The current name is the starting path. When the chooser returns false, the field is left as
    // it was.
    QString path = m_fileName->text();
    if (m_chooseSaveFile(request, path))
        m_fileName->setText(path);
}

void CDlgExportFrom::accept()
{
    // The name gets no check here beyond the button's non-empty rule.
    m_choice.fileName = m_fileName->text();
    m_choice.source = m_source.chosen();
    QDialog::accept();
}

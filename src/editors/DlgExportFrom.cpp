#include "editors/DlgExportFrom.h"

#include "app/DialogButtons.h"
#include "app/FileDialogs.h"
#include "app/HelpWindow.h"
#include "resources/StringTable.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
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

    QVBoxLayout* source = addGroup(layout, IDS_EXPORT_SOURCE, "exportSourceGroup");
    m_fax = addRadio(source, IDS_EXPORT_FAX, "faxRadio");
    m_email = addRadio(source, IDS_EXPORT_EMAIL, "emailRadio");
    m_pcFax = addRadio(source, IDS_EXPORT_PCFAX, "pcFaxRadio");

    auto* fileRow = new QHBoxLayout;
    auto* fileLabel = new QLabel(loadString(IDS_FILE_NAME_LABEL));
    m_fileName = new QLineEdit;
    m_fileName->setObjectName(QStringLiteral("fileNameEdit"));
    fileLabel->setBuddy(m_fileName);
    auto* browseButton = newButton(IDS_BROWSE, "browseButton");
    browseButton->setAutoDefault(false);
    fileRow->addWidget(fileLabel);
    fileRow->addWidget(m_fileName, 1);
    fileRow->addWidget(browseButton);
    layout->addLayout(fileRow);

    m_startExporting = addDialogButtons(this, layout, kHelpExportFrom).ok;
    m_startExporting->setText(loadString(IDS_START_EXPORTING));
    m_startExporting->setObjectName(QStringLiteral("startExportingButton"));
    m_startExporting->setEnabled(false);

    (printerAvailable ? m_fax : m_pcFax)->setChecked(true);
    m_fax->setEnabled(printerAvailable);
    m_email->setEnabled(printerAvailable);

    connect(m_fileName, &QLineEdit::textChanged, this,
            [this](const QString& name) { m_startExporting->setEnabled(!name.isEmpty()); });
    connect(browseButton, &QPushButton::clicked, this, &CDlgExportFrom::browse);
}

void CDlgExportFrom::browse()
{
    FileDialogRequest request;
    request.filter = loadString(IDS_CSV_FILTER);
    request.defaultExtension = loadString(IDS_CSV_EXTENSION);
    request.confirmOverwrite = true;
    QString path = m_fileName->text();
    if (m_chooseSaveFile(request, path))
        m_fileName->setText(path);
}

ExchangeBook CDlgExportFrom::chosenSource() const
{
    if (m_email->isChecked())
        return ExchangeBook::EMail;
    return m_fax->isChecked() ? ExchangeBook::Fax : ExchangeBook::PcFax;
}

void CDlgExportFrom::accept()
{
    m_choice.fileName = m_fileName->text();
    m_choice.source = chosenSource();
    QDialog::accept();
}

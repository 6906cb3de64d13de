#pragma once

#include "editors/ExchangeDialogParts.h"
#include "exchange/ExchangeUi.h"

#include <QDialog>

#include <functional>

class QLineEdit;
class QPushButton;

// "Address Book to Export": which address book to export and into which CSV file. The choice
// given is written on Start Exporting only.
class CDlgExportFrom : public QDialog
{
    Q_OBJECT

public:
    // Asks for a file to save to: path gives the file to start at and receives the choice; false
    // when the user cancelled.
    using SaveFileChooser = std::function<bool(const FileDialogRequest& request, QString& path)>;

    // The printer's books are offered only when printerAvailable.
    CDlgExportFrom(bool printerAvailable, ExportChoice& choice, QWidget* parent = nullptr);

    // Browse asks the desktop's save dialog unless another chooser is set.
    void setSaveFileChooser(SaveFileChooser chooser) { m_chooseSaveFile = std::move(chooser); }

    void accept() override;

private:
    void browse();

    ExportChoice& m_choice;
    SaveFileChooser m_chooseSaveFile;
    BookRadios m_source;
    QLineEdit* m_fileName;
    QPushButton* m_startExporting;
};

#pragma once

#include "editors/ExchangeDialogParts.h"
#include "exchange/ExchangeUi.h"

#include <QDialog>

#include <functional>

class QLineEdit;
class QPushButton;

// "Address Book to Import": the file to import and the address book that receives its entries.
// The choice is handed out on Start Importing only.
class CDlgImportTo : public QDialog
{
    Q_OBJECT

public:
    // Asks for a file to open: path gives the file to start at and receives the choice; false
    // when the user cancelled.
    using OpenFileChooser = std::function<bool(const FileDialogRequest& request, QString& path)>;

    // The printer's books are offered only when printerAvailable; path proposes the file.
    CDlgImportTo(bool printerAvailable, const QString& path, QWidget* parent = nullptr);

    // Browse asks the desktop's open dialog unless another chooser is set.
    void setOpenFileChooser(OpenFileChooser chooser) { m_chooseOpenFile = std::move(chooser); }

    QString fileName() const;
    ExchangeBook book() const;

private:
    void browse();

    OpenFileChooser m_chooseOpenFile;
    BookRadios m_destination;
    QLineEdit* m_fileName;
    QPushButton* m_startImporting;
};

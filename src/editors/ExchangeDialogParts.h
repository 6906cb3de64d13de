#pragma once

#include "exchange/ExchangeUi.h"
#include "resources/StringId.h"

class QBoxLayout;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The parts the import and export dialogs share, so that both name the books and the file alike.

// "File Name :" with its edit and Browse... button, added to layout.
struct FileNameRow
{
    QLineEdit* edit;
    QPushButton* browse;
};
FileNameRow addFileNameRow(QBoxLayout* layout, const QString& path);

// The three address books as radio buttons in a framed group. The printer's two are offered only
// when the printer is available; the first offered is chosen.
class BookRadios
{
public:
    // Adds the group to layout (a dialog builds its layout after its members).
    void add(QBoxLayout* layout, StringId title, const char* objectName, bool printerAvailable);
    ExchangeBook chosen() const;

private:
    QRadioButton* m_fax = nullptr;
    QRadioButton* m_email = nullptr;
    QRadioButton* m_pcFax = nullptr;
};

#pragma once

#include "exchange/ExchangeUi.h"

class QWidget;

// The desktop's file dialogs for the exchange layer's requests. path gives the file the dialog
// starts at and receives the choice; false when the user cancelled.
bool execSaveFileDialog(QWidget* parent, const FileDialogRequest& request, QString& path);
bool execOpenFileDialog(QWidget* parent, const FileDialogRequest& request, QString& path);
// The desktop's folder chooser, starting at folder and receiving the choice; false when cancelled.
bool execFolderDialog(QWidget* parent, QString& folder);

// A filter of the resources' form, "Text (*.x)|*.x|All Files (*.*)|*.*||", in the form of the
// file dialogs, "Text (*.x);;All Files (*.*)".
QString toDialogFilter(const QString& resourceFilter);

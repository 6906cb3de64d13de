#pragma once

#include "document/DocumentViews.h"

#include <QMainWindow>

class CAddressEditorDoc;
class QTreeWidget;

// The window the program shows until its main frame exists: both address books as a tree of
// categories and entries, and the File commands of the document.
class BookSummaryWindow : public QMainWindow, public IDocumentViews
{
    Q_OBJECT

public:
    explicit BookSummaryWindow(CAddressEditorDoc& document, QWidget* parent = nullptr);

    void UpdateConnectionState() override;
    void Fill() override;
    void RefreshChanged(const CAdrData& current, const CAdrData& before) override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createFileMenu();

    CAddressEditorDoc& m_document;
    QTreeWidget* m_tree;
};

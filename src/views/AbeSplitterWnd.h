#pragma once

#include <QSplitter>

// The splitter between the tree and the right-hand panes. A double click on its bar asks the
// main window to fit the tree to its labels.
class CAbeSplitterWnd : public QSplitter
{
    Q_OBJECT

public:
    using QSplitter::QSplitter;

signals:
    void handleDoubleClicked();

protected:
    QSplitterHandle* createHandle() override;
};

#pragma once

#include <QToolBar>

class QLineEdit;

// The search bar of the main window: the "Search" label and the box whose text filters the
// entry list. The box takes the rest of the bar's width.
class CTpDlgBar : public QToolBar
{
    Q_OBJECT

public:
    explicit CTpDlgBar(QWidget* parent = nullptr);

    QString SearchText() const;
    QLineEdit* searchEdit() const { return m_edit; }

private:
    QLineEdit* m_edit;
};

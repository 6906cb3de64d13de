#pragma once

#include "app/ColumnChoice.h"

#include <QDialog>

class CDlgListCtrl;
class QPushButton;

// "Customize View": which columns of the entry list are shown, and in which order. The user moves
// columns between the available and the displayed list (Add, Delete, double click, drag), orders
// the displayed ones (Up, Down) or goes back to the default choice (Reset).
class CDlgDisplayItemConfig : public QDialog
{
    Q_OBJECT

public:
    explicit CDlgDisplayItemConfig(const ColumnChoice& choice, QWidget* parent = nullptr);

    // The displayed columns, top to bottom.
    QList<quint16> displayedKeys() const;

private:
    void fill(const QList<quint16>& displayed);
    void updateButtons();

    QList<ColumnChoice::Column> m_columns;
    QList<quint16> m_defaults;
    CDlgListCtrl* m_available;
    CDlgListCtrl* m_displayed;
    QPushButton* m_add;
    QPushButton* m_delete;
    QPushButton* m_up;
    QPushButton* m_down;
};

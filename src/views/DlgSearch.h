#pragma once

#include "views/SearchRequest.h"

#include <QDialog>

class CAbeListView;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// "Search": the modeless dialog that selects the next row of the entry list matching its words.
// It belongs to the list, which keeps at most one; closing it tells the list and deletes it.
class CDlgSearch : public QDialog
{
    Q_OBJECT

public:
    explicit CDlgSearch(CAbeListView& list);

    // Every way of closing (Close, the close box, Escape) ends here.
    void reject() override;

    SearchRequest currentRequest() const;

private:
    void clear();
    void findNext();

    CAbeListView& m_list;
    QLineEdit* m_text;
    QPushButton* m_next;
    QComboBox* m_mode;
    QRadioButton* m_up;
    QRadioButton* m_down;
};

#pragma once

#include <QDialog>

struct BookDifference;
class QLabel;
class QTreeWidget;

// "Show Changes": what saving the printer book writes to the device, grouped by kind with the
// counts of each, every record added, removed or changed under its kind, and under each record
// its fields as on the device and as they are to be saved, side by side. Nothing is edited here.
class CDlgShowChanges : public QDialog
{
    Q_OBJECT

public:
    explicit CDlgShowChanges(const BookDifference& difference, QWidget* parent = nullptr);

    QTreeWidget* changeTree() const { return m_changes; }

private:
    void fill(const BookDifference& difference);

    QLabel* m_summary;
    QTreeWidget* m_changes;
};

#pragma once

#include "exchange/AuditLog.h"

#include <QDialog>
#include <QList>

class QLabel;
class QPushButton;
class QTreeWidget;

// "Device History": the writes to one device as the audit log recorded them, newest first, each
// with its time, who wrote it (this program or abectl, and how), what it changed and its result.
// Restore picks the write whose snapshot (the book the device held before it) is to come back;
// writes whose book is no longer kept cannot be picked. Nothing is restored here.
class CDlgDeviceHistory : public QDialog
{
    Q_OBJECT

public:
    CDlgDeviceHistory(const QString& device, const QList<AuditEntry>& writes, QWidget* parent = nullptr);

    // After Restore: the snapshot of the write chosen.
    QString chosenSnapshot() const;

    QTreeWidget* writeList() const { return m_writes; }

private:
    void fill(const QList<AuditEntry>& writes);
    void updateRestore();

    QLabel* m_intro;
    QTreeWidget* m_writes;
    QPushButton* m_restore;
};

#pragma once

#include "document/DocumentUi.h"
#include "resources/StringId.h"

#include <QDialog>

struct BookDifference;
class QBoxLayout;
class QLabel;
class QTreeWidget;

// "Show Changes": what saving the printer book writes to the device, grouped by kind with the
// counts of each, every record added, removed or changed under its kind, and under each record
// its fields as on the device and as they are to be saved, side by side. Nothing is edited here.
//
// As "Address Book Changed on the Device" it lists in the same way what someone else changed on
// the device since it was read (as read, and on the device now) and asks what to do about the
// refused save: Merge, Reload or Cancel (choice()).
class CDlgShowChanges : public QDialog
{
    Q_OBJECT

public:
    enum class Purpose {
        Save,
        DeviceChanged,
    };

    explicit CDlgShowChanges(const BookDifference& difference, QWidget* parent = nullptr);
    CDlgShowChanges(const BookDifference& difference, Purpose purpose, QWidget* parent = nullptr);

    QTreeWidget* changeTree() const { return m_changes; }
    ChangedDeviceChoice choice() const { return m_choice; }

private:
    void addSaveButtons(QBoxLayout* buttons);
    void addChangedDeviceButtons(QBoxLayout* buttons);
    void fill(const BookDifference& difference, StringId intro);

    QLabel* m_summary;
    QTreeWidget* m_changes;
    ChangedDeviceChoice m_choice = ChangedDeviceChoice::Cancel;
};

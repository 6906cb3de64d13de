#pragma once

// Finding and driving the widgets of a dialog in the GUI suites (they link Qt Widgets and Qt Test).
#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>

// The child of parent with the object name, or null.
template <typename T> T* child(QWidget& parent, const char* name)
{
    return parent.findChild<T*>(QLatin1String(name));
}

// Clicks a button on its indicator or text start, where a check box or radio button reacts.
inline void click(QAbstractButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(4, button->height() / 2));
}

// Runs drive on the modal dialog the code under test opens next (after the current event is
// handled): drive answers the dialog, which the caller's exec() is waiting for.
inline void whenModalOpens(const std::function<void(QWidget&)>& drive)
{
    QTimer::singleShot(0, [drive] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal)
            drive(*modal);
    });
}

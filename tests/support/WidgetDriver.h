#pragma once

// Finding and driving the widgets of a dialog in the GUI suites (they link Qt Widgets and Qt Test).
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// The child of parent with the object name, or null.
template <typename T> T* child(QWidget& parent, const char* name)
{
    return parent.findChild<T*>(QLatin1String(name));
}

// The named controls a user reaches with Tab, from the dialog's first one.
inline QStringList tabOrder(QWidget& dialog)
{
    QStringList names;
    for (QWidget* widget = dialog.nextInFocusChain(); widget != &dialog;
         widget = widget->nextInFocusChain()) {
        const QString name = widget->objectName();
        if ((widget->focusPolicy() & Qt::TabFocus) && !name.isEmpty()
            && !name.startsWith(QLatin1String("qt_")))
            names.append(name);
    }
    return names;
}

// Shows a window and waits until it is the active one, so that keys and mnemonics reach it.
inline void showActive(QWidget& window)
{
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

// Clicks a button on its indicator or text start, where a check box or radio button reacts.
inline void click(QAbstractButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(4, button->height() / 2));
}

// Rejects every modal dialog shown while it lives, once its exec() runs, and counts them.
class ModalRefuser : public QObject
{
public:
    ModalRefuser() { qApp->installEventFilter(this); }

    int refused() const { return m_refused; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (event->type() == QEvent::Show && dialog && dialog->isModal()) {
            ++m_refused;
            // Queued: a dialog closed while exec() shows it would leave exec() waiting.
            QMetaObject::invokeMethod(dialog, &QDialog::reject, Qt::QueuedConnection);
        }
        return false;
    }

private:
    int m_refused = 0;
};

// Runs action, which opens a modal dialog and waits for it, and runs drive on that dialog as
// soon as action lets events run: drive answers what the dialog's exec() is waiting for. When no
// modal dialog is open by then, or action returns without having let events run, the test fails
// at once, and a dialog action opens afterwards is rejected, so that nothing waits for ever.
inline void driveModal(const std::function<void()>& action, const std::function<void(QWidget&)>& drive)
{
    bool looked = false;
    std::unique_ptr<ModalRefuser> lateDialogs;
    QTimer look;
    look.setSingleShot(true);
    QObject::connect(&look, &QTimer::timeout, [&] {
        looked = true;
        if (QWidget* modal = QApplication::activeModalWidget()) {
            drive(*modal);
            return;
        }
        ADD_FAILURE() << "no modal dialog opened";
        lateDialogs = std::make_unique<ModalRefuser>();
    });
    look.start(0);
    action();
    if (!looked) {
        ADD_FAILURE() << "no modal dialog opened";
    }
}

#pragma once

#include <QString>

#include <functional>

class QWidget;

// Runs a device exchange on a worker thread while the user-interface thread goes on handling
// events: the windows repaint, a busy dialog with the activity appears when the work takes longer
// than a glance, and every keyboard and mouse event is dropped until the work is done, so that
// nothing can change the books meanwhile. Returns when the work has finished.
void runOffGuiThread(QWidget* parent, const QString& activity, const std::function<void()>& work);

// Runs task on the user-interface thread and returns when it is done: at once when called there,
// else queued to that thread and waited for. The exchange's prompts come from the worker this
// way.
void runOnGuiThread(const std::function<void()>& task);

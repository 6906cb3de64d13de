#pragma once

// Finding the help window a Help button opened, in the GUI suites.
#include "app/HelpWindow.h"

#include <QApplication>

#include <algorithm>

// The help window on screen, or null.
inline HelpWindow* shownHelpWindow()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto shown = std::find_if(windows.cbegin(), windows.cend(), [](QWidget* window) {
        return window->isVisible() && qobject_cast<HelpWindow*>(window);
    });
    return shown == windows.cend() ? nullptr : qobject_cast<HelpWindow*>(*shown);
}

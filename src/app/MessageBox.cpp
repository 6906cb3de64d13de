/*
 * Routes every message box through the service held in g_service. With none installed, the text is
 * logged as a warning and the answer of a box closed without choosing is returned, so callers run
 * without any window.
 */
#include "app/MessageBox.h"

#include <QDebug>

namespace
{
IMessageBoxService* g_service = nullptr;
} // namespace

IMessageBoxService* setMessageBoxService(IMessageBoxService* service)
{
    IMessageBoxService* previous = g_service;
    g_service = service;
    return previous;
}

MessageAnswer ShowMessageBox(const QString& text, MessageButtons buttons, MessageIcon icon)
{
    if (g_service)
        return g_service->show(text, buttons, icon);
    qWarning().noquote() << text;
    return escapeAnswer(buttons);
}

MessageAnswer escapeAnswer(MessageButtons buttons)
{
    // Example: YesNoCancel gives Cancel even though it offers No; Ok reaches the final return.
    switch (buttons) {
    case MessageButtons::OkCancel:
    case MessageButtons::YesNoCancel:
        return MessageAnswer::Cancel;
    case MessageButtons::YesNo:
        return MessageAnswer::No;
    case MessageButtons::Ok:
        break;
    }
    return MessageAnswer::Ok;
}

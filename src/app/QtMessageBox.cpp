/*
 * Shows the program's message boxes with QMessageBox. Its buttons and icon are mapped to Qt's
 * standard ones, the box runs modally over the active window with the application title as
 * caption, and the button pressed is mapped back to an answer.
 */
#include "app/QtMessageBox.h"

#include "resources/StringIds.h"
#include "resources/StringTable.h"

#include <QApplication>
#include <QMessageBox>

namespace
{
QMessageBox::StandardButtons standardButtons(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MessageButtons::Ok:
        break;
    }
    // MessageButtons::Ok gives a single OK button.
    return QMessageBox::Ok;
}

QMessageBox::Icon standardIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Error:
        // Error shows Qt's critical icon; None gets no icon.
        return QMessageBox::Critical;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

MessageAnswer toAnswer(int button, MessageButtons buttons)
{
    switch (button) {
    case QMessageBox::Ok:
        return MessageAnswer::Ok;
    case QMessageBox::Yes:
        return MessageAnswer::Yes;
    case QMessageBox::No:
        return MessageAnswer::No;
    case QMessageBox::Cancel:
        return MessageAnswer::Cancel;
    // Any result not listed above gets the answer escapeAnswer gives for the buttons shown, for
    // example Cancel for YesNoCancel.
    default:
        return escapeAnswer(buttons);
    }
}
} // namespace

MessageAnswer QtMessageBoxService::show(const QString& text, MessageButtons buttons, MessageIcon icon)
{
    QMessageBox box(standardIcon(icon), loadString(IDS_APP_TITLE), text, standardButtons(buttons),
                    QApplication::activeWindow());
    box.setObjectName(QStringLiteral("messageBox"));
    return toAnswer(box.exec(), buttons);
}

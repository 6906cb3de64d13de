#pragma once

#include <QString>

enum class MessageButtons {
    Ok,
    OkCancel,
    YesNo,
    YesNoCancel,
};

enum class MessageIcon {
    None,
    Information,
    Question,
    Warning,
    Error,
};

enum class MessageAnswer {
    Ok,
    Cancel,
    Yes,
    No,
};

// Shows the program's message boxes. The program installs the one that shows real boxes; tests
// install a scripted one.
class IMessageBoxService
{
public:
    virtual ~IMessageBoxService() = default;
    virtual MessageAnswer show(const QString& text, MessageButtons buttons, MessageIcon icon) = 0;
};

// Makes service the one every message box goes through (none: boxes are written to the log and
// answered as if closed); returns the one it replaces.
IMessageBoxService* setMessageBoxService(IMessageBoxService* service);

// Every message box of the program: modal, with the caption "Address Book Editor".
MessageAnswer ShowMessageBox(const QString& text, MessageButtons buttons = MessageButtons::Ok,
                             MessageIcon icon = MessageIcon::None);

// The answer of a box closed without choosing: Cancel where there is one, else No, else OK.
MessageAnswer escapeAnswer(MessageButtons buttons);

#pragma once

#include "app/MessageBox.h"

// Shows the program's message boxes as modal Qt message boxes over the active window.
class QtMessageBoxService : public IMessageBoxService
{
public:
    MessageAnswer show(const QString& text, MessageButtons buttons, MessageIcon icon) override;
};

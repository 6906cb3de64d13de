#pragma once

#include <QString>

// The device's default e-mail subject and message body. They carry no change mark.
class CAdrSubComm
{
public:
    // Raises the model error for a null argument.
    bool IsEqual(const CAdrSubComm* other) const;

    QString subject;
    QString body; // may hold line breaks
};

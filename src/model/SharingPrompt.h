#pragma once

#include <QString>

// Answers to the question the history asks before deleting a server entry whose folder is
// shared: Yes cancels the sharing with the entry, No keeps the sharing, Cancel keeps both.
enum class SharingAnswer {
    Yes,
    No,
    Cancel,
};

// The history asks the user through this interface, which the document implements.
class ISharingPrompt
{
public:
    virtual ~ISharingPrompt() = default;
    // folder is shared as shareName; may the deletion cancel the sharing?
    virtual SharingAnswer askCancelSharing(const QString& folder, const QString& shareName) = 0;
};

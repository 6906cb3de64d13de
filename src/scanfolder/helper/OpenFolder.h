#pragma once

#include <optional>
#include <string>
#include <sys/stat.h>
#include <vector>

// A folder opened once, name by name from "/", without following any link: whatever is renamed or
// swapped for a link after the checks, what the helper changes through it is the very folder it
// checked, or nothing. It keeps the folders above it open too, nearest last.
class OpenFolder
{
public:
    // A resolved absolute path; nullopt when a name on the way is missing, not a folder or a link.
    static std::optional<OpenFolder> open(const std::string& resolvedPath);

    OpenFolder(OpenFolder&& other) noexcept;
    OpenFolder& operator=(OpenFolder&& other) = delete;
    OpenFolder(const OpenFolder&) = delete;
    OpenFolder& operator=(const OpenFolder&) = delete;
    ~OpenFolder();

    struct Level
    {
        std::string path;
        int descriptor = -1;
        struct stat status = {};
    };

    // "/" first, the folder itself last.
    const std::vector<Level>& levels() const { return m_levels; }
    const Level& folder() const { return m_levels.back(); }

private:
    OpenFolder() = default;

    std::vector<Level> m_levels;
};

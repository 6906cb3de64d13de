#include "OpenFolder.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace
{
constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

// A folder the user may pass but not read (such as a shared /home) is opened for the way down
// only: no ACL can be set through that descriptor, and none is needed on such a folder.
int openLevel(int parent, const char* name)
{
    const int descriptor = ::openat(parent, name, kFolderFlags);
    if (descriptor >= 0 || errno != EACCES)
        return descriptor;
    return ::openat(parent, name, kFolderFlags | O_PATH);
}
} // namespace

std::optional<OpenFolder> OpenFolder::open(const std::string& resolvedPath)
{
    if (resolvedPath.empty() || resolvedPath[0] != '/')
        return std::nullopt;
    OpenFolder folder;
    Level root;
    root.path = "/";
    root.descriptor = ::open("/", kFolderFlags);
    if (root.descriptor < 0)
        return std::nullopt;
    folder.m_levels.push_back(root);
    std::size_t start = 1;
    while (start < resolvedPath.size()) {
        std::size_t end = resolvedPath.find('/', start);
        if (end == std::string::npos)
            end = resolvedPath.size();
        const std::string name = resolvedPath.substr(start, end - start);
        if (name.empty() || name == "." || name == "..")
            return std::nullopt;
        Level level;
        level.path = resolvedPath.substr(0, end);
        level.descriptor = openLevel(folder.m_levels.back().descriptor, name.c_str());
        if (level.descriptor < 0)
            return std::nullopt;
        folder.m_levels.push_back(level);
        start = end + 1;
    }
    // A link opened for the way down is a descriptor of the link itself: it is no folder either.
    for (Level& level : folder.m_levels) {
        if (::fstat(level.descriptor, &level.status) != 0 || !S_ISDIR(level.status.st_mode))
            return std::nullopt;
    }
    return folder;
}

OpenFolder::OpenFolder(OpenFolder&& other) noexcept : m_levels(std::move(other.m_levels))
{
    other.m_levels.clear();
}

OpenFolder::~OpenFolder()
{
    for (const Level& level : m_levels)
        ::close(level.descriptor);
}

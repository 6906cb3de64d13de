/*
 * Runs system tools as child processes through fork and execve, never through a shell. toolPath
 * finds the program in fixed system folders. execTool sets up the child's descriptors, its
 * directory and a two-variable environment. runTool makes two pipes, feeds the input, collects the
 * output and waits. The wrappers fill in a ToolRun for it.
 */
#include "ToolRunner.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
// The only places tools come from, and the only PATH they see: a caller's PATH never counts.
constexpr std::array<const char*, 4> kSystemProgramFolders = {"/usr/sbin", "/usr/bin", "/sbin", "/bin"};
const char* const kToolPath = "PATH=/usr/sbin:/usr/bin:/sbin:/bin";
// The tools' output is read by the helper, so it must not change with the user's language.
const char* const kToolLocale = "LC_ALL=C";
// The helper reads one account's line; a tool that says more is cut off there.
constexpr std::size_t kMaxToolOutput = 1 << 20;

std::string toolPath(const std::string& tool)
{
    for (const char* folder : kSystemProgramFolders) {
        std::string path = std::string(folder) + '/' + tool;
        struct stat status = {};
        // The first match in /usr/sbin, /usr/bin, /sbin, /bin order wins, and only a regular file
        // with the owner's execute bit counts. When none matches, the path is empty and runTool
        // returns -1.
        if (::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && (status.st_mode & S_IXUSR) != 0)
            return path;
    }
    return {};
}

// In the child: everything the tool should see, then the tool itself. Never returns.
[[noreturn]] void execTool(const std::string& path, const ToolRun& run, int inputRead, int outputWrite)
{
    // main ignores SIGPIPE, and an ignored signal stays ignored across execve, so the default is
    // put back for the tool.
    std::signal(SIGPIPE, SIG_DFL);
    if (::dup2(inputRead, STDIN_FILENO) < 0 || ::dup2(outputWrite, STDOUT_FILENO) < 0)
        ::_exit(127);
    ::close_range(3, ~0U, 0);
    if (::chdir("/") != 0)
        ::_exit(127);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(path.c_str()));
    for (const std::string& argument : run.arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    char* environment[] = {const_cast<char*>(kToolPath), const_cast<char*>(kToolLocale), nullptr};
    ::execve(path.c_str(), argv.data(), environment);
    ::_exit(127);
}

bool writeAll(int fd, const std::string& text)
{
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        written += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

std::string readFrom(int fd, std::size_t limit)
{
    std::string text;
    char buffer[4096];
    // The loop stops only once text exceeds limit, so a caller can tell an over-long input apart:
    // with limit 300, an input of 301 bytes comes back as 301 bytes.
    while (text.size() <= limit) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    // The buffer may have held a password, so it is wiped before it goes out of scope.
    std::fill(std::begin(buffer), std::end(buffer), '\0');
    return text;
}

int runTool(const ToolRun& run)
{
    const std::string path = toolPath(run.tool);
    if (path.empty())
        return -1;
    int input[2];
    int output[2];
    if (::pipe2(input, O_CLOEXEC) != 0)
        return -1;
    if (::pipe2(output, O_CLOEXEC) != 0) {
        ::close(input[0]);
        ::close(input[1]);
        return -1;
    }
    const pid_t child = ::fork();
    if (child == 0)
        execTool(path, run, input[0], run.output != nullptr ? output[1] : STDERR_FILENO);
    ::close(input[0]);
    ::close(output[1]);
    // The input is small (a password twice at most) and fits the pipe: written before reading.
    const bool written = child > 0 && writeAll(input[1], run.input);
    ::close(input[1]);
    // Once readFrom stops at the limit, output[0] is closed, so a tool still writing gets SIGPIPE
    // instead of blocking, and waitpid can return.
    if (child > 0 && run.output != nullptr)
        *run.output = readFrom(output[0], kMaxToolOutput);
    ::close(output[0]);
    if (child < 0)
        return -1;
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR)
            return -1;
    }
    // A tool killed by a signal, or one whose input could not all be written, gives -1 rather than
    // a status.
    if (!written || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

int runTool(const std::string& tool, std::vector<std::string> arguments)
{
    ToolRun run;
    run.tool = tool;
    run.arguments = std::move(arguments);
    return runTool(run);
}

int runToolWithInput(const std::string& tool, std::vector<std::string> arguments, std::string input)
{
    ToolRun run;
    run.tool = tool;
    run.arguments = std::move(arguments);
    run.input = std::move(input);
    const int result = runTool(run);
    std::fill(run.input.begin(), run.input.end(), '\0');
    return result;
}

int runToolForOutput(const std::string& tool, std::vector<std::string> arguments, std::string& output)
{
    ToolRun run;
    run.tool = tool;
    run.arguments = std::move(arguments);
    run.output = &output;
    return runTool(run);
}

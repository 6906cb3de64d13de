#pragma once

#include <string>
#include <vector>

// One run of a system tool by the helper.
struct ToolRun
{
    std::string tool; // a name, looked up in the system's own program folders only
    std::vector<std::string> arguments;
    std::string input;             // written to the tool's standard input, then closed
    std::string* output = nullptr; // receives the standard output; otherwise it goes to stderr
};

// Runs the tool with an argument list and a clean environment, never through a shell, and waits
// for it. The tool's exit code; -1 when it could not be run or did not exit normally.
int runTool(const ToolRun& run);

// The common runs: plain, with input, reading the output. Tools run with the helper's own ids.
int runTool(const std::string& tool, std::vector<std::string> arguments);
int runToolWithInput(const std::string& tool, std::vector<std::string> arguments, std::string input);
int runToolForOutput(const std::string& tool, std::vector<std::string> arguments, std::string& output);

// Reads from the descriptor to its end, or until the text is longer than limit.
std::string readFrom(int fd, std::size_t limit);

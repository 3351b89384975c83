#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace marevane::test {

/// A running program, killed at the latest when this object ends.
class ChildProcess {
public:
    /// The environment is a list of NAME=value, and nothing is inherited.
    ChildProcess(const std::string& program, std::vector<std::string> arguments,
                 std::vector<std::string> environment);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    int pid() const { return pid_; }

    /// Of standard output and standard error together. Nothing once the program has ended.
    std::optional<std::string> readLine();
    /// Whether `readLine` has something to return, the program's end included, before the time is up.
    bool hasOutputWithin(int seconds) const;
    /// False when the program ends without printing the text.
    bool waitFor(std::string_view text);

    /// Sends the signal (0 for none) and waits. The exit status, or -1 when a signal ended it.
    int finish(int signal);

private:
    int pid_ = 0;
    std::FILE* output_ = nullptr;
};

}  // namespace marevane::test

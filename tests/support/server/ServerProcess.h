#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace marevane::test {

/// The program marevane-server, killed at the latest when this object ends.
class ServerProcess {
public:
    /// Returns once the program has printed its first line or has ended. An empty key leaves it unset.
    ServerProcess(const std::vector<std::string>& arguments, const std::string& signingKey);
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;
    ~ServerProcess();

    /// Of standard output and standard error together.
    const std::string& firstLine() const { return firstLine_; }
    /// Where it listens, such as "http://127.0.0.1:8080".
    std::string address() const { return firstLine_.substr(firstLine_.rfind(' ') + 1); }

    /// Sends the signal (0 for none) and waits. The exit status, or -1 when a signal ended it.
    int finish(int signal);

private:
    int pid_ = 0;
    std::FILE* output_ = nullptr;
    std::string firstLine_;
};

}  // namespace marevane::test

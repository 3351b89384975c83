#pragma once

#include "support/ChildProcess.h"

namespace marevane::test {

/// The program marevane-server.
class ServerProcess : public ChildProcess {
public:
    /// Returns once the program has printed its first line or has ended. An empty key leaves it unset.
    ServerProcess(const std::vector<std::string>& arguments, const std::string& signingKey);

    const std::string& firstLine() const { return firstLine_; }
    /// Where it listens, such as "http://127.0.0.1:8080".
    std::string address() const { return firstLine_.substr(firstLine_.rfind(' ') + 1); }

private:
    std::string firstLine_;
};

}  // namespace marevane::test

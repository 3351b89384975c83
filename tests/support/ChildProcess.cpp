#include "support/ChildProcess.h"

#include <csignal>
#include <stdexcept>
#include <utility>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace marevane::test {
namespace {

std::vector<char*> nullTerminated(std::vector<std::string>& words) {
    std::vector<char*> pointers(words.size() + 1);
    for (std::size_t i = 0; i < words.size(); ++i) pointers[i] = words[i].data();
    return pointers;
}

}  // namespace

ChildProcess::ChildProcess(const std::string& program, std::vector<std::string> arguments,
                           std::vector<std::string> environment) {
    arguments.insert(arguments.begin(), program);

    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
    const int error = posix_spawn(&pid_, program.c_str(), &actions, nullptr, nullTerminated(arguments).data(),
                                  nullTerminated(environment).data());
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    if (error != 0) throw std::runtime_error("cannot start " + program);
    output_ = fdopen(ends[0], "r");
    // So that whatever is unread is still in the pipe, where `poll` sees it.
    std::setvbuf(output_, nullptr, _IONBF, 0);
}

ChildProcess::~ChildProcess() {
    finish(SIGKILL);
    std::fclose(output_);
}

std::optional<std::string> ChildProcess::readLine() {
    std::string line;
    for (int c = std::fgetc(output_); c != '\n'; c = std::fgetc(output_)) {
        if (c == EOF) return line.empty() ? std::nullopt : std::optional(line);
        line += static_cast<char>(c);
    }
    return line;
}

bool ChildProcess::hasOutputWithin(int seconds) const {
    pollfd pipe{.fd = fileno(output_), .events = POLLIN, .revents = 0};
    return poll(&pipe, 1, seconds * 1000) > 0;
}

bool ChildProcess::waitFor(std::string_view text) {
    while (const auto line = readLine()) {
        if (line->find(text) != std::string::npos) return true;
    }
    return false;
}

int ChildProcess::finish(int signal) {
    if (pid_ <= 0) return -1;
    kill(pid_, signal);
    int status = 0;
    waitpid(std::exchange(pid_, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace marevane::test

#include "support/server/ServerProcess.h"

#include <csignal>
#include <stdexcept>
#include <utility>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace marevane::test {

ServerProcess::ServerProcess(const std::vector<std::string>& arguments, const std::string& signingKey) {
    std::vector<std::string> words = arguments;
    words.insert(words.begin(), SERVER_PROGRAM);
    std::vector<char*> argv(words.size() + 1);
    for (std::size_t i = 0; i < words.size(); ++i) argv[i] = words[i].data();
    std::string key = "MAREVANE_SIGNING_KEY=" + signingKey;
    char* environment[] = {signingKey.empty() ? nullptr : key.data(), nullptr};

    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
    const int error = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environment);
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    if (error != 0) throw std::runtime_error("cannot start " SERVER_PROGRAM);

    output_ = fdopen(ends[0], "r");
    for (int c = std::fgetc(output_); c != EOF && c != '\n'; c = std::fgetc(output_)) {
        firstLine_ += static_cast<char>(c);
    }
}

ServerProcess::~ServerProcess() {
    finish(SIGKILL);
    std::fclose(output_);
}

int ServerProcess::finish(int signal) {
    if (pid_ <= 0) return -1;
    kill(pid_, signal);
    int status = 0;
    waitpid(std::exchange(pid_, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace marevane::test

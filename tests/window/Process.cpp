#include "window/Process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <utility>

namespace hexward {

Process::Process(const std::string& command) {
    // With exec the program takes over the shell's id, so it is the one that gets the signal.
    std::string shell = "/bin/sh", flag = "-c", line = "exec " + command;
    char* arguments[] = {shell.data(), flag.data(), line.data(), nullptr};
    if (posix_spawn(&id, shell.c_str(), nullptr, nullptr, arguments, environ) != 0) {
        throw std::runtime_error("Cannot run " + command);
    }
}

int Process::Wait() {
    int report = 0;
    if (id != 0 && waitpid(std::exchange(id, 0), &report, 0) > 0 && WIFEXITED(report)) status = WEXITSTATUS(report);
    return status;
}

int Process::Terminate() {
    if (id != 0) kill(id, SIGTERM);
    return Wait();
}

}  // namespace hexward

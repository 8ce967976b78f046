// Another program, which ends at the latest with this object.
#pragma once

#include <sys/types.h>

#include <string>

namespace hexward {

class Process {
public:
    // A single shell command, with its redirections.
    explicit Process(const std::string& command);
    ~Process() { Terminate(); }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    // Both give its exit status, or -1 when a signal ended it.
    int Wait();
    int Terminate();

private:
    pid_t id = 0;
    int status = -1;
};

}  // namespace hexward

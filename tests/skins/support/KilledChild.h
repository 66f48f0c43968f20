// A child process that does store work and reports its steps down a pipe, so a test can kill it with
// SIGKILL at a known moment and read what the store kept.
#pragma once

#include <csignal>
#include <functional>

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace skins_testing {

// Forks; the child runs run(writeEnd) and must not return (it exits or is killed). readEnd is the
// parent's end of the pipe.
inline pid_t SpawnChild(const std::function<void(int writeEnd)>& run, int& readEnd) {
    int fds[2];
    EXPECT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        run(fds[1]);
    }
    close(fds[1]);
    readEnd = fds[0];
    return child;
}

inline void KillChild(pid_t child, int readEnd) {
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(readEnd);
    EXPECT_TRUE(WIFSIGNALED(status));
}

}  // namespace skins_testing

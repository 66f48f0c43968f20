/*
 * Finds the game executable beside the running test through /proc/self/exe, and runs shell
 * commands through a pipe that gathers their output.
 */
#include "support/GameProcess.h"

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace testing_support {

std::string GameBinary() {
    std::error_code error;
    const std::filesystem::path binary =
        std::filesystem::read_symlink("/proc/self/exe", error).parent_path() / "brevok";
    return !error && std::filesystem::exists(binary) ? binary.string() : std::string();
}

ProcessResult RunCommand(const std::string& command) {
    ProcessResult result;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr) {
        return result;
    }
    char buffer[1024];
    // Reads to end of file before pclose, so the child can finish writing; longer lines arrive in
    // pieces and are joined.
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
        result.output += buffer;
    }
    const int status = pclose(pipe);
    // A wait status that is not a normal exit, such as death by a signal, becomes -1.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

}  // namespace testing_support

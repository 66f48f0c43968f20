// Runs the game binary as a player would start it, for the tests that check a whole run.
#pragma once

#include <string>

namespace testing_support {

// The brevok binary beside the running test binary (the build puts both in one folder); empty
// when there is none.
std::string GameBinary();

struct ProcessResult {
    // The exit code, or -1 when the process could not start or did not exit normally.
    int exitCode = -1;
    // Its standard output and error, interleaved.
    std::string output;
};

// Runs a shell command line to its end.
ProcessResult RunCommand(const std::string& command);

// An input script line pair that accepts the GDPR window and the consent form of a first start.
inline constexpr const char* AcceptConsentScript =
    "frame 1 tap GdprCanvas/GDPRWindow/panel/accept timeout 20\n"
    "frame 1 tap ConsentFormCanvas/ConsentForm/panel/accept_all timeout 20\n";

}  // namespace testing_support

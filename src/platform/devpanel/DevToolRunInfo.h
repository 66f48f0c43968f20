// What the run was started with, as name and value lines for the "Run" page
// (seed, data folder, sources); filled by whoever starts the run.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace platform {

struct DevToolRunInfo {
    std::vector<std::pair<std::string, std::string>> lines;
};

}  // namespace platform

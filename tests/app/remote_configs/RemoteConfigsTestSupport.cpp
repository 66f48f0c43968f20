/*
 * Writes test files in binary mode, so newlines stay as given, and replaces any old content.
 */
#include "app/remote_configs/RemoteConfigsTestSupport.h"

#include <fstream>

namespace remote_configs_testing {

void WriteTextFile(const std::filesystem::path& path, std::string_view text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

}  // namespace remote_configs_testing

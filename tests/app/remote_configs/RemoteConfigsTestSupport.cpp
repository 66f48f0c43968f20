#include "app/remote_configs/RemoteConfigsTestSupport.h"

#include <unistd.h>

#include <atomic>
#include <fstream>

namespace remote_configs_testing {

TempDirectory::TempDirectory() {
    static std::atomic<int> counter{0};
    _path = std::filesystem::temp_directory_path() /
            ("brevok_app_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    std::filesystem::remove_all(_path);
    std::filesystem::create_directories(_path);
}

TempDirectory::~TempDirectory() {
    std::error_code error;
    std::filesystem::remove_all(_path, error);
}

void WriteTextFile(const std::filesystem::path& path, std::string_view text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

}  // namespace remote_configs_testing

// Reads one of the boosters' config files under the assets root, keeping its keys' order; a
// missing or broken file is logged and reads as an empty object.
#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace brevok::Boosters {

[[nodiscard]] nlohmann::ordered_json ReadBoostersConfigFile(const std::filesystem::path& assetsRoot,
                                                            const std::string& name, std::string& source);

}  // namespace brevok::Boosters

// Reads one of the offers' config files; a missing or broken file is logged and reads as an
// empty object.
#pragma once

#include <filesystem>

#include <nlohmann/json.hpp>

namespace brevok::OfferSystem {

[[nodiscard]] nlohmann::json ReadOfferConfigFile(const std::filesystem::path& path);

}  // namespace brevok::OfferSystem

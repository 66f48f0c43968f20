// Every app version that has run on the device, in the order first seen, and the version of the
// last run. Saved as JSON with the fields "_versions" (absent until the first version is set) and
// "_currentVersion".
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace Dravik::AppInfo {

class AppVersionsData {
public:
    // Sets the current version and appends it when the list lacks it (exact text); true when appended.
    bool SetCurrentVersion(std::string_view version);
    // False when there is no list yet.
    [[nodiscard]] bool HasVersion(std::string_view version) const;

    [[nodiscard]] const std::string& CurrentVersion() const { return _currentVersion; }
    [[nodiscard]] const std::optional<std::vector<std::string>>& Versions() const { return _versions; }

    friend void to_json(nlohmann::json& json, const AppVersionsData& data);
    friend void from_json(const nlohmann::json& json, AppVersionsData& data);

private:
    std::optional<std::vector<std::string>> _versions;
    std::string _currentVersion;
};

}  // namespace Dravik::AppInfo

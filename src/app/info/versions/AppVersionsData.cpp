/*
 * Keeps the version list free of duplicates while the current version can move to any text, and
 * converts both to and from JSON. No list and an empty list are different states, and both survive
 * a save and a load.
 */
#include "app/info/versions/AppVersionsData.h"

#include <algorithm>

namespace Dravik::AppInfo {

bool AppVersionsData::SetCurrentVersion(std::string_view version) {
    if (!_versions) {
        _versions.emplace();
    }
    // This is set even for a listed version: with "1.0" and "1.1" in the list, going back to "1.0"
    // changes the current version, leaves the list alone and returns false.
    _currentVersion = version;
    if (HasVersion(version)) {
        return false;
    }
    _versions->emplace_back(version);
    return true;
}

bool AppVersionsData::HasVersion(std::string_view version) const {
    return _versions && std::find(_versions->begin(), _versions->end(), version) != _versions->end();
}

void to_json(nlohmann::json& json, const AppVersionsData& data) {
    json = nlohmann::json::object();
    if (data._versions) {
        json["_versions"] = *data._versions;
    } else {
        json["_versions"] = nullptr;
    }
    json["_currentVersion"] = data._currentVersion;
}

void from_json(const nlohmann::json& json, AppVersionsData& data) {
    // The reset makes a missing or null field end as its default instead of keeping what data held
    // before.
    data = AppVersionsData();
    auto versions = json.find("_versions");
    if (versions != json.end() && !versions->is_null()) {
        data._versions = versions->get<std::vector<std::string>>();
    }
    auto current = json.find("_currentVersion");
    if (current != json.end() && !current->is_null()) {
        data._currentVersion = current->get<std::string>();
    }
}

}  // namespace Dravik::AppInfo

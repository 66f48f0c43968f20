/*
 * Loading starts from a default-constructed config and hands each field by reference to one
 * reader, so the field initialisers (bar off, from level 1, remote values used) are what the
 * reader starts from.
 */
#include "menu/region_progress/RegionProgressConfig.h"

#include <string>

#include "platform/store/JsonRecordReader.h"

namespace brevok::RegionProgress {

RegionProgressConfig RegionProgressConfig::Load(const nlohmann::json& record, std::string_view source) {
    RegionProgressConfig config;
    platform::JsonRecordReader reader(record, std::string(source), "RegionProgressConfig");
    reader.Read("ignoreRemoteConfig", config._ignoreRemoteConfig);
    reader.Read("isEnabled", config._isEnabled);
    reader.Read("availableFromLevel", config._availableFromLevel);
    return config;
}

}  // namespace brevok::RegionProgress

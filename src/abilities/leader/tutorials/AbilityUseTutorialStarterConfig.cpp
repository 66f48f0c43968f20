/*
 * Reads the tutorial record with a reader that carries the caller's source name, then lets the
 * shared starter reader fill a default-built config, which goes back by value.
 */
#include "abilities/leader/tutorials/AbilityUseTutorialStarterConfig.h"

#include "menu/tutorials/TutorialStarterConfigReader.h"

namespace brevok::App::Tutorials {

AbilityUseTutorialStarterConfig AbilityUseTutorialStarterConfig::Load(const nlohmann::json& record,
                                                                      std::string_view source) {
    AbilityUseTutorialStarterConfig config;
    platform::JsonRecordReader reader(record, std::string(source), "AbilityUseTutorialStarterConfig");
    Dravik::Tutorials::ReadStarterConfig(reader, config);
    return config;
}

}  // namespace brevok::App::Tutorials

/*
 * Keeps reader functions in three separate maps, for requirements, targets and GO actions, so one
 * type name can be used in each without a clash. The Add methods fill the maps and the Find
 * methods share one lookup template.
 */
#include "quests/library/config/QuestDataTypeRegistry.h"

namespace Dravik::Quests {

namespace {

// Returns the address of the stored value, not a copy; std::map keeps it valid while other types
// are added.
template <class Map>
const typename Map::mapped_type* Find(const Map& map, const std::string& type) {
    auto found = map.find(type);
    return found == map.end() ? nullptr : &found->second;
}

}  // namespace

// Adding a type again replaces its earlier reader.
void QuestDataTypeRegistry::AddRequirement(const std::string& type, Reader<BaseRequirementData> reader) {
    _requirements[type] = std::move(reader);
}

void QuestDataTypeRegistry::AddTarget(const std::string& type, Reader<BaseQuestTargetData> reader) {
    _targets[type] = std::move(reader);
}

void QuestDataTypeRegistry::AddClick(const std::string& type, Reader<BaseQuestClickData> reader) {
    _clicks[type] = std::move(reader);
}

const QuestDataTypeRegistry::Reader<BaseRequirementData>* QuestDataTypeRegistry::FindRequirement(
    const std::string& type) const {
    return Find(_requirements, type);
}

const QuestDataTypeRegistry::Reader<BaseQuestTargetData>* QuestDataTypeRegistry::FindTarget(
    const std::string& type) const {
    return Find(_targets, type);
}

const QuestDataTypeRegistry::Reader<BaseQuestClickData>* QuestDataTypeRegistry::FindClick(
    const std::string& type) const {
    return Find(_clicks, type);
}

}  // namespace Dravik::Quests

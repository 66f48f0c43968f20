/*
 * Turns the parsed JSON into road configs by walking three nested arrays: roads, their rewards and
 * the items of each reward. Every record gets a JsonRecordReader built with its place in the file,
 * so a warning points at the exact entry. An entry without its id, or an item without a known
 * type, is skipped on its own and the loop goes on with its neighbours.
 */
#include "quests/trophy_road/config/TrophyRoadConfigsFile.h"

#include "platform/store/JsonRecordReader.h"
#include "quests/trophy_road/config/TrophyRewardDataTypeRegistry.h"

namespace Dravik::Quests::TrophyRoad {

namespace {

constexpr const char* kOwner = "TrophyRoadConfigsFile";

// An array at place, or null (with a warning) when the value is there but is no array.
const nlohmann::json* ArrayAt(const nlohmann::json& value, const std::string& place) {
    // Null is passed over in silence; only a value of another kind gets a warning.
    if (value.is_null()) {
        return nullptr;
    }
    if (!value.is_array()) {
        // The empty object is just there to build a reader that can warn with this place.
        platform::JsonRecordReader(nlohmann::json::object(), place, kOwner)
            .Warn("expected an array; none read");
        return nullptr;
    }
    return &value;
}

// The result is never null: a null, malformed or empty list gives a data object without items. The
// registered reader continues on the same record reader that has just read the type.
std::shared_ptr<const TrophyRoadRewardsData> ReadItems(const nlohmann::json& items, const std::string& place,
                                                       const TrophyRewardDataTypeRegistry& types) {
    TrophyRoadRewardsData::RewardList rewards;
    if (const nlohmann::json* array = ArrayAt(items, place)) {
        for (std::size_t i = 0; i < array->size(); ++i) {
            // The second item of the first reward in the first road has a place ending in
            // "roads[0].rewards[0].rewards[1]".
            platform::JsonRecordReader reader((*array)[i], place + "[" + std::to_string(i) + "]", kOwner);
            std::string type;
            reader.Read("type", type);
            const auto* read = types.Find(type);
            if (read == nullptr) {
                reader.Warn("unknown reward type '" + type + "'; item left out");
                continue;
            }
            // A null item is dropped, so the list holds no null entries and later items move up:
            // an item's index here can be lower than in the file.
            if (auto item = (*read)(reader); item != nullptr) {
                rewards.push_back(std::move(item));
            }
        }
    }
    return std::make_shared<const TrophyRoadRewardsData>(std::move(rewards));
}

}  // namespace

TrophyRoadConfigs TrophyRoadConfigsFile::Load(const nlohmann::json& root, const std::string& source,
                                              const TrophyRewardDataTypeRegistry& types) {
    std::vector<TrophyRoadConfig> roads;
    platform::JsonRecordReader file(root, source, kOwner);
    const nlohmann::json* roadArray = ArrayAt(file.Child("roads"), source + ": roads");
    if (roadArray == nullptr) {
        return TrophyRoadConfigs(std::move(roads));
    }
    for (std::size_t r = 0; r < roadArray->size(); ++r) {
        const std::string roadPlace = source + ": roads[" + std::to_string(r) + "]";
        platform::JsonRecordReader road((*roadArray)[r], roadPlace, kOwner);
        std::string collectionId;
        road.Read("collectionId", collectionId);
        // Roads are matched to collections by this id. Two roads with the same id are both kept as
        // separate entries.
        if (collectionId.empty()) {
            road.Warn("no 'collectionId'; road left out");
            continue;
        }
        std::vector<TrophyRoadRewardConfig> rewards;
        if (const nlohmann::json* rewardArray = ArrayAt(road.Child("rewards"), roadPlace + ".rewards")) {
            for (std::size_t i = 0; i < rewardArray->size(); ++i) {
                const std::string place = roadPlace + ".rewards[" + std::to_string(i) + "]";
                platform::JsonRecordReader reward((*rewardArray)[i], place, kOwner);
                std::string id;
                int pointsToClaim = 0;
                reward.Read("id", id);
                reward.Read("pointsToClaim", pointsToClaim);
                if (id.empty()) {
                    reward.Warn("no 'id'; reward left out");
                    continue;
                }
                rewards.emplace_back(id, pointsToClaim,
                                     ReadItems(reward.Child("rewards"), place + ".rewards", types));
            }
        }
        // A road whose rewards are absent or all left out is still added, with an empty list.
        roads.emplace_back(collectionId, std::move(rewards));
    }
    return TrophyRoadConfigs(std::move(roads));
}

}  // namespace Dravik::Quests::TrophyRoad

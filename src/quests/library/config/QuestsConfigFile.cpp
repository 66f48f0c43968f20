/*
 * Turns the quest JSON into config objects, keeping the file's order. Load builds the collections,
 * ReadTimer chooses a collection's reset timer, ReadQuest builds one quest, and ReadEntries passes
 * typed records to the readers found in the registry. Problems noticed here are logged with their
 * place in the file, and reading goes on with an empty list, a null timer or one entry fewer. The
 * registry must be filled before Load runs, since entries of unregistered types are left out.
 */
#include "quests/library/config/QuestsConfigFile.h"

#include "platform/store/JsonRecordReader.h"
#include "quests/library/config/QuestDataTypeRegistry.h"
#include "quests/library/timer/DailyQuestTimerConfig.h"
#include "quests/library/timer/WeeklyQuestTimerConfig.h"

namespace Dravik::Quests {

namespace {

constexpr const char* kOwner = "QuestsConfigFile";

// Reads every entry of an array of typed records through the registry's reader of its "type".
template <class T, class FindReader>
std::vector<std::shared_ptr<T>> ReadEntries(const nlohmann::json& entries, const std::string& place,
                                            FindReader findReader) {
    std::vector<std::shared_ptr<T>> result;
    // Null is accepted silently as an empty list; any other value that is not an array is logged.
    if (entries.is_null()) {
        return result;
    }
    if (!entries.is_array()) {
        // This reader over an empty object exists only to log the warning at the right place.
        platform::JsonRecordReader(nlohmann::json::object(), place, kOwner)
            .Warn("expected an array; none read");
        return result;
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Places grow level by level: with the source "quests.json", the second target of the
        // first collection's third quest is "quests.json: collections[0].quests[2].targets[1]".
        const std::string entryPlace = place + "[" + std::to_string(i) + "]";
        platform::JsonRecordReader reader(entries[i], entryPlace, kOwner);
        std::string type;
        reader.Read("type", type);
        const auto* read = findReader(type);
        if (read == nullptr) {
            reader.Warn("unknown type '" + type + "'; entry left out");
            continue;
        }
        // Skipped entries leave no gap, so positions can shift: if the second of three entries is
        // dropped, the third ends up at index 1. The result never holds a null.
        if (std::shared_ptr<T> entry = (*read)(reader); entry != nullptr) {
            result.push_back(std::move(entry));
        }
    }
    return result;
}

std::shared_ptr<const Timer::BaseQuestTimerConfig> ReadTimer(const nlohmann::json& record,
                                                             const std::string& place) {
    platform::JsonRecordReader reader(record, place, kOwner);
    if (record.is_null()) {
        reader.Warn("no timer");
        return nullptr;
    }
    std::string type;
    std::string triggerTime = "00:00:00";
    int triggerDay = static_cast<int>(Timer::DayOfWeek::Monday);
    reader.Read("type", type);
    reader.Read("triggerTime", triggerTime);
    Timer::TimeSpan timeOfDay{};
    // Checked before the type, so a malformed time means no timer for daily and weekly alike. The
    // parsed value serves only this check; the timer configs receive the text.
    if (!Timer::DailyQuestTimerConfig::TryParseTimeOfDay(triggerTime, timeOfDay)) {
        reader.Warn("'triggerTime' '" + triggerTime + "' is not in the format hh:mm:ss; no timer");
        return nullptr;
    }
    if (type == "daily") {
        return std::make_shared<Timer::DailyQuestTimerConfig>(triggerTime);
    }
    if (type == "weekly") {
        reader.Read("triggerDay", triggerDay);
        // The range is checked before the cast, because static_cast would turn a 7 into a
        // DayOfWeek that names no day. Daily timers never get here, so their records' triggerDay
        // is ignored.
        if (triggerDay < 0 || triggerDay > 6) {
            reader.Warn("'triggerDay' must be 0 (Sunday) to 6 (Saturday); no timer");
            return nullptr;
        }
        return std::make_shared<Timer::WeeklyQuestTimerConfig>(static_cast<Timer::DayOfWeek>(triggerDay),
                                                               triggerTime);
    }
    reader.Warn("unknown timer type '" + type + "'; no timer");
    return nullptr;
}

QuestConfig ReadQuest(const nlohmann::json& record, const std::string& place,
                      const QuestDataTypeRegistry& types) {
    platform::JsonRecordReader reader(record, place, kOwner);
    std::string id;
    bool isActive = true;
    int weight = 0;
    int trophyRewardAmount = 0;
    std::string goUnavailable;
    std::string description;
    reader.Read("id", id);
    reader.Read("isActive", isActive);
    reader.Read("weight", weight);
    reader.Read("trophyRewardAmount", trophyRewardAmount);
    reader.Read("localizedGOUnavailable", goUnavailable);
    reader.Read("localizedDescription", description);
    auto targets =
        ReadEntries<BaseQuestTargetData>(reader.Child("targets"), place + ".targets",
                                         [&](const std::string& type) { return types.FindTarget(type); });
    auto requirements = ReadEntries<BaseRequirementData>(
        reader.Child("requirements"), place + ".requirements",
        [&](const std::string& type) { return types.FindRequirement(type); });
    auto clicks =
        ReadEntries<BaseQuestClickData>(reader.Child("clickBehaviours"), place + ".clickBehaviours",
                                        [&](const std::string& type) { return types.FindClick(type); });
    // Only logged: the quest is still returned and keeps its place in the list. The test has to
    // come before the return statement, which moves id away.
    if (id.empty()) {
        reader.Warn("a quest without an id");
    }
    return QuestConfig(std::move(id), isActive, weight, trophyRewardAmount, std::move(targets),
                       std::move(requirements), std::move(clicks),
                       LocalizedStringReference{std::move(goUnavailable)},
                       LocalizedStringReference{std::move(description)});
}

}  // namespace

QuestsCollectionConfigs QuestsConfigFile::Load(const nlohmann::json& root, const std::string& source,
                                               const QuestDataTypeRegistry& types) {
    platform::JsonRecordReader rootReader(root, source, kOwner);
    const nlohmann::json& collections = rootReader.Child("collections");
    std::vector<QuestsCollectionConfig> result;
    // Here a null is logged too, unlike a null quest or entry list, because without this array
    // there is nothing to load.
    if (!collections.is_array()) {
        rootReader.Warn("'collections' is not an array; no collections");
        return QuestsCollectionConfigs(std::move(result));
    }
    for (std::size_t i = 0; i < collections.size(); ++i) {
        const std::string place = source + ": collections[" + std::to_string(i) + "]";
        platform::JsonRecordReader reader(collections[i], place, kOwner);
        std::string id;
        int openFromLevelNumber = 0;
        reader.Read("id", id);
        reader.Read("openFromLevelNumber", openFromLevelNumber);
        // A null timer does not drop the collection; it is still added with its quests.
        auto timer = ReadTimer(reader.Child("timer"), place + ".timer");
        std::vector<QuestConfig> quests;
        const nlohmann::json& questRecords = reader.Child("quests");
        // A null list passes silently and another non-array value is logged; either way the
        // collection is added without quests.
        if (questRecords.is_array()) {
            for (std::size_t q = 0; q < questRecords.size(); ++q) {
                quests.push_back(
                    ReadQuest(questRecords[q], place + ".quests[" + std::to_string(q) + "]", types));
            }
        } else if (!questRecords.is_null()) {
            reader.Warn("'quests' is not an array; no quests");
        }
        // The moved-from locals are declared inside the loop, so the next collection starts with
        // fresh ones.
        result.emplace_back(std::move(id), std::move(timer), QuestAvailableLevelConfig(openFromLevelNumber),
                            std::move(quests));
    }
    return QuestsCollectionConfigs(std::move(result));
}

}  // namespace Dravik::Quests

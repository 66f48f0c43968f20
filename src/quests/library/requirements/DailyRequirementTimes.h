// The saved time of a daily requirement's last count: "daily_requirement_" + collection id + "_" +
// quest id, one key per quest, holding a local date-time in the saved text form. A text that does
// not parse is logged with its key, read as never counted and rewritten as such. Writes are
// committed with the frame's quest progress (QuestsDataSaver), so collecting a quest, which deletes
// the key, never commits ahead of what the collect pays.
#pragma once

#include <string>

#include "app/time/DateTime.h"

namespace platform {
class ISettingsStore;
}

namespace Dravik::Quests {

class QuestRequirementWrapper;
class QuestsDataSaver;

class DailyRequirementTimes {
public:
    static constexpr const char* daily_requirement = "daily_requirement_";

    DailyRequirementTimes(platform::ISettingsStore& store, QuestsDataSaver& saver)
        : _store(store), _saver(saver) {}

    [[nodiscard]] static std::string Key(const QuestRequirementWrapper& requirement);
    // The last count time; MinValue (never counted) for a missing or unreadable key.
    [[nodiscard]] app::DateTime Read(const QuestRequirementWrapper& requirement);
    // Writes the time, committed at the frame's end.
    void Write(const QuestRequirementWrapper& requirement, const app::DateTime& time);
    // Deletes the key, committed at the frame's end.
    void Delete(const QuestRequirementWrapper& requirement);

private:
    platform::ISettingsStore& _store;
    QuestsDataSaver& _saver;
};

}  // namespace Dravik::Quests

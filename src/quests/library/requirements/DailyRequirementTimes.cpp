/*
 * Keeps one time per key in the settings store, written as text. Reading falls back to the minimum
 * time when the entry is missing or cannot be parsed, so callers get a usable value either way.
 * Changes to the store are followed by a save request.
 */
#include "quests/library/requirements/DailyRequirementTimes.h"

#include "app/time/DateTimeExtensions.h"
#include "platform/core/Log.h"
#include "platform/store/ISettingsStore.h"
#include "quests/library/model/QuestRequirementWrapper.h"
#include "quests/library/model/QuestsDataSaver.h"

namespace Dravik::Quests {

std::string DailyRequirementTimes::Key(const QuestRequirementWrapper& requirement) {
    // Saved entries are found only through this exact text, so changing its shape would orphan the
    // times already stored.
    return std::string(daily_requirement) + requirement.QuestCollectionId() + "_" + requirement.QuestId();
}

app::DateTime DailyRequirementTimes::Read(const QuestRequirementWrapper& requirement) {
    const std::string key = Key(requirement);
    if (!_store.HasKey(key)) {
        return app::DateTime::MinValue();
    }
    const std::string text = _store.GetString(key);
    app::DateTime time;
    if (app::DateTimeExtensions::TryParseFromSerializableString(text, time)) {
        return time;
    }
    // An unreadable day must not stop the quest from counting: it reads as never counted.
    platform::Log::Error("DailyRequirementTimes", "Read",
                         "'" + key + "' holds '" + text + "', which is no saved time; read as never counted");
    // Replaces the unreadable text, so the next read meets the value written here instead of the
    // same bad entry.
    Write(requirement, app::DateTime::MinValue());
    return app::DateTime::MinValue();
}

void DailyRequirementTimes::Write(const QuestRequirementWrapper& requirement, const app::DateTime& time) {
    _store.SetString(Key(requirement), app::DateTimeExtensions::ToSerializableString(time));
    _saver.RequestSave();
}

void DailyRequirementTimes::Delete(const QuestRequirementWrapper& requirement) {
    const std::string key = Key(requirement);
    // Without an entry nothing changes, so no save is requested.
    if (_store.HasKey(key)) {
        _store.DeleteKey(key);
        _saver.RequestSave();
    }
}

}  // namespace Dravik::Quests

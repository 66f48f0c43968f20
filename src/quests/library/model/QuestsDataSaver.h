// Reads and writes the saved quest progress in the settings store: one key per requirement,
// "quest_data." + quest id + "." + collection id + "." + requirement key, holding the JSON of its
// count, and one per quest, "quest_data." + quest id + "." + collection id, holding the collected
// flag as "True" or "False". Nothing here throws: store and JSON failures are logged and reported
// as false.
//
// A requirement's count is written when the frame's writes are committed (LateTick), so a burst of
// counts costs one record text and one commit; the other writes are visible at once and a write
// asked to be saved is committed with the rest of the frame's, so changes made in one frame land
// together or not at all. SaveData writes the waiting counts and commits now.
#pragma once

#include <string>
#include <vector>

#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "quests/library/model/QuestRequirementDataWrapper.h"

namespace platform {
class ISettingsStore;
}

namespace Dravik::Quests {

class QuestRequirementWrapper;

class QuestsDataSaver final : public platform::di::ILateTickable, public platform::di::IDisposable {
public:
    struct PrefsKeys {
        static constexpr const char* quest_data = "quest_data";
    };

    using Inject = platform::di::Inject<platform::ISettingsStore&>;

    explicit QuestsDataSaver(platform::ISettingsStore& store) : _store(store) {}
    QuestsDataSaver(const QuestsDataSaver&) = delete;
    QuestsDataSaver& operator=(const QuestsDataSaver&) = delete;

    // Commits the frame's saved writes, if any.
    void LateTick() override;
    // Commits what is left.
    void Dispose() override;

    // Writes the count's JSON; save asks for the commit. False (logged) when the store fails.
    bool TrySaveQuestData(const std::string& questId, const std::string& questCollectionId,
                          const std::string& requirementType, const QuestRequirementDataWrapper& dataWrapper,
                          bool save);
    // The same under a key made by RequirementKey (a requirement keeps its key, since it saves often).
    bool TrySaveQuestData(const std::string& requirementKey, const QuestRequirementDataWrapper& dataWrapper,
                          bool save);
    // True and the stored count when the key holds a readable record; false otherwise (an
    // unreadable record is logged with its key).
    bool TryLoadQuestData(const std::string& questId, const std::string& questCollectionId,
                          const std::string& requirementType, QuestRequirementDataWrapper& dataWrapper) const;
    // Writes "True" or "False"; save asks for the commit.
    bool TrySaveCollectedState(const std::string& questId, const std::string& questCollectionId,
                               bool isCollected, bool save);
    // True when the key holds a boolean word (any letter case, blanks around allowed), with its
    // value; false with collectedState false for a missing key or any other text.
    bool TryLoadCollectedState(const std::string& questId, const std::string& questCollectionId,
                               bool& collectedState) const;
    // Writes the waiting counts, then commits every write so far.
    void SaveData();
    // The requirement's count is written at the next commit; it stays registered until then or
    // until Forget.
    void MarkDirty(QuestRequirementWrapper& requirement);
    // Drops a requirement whose count is no longer waiting (one going away writes itself first).
    void Forget(QuestRequirementWrapper& requirement);
    // Commits when a saved write or a count is waiting; the frame's end does it anyway.
    void CommitPending();
    // Asks for the frame-end commit, for quest keys written beside the progress (the daily base's).
    void RequestSave() { _commitPending = true; }

    [[nodiscard]] static std::string CollectedKey(const std::string& questId,
                                                  const std::string& questCollectionId);
    [[nodiscard]] static std::string RequirementKey(const std::string& questId,
                                                    const std::string& questCollectionId,
                                                    const std::string& requirementType);

private:
    void WriteDirty();

    platform::ISettingsStore& _store;
    std::vector<QuestRequirementWrapper*> _dirty;
    bool _commitPending = false;
};

}  // namespace Dravik::Quests

// One requirement of one spawned quest with its saved count. The count is loaded when the wrapper is
// made (0 when nothing readable is stored, written at its first change); a change raises the count in
// memory and leaves its record to the saver's next commit, so counting inside a battle frame builds
// no text and writes nothing.
#pragma once

#include <memory>
#include <string>

#include "quests/library/model/BaseRequirementData.h"
#include "quests/library/model/QuestRequirementDataWrapper.h"

namespace Dravik::Quests {

class QuestsDataSaver;

class QuestRequirementWrapper {
public:
    QuestRequirementWrapper(std::shared_ptr<BaseRequirementData> baseRequirementData, std::string questId,
                            std::string questsCollectionId, QuestsDataSaver& saver);
    QuestRequirementWrapper(const QuestRequirementWrapper&) = delete;
    QuestRequirementWrapper& operator=(const QuestRequirementWrapper&) = delete;
    // A count still waiting is written (the next commit takes it).
    ~QuestRequirementWrapper();

    [[nodiscard]] bool IsCompleted() const { return CurrentRepeatCount() >= TargetRepeatCount(); }
    [[nodiscard]] int TargetRepeatCount() const { return _baseRequirementData->TargetRepeatCount(); }
    [[nodiscard]] int CurrentRepeatCount() const { return _dataWrapper.CurrentRepeatCount; }
    [[nodiscard]] BaseRequirementData& GetBaseRequirementData() const { return *_baseRequirementData; }
    [[nodiscard]] const std::string& QuestCollectionId() const { return _questsCollectionId; }
    [[nodiscard]] const std::string& QuestId() const { return _questId; }
    [[nodiscard]] const std::string& Key() const { return _key; }

    // +1, no upper bound; saved.
    void IncrementRepeatCount() { IncrementRepeatCount(1); }
    // +times at once, no upper bound; saved.
    void IncrementRepeatCount(int times);
    // -1, no lower bound; saved.
    void DecrementRepeatCount();
    // The count becomes the target; saved.
    void SetMaxRepeatCount();
    // The count becomes 0; saved.
    void SetMinRepeatCount();
    // The count becomes 0; saved.
    void Reset();

    // Writes the waiting count's record; the saver calls it at its commit.
    void WritePending();

private:
    void Save();

    std::shared_ptr<BaseRequirementData> _baseRequirementData;
    std::string _questId;
    std::string _questsCollectionId;
    std::string _key;
    QuestRequirementDataWrapper _dataWrapper;
    QuestsDataSaver& _saver;
    bool _dirty = false;
};

}  // namespace Dravik::Quests

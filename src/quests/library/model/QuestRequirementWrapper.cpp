/*
 * Keeps one requirement's count in memory and has it recorded later. Each change ends in Save,
 * which enters the wrapper in the saver's waiting list; the saver calls back WritePending at its
 * commit. The saver is held by reference and must outlive the wrapper.
 */
#include "quests/library/model/QuestRequirementWrapper.h"

#include "quests/library/model/QuestsDataSaver.h"

namespace Dravik::Quests {

// The key is built from the members, not the parameters, which are already moved from; the three
// members it reads must therefore stay declared before it. The requirement data must not be null.
QuestRequirementWrapper::QuestRequirementWrapper(std::shared_ptr<BaseRequirementData> baseRequirementData,
                                                 std::string questId, std::string questsCollectionId,
                                                 QuestsDataSaver& saver)
    : _baseRequirementData(std::move(baseRequirementData)),
      _questId(std::move(questId)),
      _questsCollectionId(std::move(questsCollectionId)),
      _key(QuestsDataSaver::RequirementKey(_questId, _questsCollectionId,
                                           _baseRequirementData->GetSerializationKey())),
      _saver(saver) {
    QuestRequirementDataWrapper loaded;
    if (_saver.TryLoadQuestData(_questId, _questsCollectionId, _baseRequirementData->GetSerializationKey(),
                                loaded)) {
        _dataWrapper = loaded;
    }
}

void QuestRequirementWrapper::IncrementRepeatCount(int times) {
    _dataWrapper.CurrentRepeatCount += times;
    Save();
}

void QuestRequirementWrapper::DecrementRepeatCount() {
    --_dataWrapper.CurrentRepeatCount;
    Save();
}

void QuestRequirementWrapper::SetMaxRepeatCount() {
    _dataWrapper.CurrentRepeatCount = TargetRepeatCount();
    Save();
}

void QuestRequirementWrapper::SetMinRepeatCount() {
    _dataWrapper.CurrentRepeatCount = 0;
    Save();
}

void QuestRequirementWrapper::Reset() {
    _dataWrapper.CurrentRepeatCount = 0;
    Save();
}

QuestRequirementWrapper::~QuestRequirementWrapper() {
    if (_dirty) {
        // Comes first so that the saver's list keeps no pointer to a destroyed wrapper.
        _saver.Forget(*this);
        WritePending();
    }
}

void QuestRequirementWrapper::Save() {
    // The flag keeps the wrapper in the list once: five changes before a commit give one entry and
    // one record with the last count.
    if (!_dirty) {
        _dirty = true;
        _saver.MarkDirty(*this);
    }
}

void QuestRequirementWrapper::WritePending() {
    _dirty = false;
    (void)_saver.TrySaveQuestData(_key, _dataWrapper, false);
}

}  // namespace Dravik::Quests

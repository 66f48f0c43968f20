/*
 * Turns quest progress into text records in the settings store and gathers the saves into commits.
 * A changed count puts its wrapper on a waiting list; LateTick or Dispose then has the waiting
 * wrappers write their records and saves the store once. Collected flags go to the store at once
 * and ask for the same commit. Exceptions while reading or writing are logged, and the Try methods
 * report them as false.
 */
#include "quests/library/model/QuestsDataSaver.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/store/ISettingsStore.h"
#include "quests/library/model/QuestRequirementWrapper.h"

namespace Dravik::Quests {

namespace {

void LogFailure(const std::exception& error, const char* method) {
    platform::Log::Exception(error);
    platform::Log::Write(platform::LogLevel::Error,
                         std::string("QuestsDataSaver->") + method + "->'" + error.what() + "'");
}

std::string Trimmed(const std::string& text) {
    // Takes an unsigned char because isspace is undefined for negative values, which a plain char
    // may hold.
    const auto isBlank = [](unsigned char c) { return std::isspace(c) != 0; };
    auto begin = std::find_if_not(text.begin(), text.end(), isBlank);
    auto end = std::find_if_not(text.rbegin(), text.rend(), isBlank).base();
    // For " a " the range is 1 to 2 and gives "a"; for blank text both ends meet at the start and
    // the result is empty.
    return begin < end ? std::string(begin, end) : std::string();
}

// The word must be given in lower case, as only the text is lowered. "Tru" fails inside the loop
// against "true", and "Trues" fails at the final length check.
bool EqualsIgnoringCase(const std::string& text, const char* word) {
    std::size_t i = 0;
    for (; word[i] != '\0'; ++i) {
        if (i >= text.size() || std::tolower(static_cast<unsigned char>(text[i])) != word[i]) {
            return false;
        }
    }
    return i == text.size();
}

}  // namespace

std::string QuestsDataSaver::CollectedKey(const std::string& questId, const std::string& questCollectionId) {
    return std::string(PrefsKeys::quest_data) + "." + questId + "." + questCollectionId;
}

// Quest "q1" in "daily_quest" with kind "Win" gives the collected key, which ends in
// ".q1.daily_quest", plus ".Win". Changing the order of parts would orphan stored progress.
std::string QuestsDataSaver::RequirementKey(const std::string& questId, const std::string& questCollectionId,
                                            const std::string& requirementType) {
    return CollectedKey(questId, questCollectionId) + "." + requirementType;
}

void QuestsDataSaver::LateTick() {
    CommitPending();
}

void QuestsDataSaver::Dispose() {
    CommitPending();
}

void QuestsDataSaver::CommitPending() {
    if (_commitPending) {
        SaveData();
    }
}

// Does not look for duplicates; the wrapper's own dirty flag prevents them.
void QuestsDataSaver::MarkDirty(QuestRequirementWrapper& requirement) {
    _dirty.push_back(&requirement);
    _commitPending = true;
}

void QuestsDataSaver::Forget(QuestRequirementWrapper& requirement) {
    // The commit request stays set, so the record a dying wrapper writes next is still saved.
    std::erase(_dirty, &requirement);
}

void QuestsDataSaver::WriteDirty() {
    // WritePending changes the store but not this list, so the loop can run over it directly.
    for (QuestRequirementWrapper* requirement : _dirty) {
        requirement->WritePending();
    }
    _dirty.clear();
}

void QuestsDataSaver::SaveData() {
    // Records must reach the store before Save, or the commit would miss the waiting counts.
    WriteDirty();
    _commitPending = false;
    try {
        _store.Save();
    } catch (const std::exception& error) {
        LogFailure(error, "SaveData");
    }
}

bool QuestsDataSaver::TrySaveQuestData(const std::string& questId, const std::string& questCollectionId,
                                       const std::string& requirementType,
                                       const QuestRequirementDataWrapper& dataWrapper, bool save) {
    return TrySaveQuestData(RequirementKey(questId, questCollectionId, requirementType), dataWrapper, save);
}

bool QuestsDataSaver::TrySaveQuestData(const std::string& requirementKey,
                                       const QuestRequirementDataWrapper& dataWrapper, bool save) {
    try {
        // The record's JSON, written by hand: counting runs inside battle frames.
        _store.SetString(requirementKey,
                         "{\"CurrentRepeatCount\":" + std::to_string(dataWrapper.CurrentRepeatCount) + "}");
    } catch (const std::exception& error) {
        LogFailure(error, "TrySaveQuestData");
        return false;
    }
    // Only ever raises the request: passing false leaves an earlier one standing.
    _commitPending = _commitPending || save;
    return true;
}

bool QuestsDataSaver::TryLoadQuestData(const std::string& questId, const std::string& questCollectionId,
                                       const std::string& requirementType,
                                       QuestRequirementDataWrapper& dataWrapper) const {
    try {
        const std::string key = RequirementKey(questId, questCollectionId, requirementType);
        // A missing key is the normal case for a new quest, so it returns without logging.
        if (!_store.HasKey(key)) {
            return false;
        }
        const nlohmann::json record = nlohmann::json::parse(_store.GetString(key));
        // Filled first and copied out last, so a malformed record or a missing field, both of
        // which throw, leaves the caller's value untouched.
        QuestRequirementDataWrapper loaded;
        loaded.CurrentRepeatCount = record.at("CurrentRepeatCount").get<int>();
        dataWrapper = loaded;
        return true;
    } catch (const std::exception& error) {
        LogFailure(error, "TryLoadQuestData");
        return false;
    }
}

bool QuestsDataSaver::TrySaveCollectedState(const std::string& questId, const std::string& questCollectionId,
                                            bool isCollected, bool save) {
    try {
        _store.SetString(CollectedKey(questId, questCollectionId), isCollected ? "True" : "False");
    } catch (const std::exception& error) {
        LogFailure(error, "TrySaveCollectedState");
        return false;
    }
    _commitPending = _commitPending || save;
    return true;
}

bool QuestsDataSaver::TryLoadCollectedState(const std::string& questId, const std::string& questCollectionId,
                                            bool& collectedState) const {
    // Set first, so the caller gets false on every failing path.
    collectedState = false;
    try {
        const std::string key = CollectedKey(questId, questCollectionId);
        if (!_store.HasKey(key)) {
            return false;
        }
        const std::string word = Trimmed(_store.GetString(key));
        if (EqualsIgnoringCase(word, "true")) {
            collectedState = true;
            return true;
        }
        // The result tells whether the flag was readable, not its value: "False" returns true with
        // the state false, while any other word returns false.
        return EqualsIgnoringCase(word, "false");
    } catch (const std::exception& error) {
        LogFailure(error, "TryLoadCollectedState");
        return false;
    }
}

}  // namespace Dravik::Quests

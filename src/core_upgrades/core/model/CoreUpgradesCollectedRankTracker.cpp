/*
 * Keeps the last collected rank in memory and in the settings store under one key. The constructor
 * loads it, Setup gives it a first value, and later changes go through StageCollectedRank, so both
 * copies change together.
 */
#include "core_upgrades/core/model/CoreUpgradesCollectedRankTracker.h"

#include "core_upgrades/core/model/CoreUpgradesRankEvaluator.h"
#include "core_upgrades/core/model/CoreUpgradesSaveLoad.h"
#include "platform/store/ISettingsStore.h"

namespace brevok::CoreUpgrades {

CoreUpgradesCollectedRankTracker::CoreUpgradesCollectedRankTracker(CoreUpgradesRankEvaluator& ranks,
                                                                   platform::ISettingsStore& store)
    : _rankEvaluator(ranks),
      _store(store),
      _prefsKey(CoreUpgradesSaveLoad::GetPrefsKey(CoreUpgradesSaveLoad::LastCollectedRankKey)),
      _cachedLastCollectedRank(
          CoreUpgradesSaveLoad::LoadInt(store, CoreUpgradesSaveLoad::LastCollectedRankKey, NotSet)) {}

void CoreUpgradesCollectedRankTracker::Setup(bool shouldResetLastCollectedRank) {
    // A stored rank is kept unless a reset is asked for; otherwise the current rank becomes the
    // starting point. This only stages the value, without a Save.
    if (_cachedLastCollectedRank == NotSet || shouldResetLastCollectedRank) {
        StageCollectedRank(_rankEvaluator.GetCurrentRank());
    }
}

void CoreUpgradesCollectedRankTracker::SetCollectedRank(int rank) {
    StageCollectedRank(rank);
    // Staging leaves the Save to the caller, so a run of ranks can be staged cheaply and saved
    // once at its end.
    _store.Save();
}

void CoreUpgradesCollectedRankTracker::StageCollectedRank(int rank) {
    _cachedLastCollectedRank = rank;
    // The key is built once: the bar records every rank it counts, frame by frame.
    _store.SetInt(_prefsKey, rank);
}

}  // namespace brevok::CoreUpgrades

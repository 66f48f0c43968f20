// Weighted draws of item ids with pity counters: an item with pity limit N is drawn at the latest
// on the N-th open after it was last drawn (when the open has rolls enough for every item due).
// Counters are saved per pool under "pity_timer.state.<pool id>" and committed at every open, so
// the guarantee survives restarts; a saved record that does not parse is logged and the pool starts
// from zero. Loaded snapshots are cached while something holds them. Main thread only.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Random.h"
#include "platform/di/Inject.h"
#include "skins/boosters/PityTimerTypes.h"

namespace platform {
class ISettingsStore;
}  // namespace platform

namespace brevok::Boosters {

class PityStatesPrefsStorage final {
public:
    using Inject = platform::di::Inject<platform::ISettingsStore&>;
    explicit PityStatesPrefsStorage(platform::ISettingsStore& store) : _store(store) {}

    // The pool's snapshot (never null): the cached one while it is alive, else read from the store.
    [[nodiscard]] std::shared_ptr<PityStateSnapshot> Load(std::string_view poolId);
    // Caches the snapshot, writes it and commits the store.
    void Save(std::string_view poolId, const std::shared_ptr<PityStateSnapshot>& snapshot);
    [[nodiscard]] static std::string GetPrefsKey(std::string_view poolId);

private:
    platform::ISettingsStore& _store;
    // The last snapshot of each pool, so opens do not parse the saved text again while it lives;
    // holding no snapshot, the cache never keeps a pool's state for good.
    std::map<std::string, std::weak_ptr<PityStateSnapshot>, std::less<>> _cachedData;
};

class PityOpenContextFactory final {
public:
    using Inject = platform::di::Inject<PityStatesPrefsStorage&>;
    explicit PityOpenContextFactory(PityStatesPrefsStorage& storage) : _storage(storage) {}
    // The request's counters, one per item in item order, reconciled with the saved snapshot.
    [[nodiscard]] PityOpenContext Create(const PityOpenRequest& request);

private:
    PityStatesPrefsStorage& _storage;
};

class PityDropListBuilder final {
public:
    using Inject = platform::di::Inject<>;
    // Draws from a generator of the app's shared stream (repeatable with --seed).
    PityDropListBuilder();
    explicit PityDropListBuilder(platform::Random random) : _random(std::move(random)) {}

    // The dropped ids; changes the context's counters, writes nothing.
    [[nodiscard]] std::vector<std::string> Build(PityOpenContext& context);

private:
    [[nodiscard]] const std::string& RollWeightedItemId(const std::vector<PityItemInput>& items);

    platform::Random _random;
    // Reused between opens.
    std::vector<const PityItemInput*> _due;
    std::vector<std::string> _scratch;
};

class PityTimerProvider final {
public:
    using Inject =
        platform::di::Inject<PityOpenContextFactory&, PityDropListBuilder&, PityStatesPrefsStorage&>;
    PityTimerProvider(PityOpenContextFactory& factory, PityDropListBuilder& builder,
                      PityStatesPrefsStorage& storage)
        : _openContextFactory(factory), _dropListBuilder(builder), _pityStatesPrefsStorage(storage) {}

    // RollsCount ids in drop order (none for 0 or less), the pool's counters saved before return.
    [[nodiscard]] std::vector<std::string> Open(const PityOpenRequest& request);

private:
    PityOpenContextFactory& _openContextFactory;
    PityDropListBuilder& _dropListBuilder;
    PityStatesPrefsStorage& _pityStatesPrefsStorage;
};

}  // namespace brevok::Boosters

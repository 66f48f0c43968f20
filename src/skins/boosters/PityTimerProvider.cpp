/*
 * Takes a pity pool through one open, from saved counters to saved counters. Open has the factory
 * pair the request's items with counters, the builder raise them, choose the drops and reset what
 * dropped, and the storage write the outcome. The counters are shared pointers, so the builder
 * changes the very entries that Open then saves. The context only points at the request, which
 * must outlive it.
 */
#include "skins/boosters/PityTimerProvider.h"

#include <algorithm>

#include "app/random/RandomExtensions.h"
#include "platform/core/Log.h"
#include "platform/store/ISettingsStore.h"

namespace brevok::Boosters {

std::string PityStatesPrefsStorage::GetPrefsKey(std::string_view poolId) {
    return "pity_timer.state." + std::string(poolId);
}

std::shared_ptr<PityStateSnapshot> PityStatesPrefsStorage::Load(std::string_view poolId) {
    if (auto cached = _cachedData.find(poolId); cached != _cachedData.end()) {
        if (std::shared_ptr<PityStateSnapshot> alive = cached->second.lock()) {
            return alive;
        }
    }
    const std::string text = _store.GetString(GetPrefsKey(poolId));
    auto snapshot = std::make_shared<PityStateSnapshot>();
    // A pool with no record yet gets an empty snapshot, from which any counter reads 0. It is not
    // cached, so the next call asks the store again.
    if (text.empty()) {
        return snapshot;
    }
    std::string error;
    if (!PityStateSnapshot::TryFromJson(text, *snapshot, error)) {
        // The broken text stays in the store until the next Save for this pool replaces it.
        platform::Log::Error("PityStatesPrefsStorage", "Load", error + " for " + std::string(poolId));
        return std::make_shared<PityStateSnapshot>();
    }
    _cachedData[std::string(poolId)] = snapshot;
    return snapshot;
}

void PityStatesPrefsStorage::Save(std::string_view poolId,
                                  const std::shared_ptr<PityStateSnapshot>& snapshot) {
    _cachedData[std::string(poolId)] = snapshot;
    _store.SetString(GetPrefsKey(poolId), snapshot->ToJson());
    _store.Save();
}

PityOpenContext PityOpenContextFactory::Create(const PityOpenRequest& request) {
    std::shared_ptr<PityStateSnapshot> snapshot = _storage.Load(request.PoolId);
    PityOpenContext context;
    context.OpenRequest = &request;
    // Counter i must belong to item i, since Build pairs them by index. An id with no saved entry
    // starts at 0; a saved id that the request lacks is left out and so disappears at the next
    // save.
    context.ItemCounters.reserve(request.Items.size());
    for (const PityItemInput& item : request.Items) {
        context.ItemCounters.push_back(snapshot->GetCounterById(item.Id));
    }
    return context;
}

PityDropListBuilder::PityDropListBuilder() : _random(app::RandomExtensions::CreateGenerator()) {}

// Needs at least one item. With weights 1, 3 and 6 the total is 10; a draw of 4 is not below the
// running sums 1 and 4 but is below 10, so the third item wins.
const std::string& PityDropListBuilder::RollWeightedItemId(const std::vector<PityItemInput>& items) {
    long long total = 0;
    for (const PityItemInput& item : items) {
        total += item.Weight;
    }
    // With no positive total there is nothing to weigh by, so each item gets the same chance.
    if (total < 1) {
        return items[static_cast<std::size_t>(_random.NextBelow(items.size()))].Id;
    }
    const auto r = static_cast<long long>(_random.NextBelow(static_cast<std::uint64_t>(total)));
    long long running = 0;
    for (const PityItemInput& item : items) {
        running += item.Weight;
        if (r < running) {
            return item.Id;
        }
    }
    return items.back().Id;
}

std::vector<std::string> PityDropListBuilder::Build(PityOpenContext& context) {
    const std::vector<PityItemInput>& items = context.Items();
    // Counters rise before the due check, so the current open counts: with limit 3 and a saved
    // count of 2, the item reaches 3 and is due now.
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].PityLimit >= 1) {
            context.ItemCounters[i]->Increment();
        }
    }
    _due.clear();
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].PityLimit >= 1 && context.ItemCounters[i]->Value() >= items[i].PityLimit) {
            _due.push_back(&items[i]);
        }
    }
    // The order decides who misses out when more items are due than there are rolls: limit 1 goes
    // first, then the higher count, then request order. With one roll and two longer limits due at
    // counts 12 and 10, the 12 drops and the 10 waits.
    std::stable_sort(_due.begin(), _due.end(), [&](const PityItemInput* a, const PityItemInput* b) {
        const bool aOne = a->PityLimit == 1;
        const bool bOne = b->PityLimit == 1;
        if (aOne != bOne) {
            return aOne;
        }
        const int aCount = context.GetPityCountById(a->Id);
        const int bCount = context.GetPityCountById(b->Id);
        if (aCount != bCount) {
            return aCount > bCount;
        }
        return context.IndexOfId(a->Id) < context.IndexOfId(b->Id);
    });
    const int rolls = std::max(0, context.TargetRollsCount());
    _scratch.clear();
    for (const PityItemInput* item : _due) {
        _scratch.push_back(item->Id);
    }
    // The weighted fill draws from the whole item list, so an item already dropped as due can drop
    // again.
    while (static_cast<int>(_scratch.size()) < rolls) {
        _scratch.push_back(RollWeightedItemId(items));
    }
    std::vector<std::string> result(_scratch.begin(),
                                    _scratch.begin() + std::min<std::size_t>(rolls, _scratch.size()));
    // Resets go by what really dropped, not by what was due: a lucky weighted drop restarts its
    // counter too, while a due item cut for lack of rolls keeps its count and is due again next
    // time.
    for (const auto& counter : context.ItemCounters) {
        if (std::find(result.begin(), result.end(), counter->Id()) != result.end()) {
            counter->Reset();
        }
    }
    return result;
}

std::vector<std::string> PityTimerProvider::Open(const PityOpenRequest& request) {
    PityOpenContext context = _openContextFactory.Create(request);
    std::vector<std::string> dropped = _dropListBuilder.Build(context);
    auto snapshot = std::make_shared<PityStateSnapshot>();
    // Must follow Build, which leaves the counters at their final values.
    snapshot->CounterEntries() = context.ItemCounters;
    _pityStatesPrefsStorage.Save(request.PoolId, snapshot);
    return dropped;
}

}  // namespace brevok::Boosters

/*
 * Works out the store's badges from held boosters and extra item groups, and merges changes of
 * both into one Changed event. Nothing is cached: each query reads the sources again, so listeners
 * can simply ask anew. Initialize and Dispose pair up the two subscriptions.
 */
#include "economy/store/screen/StoreBadgesService.h"

namespace brevok::Store {
namespace {

bool HasFreeBit(app::ECostType cost) {
    // Tests a single bit, so a cost that combines FREE with other flags also counts as free.
    return (static_cast<int>(cost) & static_cast<int>(app::ECostType::FREE)) != 0;
}

}  // namespace

StoreBadgesService::StoreBadgesService(ExtraItemsService& extraItems, ExtraItemsConfig& config,
                                       IStoreBoosterInventory& boosters)
    : _extraItems(extraItems), _config(config), _boosters(boosters) {}

void StoreBadgesService::Initialize() {
    _groupChanged = _extraItems.GroupStateChanged.Subscribe([this](const std::string&) { Changed.Invoke(); });
    _boosterChanged = _boosters.AmountChanged().Subscribe([this](const std::string&, int) { Changed.Invoke(); });
}

void StoreBadgesService::Dispose() {
    // The handlers capture this, so both must be removed before the service is destroyed.
    _extraItems.GroupStateChanged.Unsubscribe(_groupChanged);
    _boosters.AmountChanged().Unsubscribe(_boosterChanged);
    _groupChanged = 0;
    _boosterChanged = 0;
}

bool StoreBadgesService::HasBoosters() const {
    return _boosters.HasAny();
}

bool StoreBadgesService::IsExtraItemBadgeVisible(std::string_view groupId) const {
    if (!_extraItems.IsAvailable(groupId)) {
        return false;
    }
    // An available group that is not free shows a badge only when the config allows badges for ad
    // items.
    return HasFreeBit(_extraItems.GetCurrentCostType(groupId)) || _config.BadgeForItemsByAds();
}

int StoreBadgesService::GetCount() const {
    // Booster amounts are summed, while a free group adds one: 5 boosters and 2 free groups give
    // 7.
    int count = _boosters.TotalAmount();
    for (const ExtraItemsGroupConfig& group : _config.Groups()) {
        // An exhausted group answers NONE and adds nothing.
        if (HasFreeBit(_extraItems.GetCurrentCostType(group.Id))) {
            ++count;
        }
    }
    return count;
}

// Can be true while GetCount is 0, since an available ad group may show a badge but is not
// counted.
bool StoreBadgesService::HasAnyBadge() const {
    if (HasBoosters()) {
        return true;
    }
    for (const ExtraItemsGroupConfig& group : _config.Groups()) {
        if (IsExtraItemBadgeVisible(group.Id)) {
            return true;
        }
    }
    return false;
}

}  // namespace brevok::Store

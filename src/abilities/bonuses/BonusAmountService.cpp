/*
 * Keeps bonus amounts in a map in front of the settings store. Reads go through GetEntry, which
 * tries the map, then the store, and caches what it finds there. Earn, TrySpend and TrySetAmount
 * all end in SetAmount, the one place that raises AmountChanged.
 */
#include "abilities/bonuses/BonusAmountService.h"

#include <limits>

#include "platform/core/Log.h"
#include "platform/store/ISettingsStore.h"

namespace brevok::Bonuses {

std::string BonusAmountService::GetPrefsId(EBonusType type) {
    return "bonus." + std::string(BonusTypeExtensions::MemberName(type));
}

// The default is stored without raising AmountChanged.
int BonusAmountService::GetOrCreateAmount(EBonusType type, int defaultAmount) {
    const std::string key = GetPrefsId(type);
    if (!_store.HasKey(key)) {
        _store.SetInt(key, defaultAmount);
    }
    return GetEntry(type, defaultAmount);
}

int BonusAmountService::GetAmount(EBonusType type) {
    return GetEntry(type, 0);
}

int BonusAmountService::Earn(EBonusType type, int amount) {
    const int sum = GetEntry(type, 0) + amount;
    SetAmount(type, sum);
    return sum;
}

bool BonusAmountService::TrySpend(EBonusType type, int amount) {
    const int current = GetEntry(type, 0);
    if (current < amount) {
        return false;
    }
    SetAmount(type, current - amount);
    return true;
}

bool BonusAmountService::TrySetAmount(EBonusType type, int amount) {
    SetAmount(type, amount);
    return true;
}

// The map and the store are updated before the event, so a listener that reads the amount back
// gets the new one.
void BonusAmountService::SetAmount(EBonusType type, int amount) {
    _entries[type] = amount;
    _store.SetInt(GetPrefsId(type), amount);
    AmountChanged.Invoke(type, amount);
}

int BonusAmountService::GetEntry(EBonusType type, int defaultValue) {
    if (auto cached = _entries.find(type); cached != _entries.end()) {
        return cached->second;
    }
    const std::string key = GetPrefsId(type);
    if (!_store.HasKey(key)) {
        // The default is not cached, so a later call may pass another one.
        return defaultValue;
    }
    // Two sentinels tell an int that was stored from a value of another type.
    const int low = _store.GetInt(key, std::numeric_limits<int>::min());
    // A stored 5 comes back as 5 from both reads, while an unreadable value yields the two
    // differing fallbacks. A stored -3 matches itself but fails the low < 0 test.
    const int high = _store.GetInt(key, std::numeric_limits<int>::max());
    int value = low;
    if (low != high || low < 0) {
        platform::Log::Error("BonusAmountService", "GetEntry",
                             key + " holds no valid amount; reset to " + std::to_string(defaultValue));
        value = defaultValue;
        _store.SetInt(key, value);
    }
    _entries[type] = value;
    return value;
}

}  // namespace brevok::Bonuses

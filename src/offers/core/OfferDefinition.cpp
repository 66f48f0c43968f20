#include "offers/core/OfferDefinition.h"

#include "platform/store/ISettingsStore.h"

namespace brevok::OfferSystem {

namespace {

constexpr const char* kShownCount = "shown_count";
constexpr const char* kCycleCount = "cycle_count";
constexpr const char* kWasShownInThisCycle = "was_shown_in_this_cycle";

}  // namespace

OfferDefinition::OfferDefinition(const OfferConfig& config, platform::ISettingsStore& store)
    : _offerConfig(&config), _store(&store), _timeDefinition(store) {}

std::string OfferDefinition::Key(const char* name) const {
    return OfferTimeDefinition::Key(Id(), name);
}

void OfferDefinition::Load() {
    _shownCount = _store->GetInt(Key(kShownCount), 0);
    _cycleCount = _store->GetInt(Key(kCycleCount), 0);
    _wasShownInThisCycle = _store->GetInt(Key(kWasShownInThisCycle), 0) == 1;
    _timeDefinition.Load(Id());
}

void OfferDefinition::Save() const {
    _store->SetInt(Key(kShownCount), _shownCount);
    _store->SetInt(Key(kCycleCount), _cycleCount);
    _store->SetInt(Key(kWasShownInThisCycle), _wasShownInThisCycle ? 1 : 0);
    // The time definition's save commits the counters with the times in one transaction.
    _timeDefinition.Save(Id());
}

void OfferDefinition::ChangeWasShownInThisCycle(bool value) {
    _wasShownInThisCycle = value;
    Save();
}

void OfferDefinition::IncreaseShownCount() {
    ++_shownCount;
    Save();
}

void OfferDefinition::IncreaseCycleCount() {
    ++_cycleCount;
    Save();
}

}  // namespace brevok::OfferSystem

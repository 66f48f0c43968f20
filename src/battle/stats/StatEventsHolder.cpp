#include "battle/stats/StatEventsHolder.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace brevok::Gameplays {

StatEventsHolder::~StatEventsHolder() {
    for (auto& [target, cells] : _impactableEvents) {
        const_cast<IImpactable*>(target)->Cleared.Unsubscribe(cells.cleared);
    }
}

std::size_t StatEventsHolder::KindIndex(app::EUpgradeType kind) {
    const auto& kinds = app::UpgradeTypeExtensions::USED_UPGRADES;
    auto it = std::find(kinds.begin(), kinds.end(), kind);
    if (it == kinds.end()) {
        throw std::out_of_range("StatEventsHolder->GetCachedStat: no cell for upgrade type " +
                                std::to_string(static_cast<int>(kind)));
    }
    return static_cast<std::size_t>(it - kinds.begin());
}

CachedStat& StatEventsHolder::GetCachedStat(app::PlayerType owner, app::EUpgradeType kind) {
    return _commonEvents.at(static_cast<std::size_t>(owner))[KindIndex(kind)];
}

CachedStat& StatEventsHolder::GetCachedStat(IImpactable& target, app::EUpgradeType kind) {
    TargetCells& entry = Register(target);
    auto& cell = entry.cells[kind];
    if (!cell) {
        cell = std::make_unique<CachedStat>();
    }
    return *cell;
}

bool StatEventsHolder::ContainsCachedStats(const IImpactable& target) const {
    return _impactableEvents.contains(&target);
}

bool StatEventsHolder::ContainsCachedStat(const IImpactable& target, app::EUpgradeType kind) const {
    auto it = _impactableEvents.find(&target);
    return it != _impactableEvents.end() && it->second.cells.contains(kind);
}

void StatEventsHolder::UpdateValue(app::PlayerType owner, app::EUpgradeType kind, float value) {
    GetCachedStat(owner, kind).UpdateValue(value);
}

void StatEventsHolder::UpdateValue(IImpactable& target, app::EUpgradeType kind, float value) {
    TargetCells& entry = Register(target);
    auto& cell = entry.cells[kind];
    if (!cell) {
        cell = std::make_unique<CachedStat>(value);
        return;
    }
    cell->UpdateValue(value);
}

void StatEventsHolder::GetImpactablesByOwner(app::PlayerType owner, std::vector<IImpactable*>& out) const {
    const auto& targets = _ownersWithImpacts.at(static_cast<std::size_t>(owner));
    out.insert(out.end(), targets.begin(), targets.end());
}

StatEventsHolder::TargetCells& StatEventsHolder::Register(IImpactable& target) {
    auto it = _impactableEvents.find(&target);
    if (it != _impactableEvents.end()) {
        return it->second;
    }
    TargetCells& entry = _impactableEvents[&target];
    entry.cleared = target.Cleared.Subscribe([this](IImpactable& cleared) { Forget(cleared); });
    _ownersWithImpacts.at(static_cast<std::size_t>(target.Owner())).push_back(&target);
    return entry;
}

void StatEventsHolder::Forget(IImpactable& target) {
    auto it = _impactableEvents.find(&target);
    if (it == _impactableEvents.end()) {
        return;
    }
    target.Cleared.Unsubscribe(it->second.cleared);
    _impactableEvents.erase(it);
    // Registered under the owner it had then; look everywhere in case it changed without Cleared.
    for (auto& targets : _ownersWithImpacts) {
        std::erase(targets, &target);
    }
}

}  // namespace brevok::Gameplays

/*
 * Keeps one optional value per owner and upgrade kind and fills it on the first read. The refresh
 * methods only empty entries, so the meta controller is asked again at the next read and not
 * during the refresh.
 */
#include "battle/stats/MetaStatsCacheService.h"

#include <algorithm>
#include <stdexcept>

#include "battle/stats/IMetaController.h"

namespace brevok::Gameplays {

MetaStatsCacheService::MetaStatsCacheService(IMetaController* metaController)
    : _metaController(metaController) {}

// The index is the kind's place in ALL_UPGRADES, not its enum value; a kind outside that list
// throws.
std::size_t MetaStatsCacheService::KindIndex(app::EUpgradeType kind) {
    const auto& kinds = app::UpgradeTypeExtensions::ALL_UPGRADES;
    auto it = std::find(kinds.begin(), kinds.end(), kind);
    if (it == kinds.end()) {
        throw std::out_of_range("MetaStatsCacheService: unknown upgrade type");
    }
    return static_cast<std::size_t>(it - kinds.begin());
}

float MetaStatsCacheService::GetCachedMetaStat(app::PlayerType owner, app::EUpgradeType kind) {
    std::optional<float>& value = _metaValues.at(static_cast<std::size_t>(owner))[KindIndex(kind)];
    // Emptiness marks a miss, not the value, so an answer of 0 is cached like any other.
    if (!value) {
        value = _metaController ? _metaController->GetStatValue(owner, kind) : 0.0f;
    }
    return *value;
}

void MetaStatsCacheService::RefreshAll() {
    for (OwnerValues& values : _metaValues) {
        values.fill(std::nullopt);
    }
}

void MetaStatsCacheService::RefreshOwner(app::PlayerType owner) {
    _metaValues.at(static_cast<std::size_t>(owner)).fill(std::nullopt);
}

void MetaStatsCacheService::RefreshOwnerUpgrade(app::PlayerType owner, app::EUpgradeType kind) {
    _metaValues.at(static_cast<std::size_t>(owner))[KindIndex(kind)].reset();
}

}  // namespace brevok::Gameplays

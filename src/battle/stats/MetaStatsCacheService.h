// The owners' meta stat values (before battle impacts), asked of the meta controller once and kept
// until a refresh empties them. Without a meta controller every meta value is 0.
#pragma once

#include <array>
#include <optional>

#include "app/types/EUpgradeType.h"
#include "app/types/PlayerType.h"
#include "app/types/PlayerTypeExtensions.h"
#include "app/types/UpgradeTypeExtensions.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {

class IMetaController;

class MetaStatsCacheService final {
public:
    using Inject = platform::di::Inject<IMetaController*>;
    explicit MetaStatsCacheService(IMetaController* metaController);
    MetaStatsCacheService(const MetaStatsCacheService&) = delete;
    MetaStatsCacheService& operator=(const MetaStatsCacheService&) = delete;

    // The cached value; asks the meta controller on a miss and keeps its answer.
    [[nodiscard]] float GetCachedMetaStat(app::PlayerType owner, app::EUpgradeType kind);
    void RefreshAll();
    void RefreshOwner(app::PlayerType owner);
    void RefreshOwnerUpgrade(app::PlayerType owner, app::EUpgradeType kind);

private:
    using OwnerValues = std::array<std::optional<float>, app::UpgradeTypeExtensions::ALL_UPGRADES.size()>;
    static std::size_t KindIndex(app::EUpgradeType kind);

    IMetaController* _metaController = nullptr;
    std::array<OwnerValues, app::PlayerTypeExtensions::PLAYERS_COUNT> _metaValues{};
};

}  // namespace brevok::Gameplays

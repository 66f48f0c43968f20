// How a fighter's look follows the units it carries while visual stacking is on: each stack type
// (small, standard, big against the level's base stack) scales the fighter and shifts the
// brightness of its owner's colour. A fighter's look before stacking changed it is kept as its
// baseline from its first change to its despawn, so pooled fighters start every life true. Main
// thread only; the per-fighter records are indexed by pool slot and allocate only as the pool grows.
#pragma once

#include <map>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "battle/stacking/EFighterStackType.h"
#include "battle/stacking/FighterStackVisualConfigs.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {

class Fighter;
class FighterStackCalculator;
class FighterViewsSystem;
class FightersSpawner;
class ISkinsManager;
class VisualStackingConfigWrapper;

class FighterStackVisualService final : public platform::di::IInitializable,
                                        public platform::di::IDisposable {
public:
    // The fighter's look before stacking changed it.
    struct Baseline {
        bool IsSet = false;
        float Scale = 1.0f;
        glm::vec4 Color{1.0f};
    };

    using Inject =
        platform::di::Inject<FightersSpawner&, FighterViewsSystem&, FighterStackCalculator&,
                             VisualStackingConfigWrapper&, FighterStackVisualConfigs&, ISkinsManager&>;
    FighterStackVisualService(FightersSpawner& spawner, FighterViewsSystem& views,
                              FighterStackCalculator& calculator, VisualStackingConfigWrapper& wrapper,
                              FighterStackVisualConfigs& configs, ISkinsManager& skinsManager);
    FighterStackVisualService(const FighterStackVisualService&) = delete;
    FighterStackVisualService& operator=(const FighterStackVisualService&) = delete;

    void Initialize() override;
    void Dispose() override;

    [[nodiscard]] bool IsEnabled() const;
    // Value + delta in HSV (clamped to 0..1, NaN reads as 1), hue and saturation kept, alpha 1.
    [[nodiscard]] static glm::vec4 StackColor(const glm::vec4& baseline, float brightnessDelta);
    // Applies the look for the fighter's amount now.
    void ApplyLook(Fighter& fighter);

private:
    struct Record {
        Baseline TheBaseline;
        platform::SubscriptionId AmountSubscription = 0;
    };
    Record& RecordOf(const Fighter& fighter);

    FightersSpawner& _spawner;
    FighterViewsSystem& _views;
    FighterStackCalculator& _calculator;
    VisualStackingConfigWrapper& _wrapper;
    ISkinsManager& _skinsManager;
    std::map<EFighterStackType, FighterVisualCategoryConfig> _configs;
    std::vector<Record> _records;
    platform::SubscriptionId _spawnedSubscription = 0;
    platform::SubscriptionId _despawnedSubscription = 0;
};

}  // namespace brevok::Gameplays

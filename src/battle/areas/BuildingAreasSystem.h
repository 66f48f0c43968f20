// The building areas of the loaded level's current stage (at most MaxAreas; later buildings get
// none) and which of them each fighter in play is inside. Each battle step it tests every live row of
// the fighter store (position and radius) against the active areas, in row order, and reports each
// change to the areas' detectors in building order: a fighter enters an area once per stay and
// leaves it when it moves out, when it leaves play (on the spawner's Despawned, just before its
// Cleared) and when the building turns inactive. What a fighter is inside is a bit mask kept per
// pool slot (with the slot's life, so a stale slot reads as outside), sized when the spawner
// reserves its pool: the step, spawns, despawns, enters and leaves allocate nothing. The areas are
// made at level load and dropped at unload. Main thread only.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {

class BuildingAreaFightersDetector;
class BuildingsEventsBus;
class Fighter;
class FightersSpawner;
class ILevelController;
class LevelInfo;

class BuildingAreasSystem final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    static constexpr std::size_t MaxAreas = 64;

    using Inject = platform::di::Inject<BuildingsEventsBus&, ILevelController*, FightersSpawner*>;
    // Without a spawner no fighter is ever inside.
    BuildingAreasSystem(BuildingsEventsBus& buildingsEvents, ILevelController* levelController,
                        FightersSpawner* fightersSpawner);
    ~BuildingAreasSystem();
    BuildingAreasSystem(const BuildingAreasSystem&) = delete;
    BuildingAreasSystem& operator=(const BuildingAreasSystem&) = delete;

    void Initialize() override;
    void Dispose() override;
    // Tests the fighters against the areas and reports what changed (the battle step's areas phase).
    void Step();

    // Makes the areas of level's current stage (null drops them, with no leave). The level must
    // outlive its use here.
    void SetLevel(LevelInfo* level);
    [[nodiscard]] const std::vector<std::unique_ptr<BuildingAreaFightersDetector>>& Detectors() const {
        return _detectors;
    }
    // The areas the fighter is inside, bit i for detector i; 0 for a fighter not in play.
    [[nodiscard]] std::uint64_t AreasOf(const Fighter& fighter) const;

private:
    // What one pool slot's fighter is inside, for the life it was seen in.
    struct FighterAreas {
        Fighter* TheFighter = nullptr;
        std::uint32_t Life = 0;
        std::uint64_t Mask = 0;
    };
    // A fighter whose areas differ from what it is known to be inside.
    struct Change {
        Fighter* TheFighter = nullptr;
        std::uint32_t Life = 0;
        std::uint64_t Mask = 0;
    };
    struct AreaShape {
        glm::vec2 Center{0.0f, 0.0f};
        float Radius = 0.0f;
        std::uint64_t Bit = 0;
    };

    void ReserveFighters(std::size_t poolSize);
    [[nodiscard]] bool IsInPlay(const Fighter& fighter, std::uint32_t life) const;
    // Raises the enters and leaves that bring the fighter to mask, in building order.
    void Apply(Fighter& fighter, std::uint32_t life, std::uint64_t mask);
    // Every fighter inside the area leaves it, in pool order.
    void ClearArea(std::size_t index);
    void OnFighterDespawned(Fighter& fighter);

    BuildingsEventsBus& _buildingsEvents;
    ILevelController* _levelController = nullptr;
    FightersSpawner* _fightersSpawner = nullptr;
    std::vector<std::unique_ptr<BuildingAreaFightersDetector>> _detectors;
    std::vector<FighterAreas> _fighterAreas;
    std::vector<Change> _changes;
    std::array<AreaShape, MaxAreas> _shapes{};
    platform::SubscriptionBag _subscriptions;
    // The areas' buildings' active switches, for the level's life.
    platform::SubscriptionBag _levelSubscriptions;
};

}  // namespace brevok::Gameplays

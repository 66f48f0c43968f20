// The mechanic views of the loaded level, made from what its template placed: on every building a
// shield view (active only where the shield is placed) and, where placed, a turret, a propaganda or
// a bonus view; on every stage its speed zones. This is where a building's "hierarchy" is looked
// through: a mechanic is on a building when that building holds an active view of its kind. An
// unknown config id is logged with the file and the place and that mechanic is dropped. Made before
// the mechanic services hear of a loaded level, freed after they let go of it. Main thread only.
#pragma once

#include <memory>
#include <span>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "battle_rules/mechanics/common/MechanicView.h"
#include "platform/di/Inject.h"

namespace platform {
class FrameLoop;
class TweenManager;
}  // namespace platform

namespace brevok::Gameplays {
class Building;
class ISkinsManager;
class LevelInfo;
class Stage;
}  // namespace brevok::Gameplays

namespace brevok::Gameplays::BattleMechanics {

class AdditionalFightersBuildingView;
class MechanicConfigsLibrary;
class MovementSpeedZoneView;
class PropagandaBuildingView;
class ShieldBuildingView;
class TurretBuildingView;

class BattleMechanicViews final {
public:
    using Inject = platform::di::Inject<MechanicConfigsLibrary&, platform::TweenManager&,
                                        platform::FrameLoop&, ISkinsManager*>;
    BattleMechanicViews(const MechanicConfigsLibrary& configs, platform::TweenManager& tweens,
                        platform::FrameLoop& loop, ISkinsManager* skins);
    ~BattleMechanicViews();
    BattleMechanicViews(const BattleMechanicViews&) = delete;
    BattleMechanicViews& operator=(const BattleMechanicViews&) = delete;

    // Makes the views of every stage of the level (a level built again first loses its old views).
    void Build(LevelInfo& level);
    // Frees the level's views.
    void Release(LevelInfo& level);

    // The building's view of kind V: an active one, or with includeInactive any; null for none.
    template <class V>
    [[nodiscard]] V* Find(const Building& building, bool includeInactive = false) const {
        MechanicView* view = FindView(building, Kind<V>());
        return view && (includeInactive || view->IsActive()) ? static_cast<V*>(view) : nullptr;
    }
    // Every speed zone view of the stage, in template order (active or not).
    [[nodiscard]] std::span<const std::unique_ptr<MovementSpeedZoneView>> Zones(const Stage& stage) const;
    // Every view of the building, in kind order (shield, turret, propaganda, bonus), active or not.
    void ViewsOf(const Building& building, std::vector<MechanicView*>& out) const;

private:
    enum class ViewKind { Shield, Turret, Propaganda, Bonus };
    struct BuildingViews {
        std::unique_ptr<ShieldBuildingView> Shield;
        std::unique_ptr<TurretBuildingView> Turret;
        std::unique_ptr<PropagandaBuildingView> Propaganda;
        std::unique_ptr<AdditionalFightersBuildingView> Bonus;
    };
    template <class V>
    static constexpr ViewKind Kind() {
        if constexpr (std::is_same_v<V, ShieldBuildingView>) {
            return ViewKind::Shield;
        } else if constexpr (std::is_same_v<V, TurretBuildingView>) {
            return ViewKind::Turret;
        } else if constexpr (std::is_same_v<V, PropagandaBuildingView>) {
            return ViewKind::Propaganda;
        } else {
            static_assert(std::is_same_v<V, AdditionalFightersBuildingView>, "a building's mechanic view");
            return ViewKind::Bonus;
        }
    }
    [[nodiscard]] MechanicView* FindView(const Building& building, ViewKind kind) const;
    void BuildStage(Stage& stage);

    const MechanicConfigsLibrary& _configs;
    MechanicViewContext _context;
    std::unordered_map<const Building*, BuildingViews> _buildings;
    std::unordered_map<const Stage*, std::vector<std::unique_ptr<MovementSpeedZoneView>>> _zones;
};

}  // namespace brevok::Gameplays::BattleMechanics

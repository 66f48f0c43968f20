/*
 * Picks capture targets and hands them to ExtraBaseReinforcement, which sends the fighters. A
 * level-change subscription keeps _currentLevelInfo up to date, and target selection reads its
 * building list. CanActivate and InternalActivate both run the same search into the shared
 * _targets, so the test and the action follow one rule.
 */
#include "abilities/bonuses/behaviours/ExtraBaseBonus.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "abilities/bonuses/BonusConfigs.h"
#include "abilities/bonuses/behaviours/ExtraBaseReinforcement.h"
#include "battle/buildings/Building.h"
#include "battle/levels/ILevelController.h"
#include "battle/levels/LevelInfo.h"
#include "battle/levels/Stage.h"
#include "battle/stats/CachedStat.h"
#include "battle/stats/StatsController.h"

namespace brevok::Bonuses {

namespace {

// Leaves out the square root because the sort needs just the order: offsets (3,4) and (0,6) give
// 25 and 36, ranking the same as 5 and 6.
float SquaredDistance(glm::vec2 a, glm::vec2 b) {
    const glm::vec2 delta = a - b;
    return delta.x * delta.x + delta.y * delta.y;
}

}  // namespace

ExtraBaseBonus::ExtraBaseBonus(BonusConfigs& configs, BonusAmountService& amountService,
                               Dravik::Analytics::LevelActionAnalytics& levelActionAnalytics,
                               Gameplays::ILevelController& levelController,
                               Gameplays::StatsController& statsController,
                               ExtraBaseReinforcement& extraBaseReinforcement)
    : BaseBonus(ConfigOf(configs, EBonusType::EXTRA_BASE), amountService, levelActionAnalytics),
      _levelController(levelController),
      _statsController(statsController),
      _extraBaseReinforcement(extraBaseReinforcement) {}

void ExtraBaseBonus::Initialize() {
    BaseBonus::Initialize();
    // The handler captures this, so Dispose must clear the subscription before the bonus is
    // destroyed.
    _subscriptions.Add(_levelController.LevelChanged,
                       [this](const std::string&, Gameplays::LevelInfo& levelInfo) {
                           // A borrowed pointer: the LevelInfo has to stay alive until the next
                           // change replaces it.
                           _currentLevelInfo = &levelInfo;
                           InternalDeactivate();
                       });
}

void ExtraBaseBonus::GetTargetBuildings(const Gameplays::Stage& stage, int count,
                                        std::vector<Gameplays::Building*>& targets) const {
    targets.clear();
    const Gameplays::Building* player = stage.GetFirstPlayerBuilding();
    if (player == nullptr || count < 1) {
        return;
    }
    const glm::vec2 origin = player->Position2D();
    Gameplays::Building* tutorial = stage.GetNearestTutorialBuilding();
    if (_currentLevelInfo != nullptr) {
        for (Gameplays::Building* building : _currentLevelInfo->CurrentBuildings()) {
            // The tutorial building is held back here and added after the sort; otherwise it could
            // appear twice and be ranked by its distance.
            if (building->Owner() == app::PlayerType::Neutral && building != tutorial) {
                targets.push_back(building);
            }
        }
    }
    // Stable, so buildings at equal distance keep their order from CurrentBuildings and the choice
    // is repeatable.
    std::stable_sort(
        targets.begin(), targets.end(), [origin](const Gameplays::Building* a, const Gameplays::Building* b) {
            return SquaredDistance(a->Position2D(), origin) < SquaredDistance(b->Position2D(), origin);
        });
    // Appended last so that the cut below drops it first. With count 2 and three other neutrals,
    // the two nearest remain; with one other neutral, the result is that one, then the tutorial
    // building.
    if (tutorial != nullptr) {
        targets.push_back(tutorial);
    }
    if (targets.size() > static_cast<std::size_t>(count)) {
        targets.resize(static_cast<std::size_t>(count));
    }
}

bool ExtraBaseBonus::CanActivate() {
    FindTargets();
    return !_targets.empty();
}

void ExtraBaseBonus::InternalActivate() {
    BaseBonus::InternalActivate();
    // Searches again instead of relying on the list left by CanActivate, so the targets match the
    // stage at this moment.
    FindTargets();
    // Drops the fraction of the player's Start stat: 12.9 becomes 12.
    const int targetPopulationAmount = static_cast<int>(std::trunc(
        _statsController.GetCachedStat(app::PlayerType::Player, app::EUpgradeType::Start).Value()));
    _extraBaseReinforcement.PlayActivation(_targets, targetPopulationAmount);
    // Building pointers are not kept between activations.
    _targets.clear();
}

int ExtraBaseBonus::TargetsCount() const {
    // Rounds up, so 1.2 gives 2 targets; 0 gives 0, which GetTargetBuildings answers with an empty
    // list.
    return static_cast<int>(std::ceil(Modifier()));
}

void ExtraBaseBonus::FindTargets() {
    const Gameplays::LevelInfo* level = _levelController.CurrentLevel();
    if (level == nullptr || level->CurrentStage() == nullptr) {
        _targets.clear();
        return;
    }
    GetTargetBuildings(*level->CurrentStage(), TargetsCount(), _targets);
}

}  // namespace brevok::Bonuses

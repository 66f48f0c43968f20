/*
 * Passes stage-wide changes on to the buildings, hands out starting owners and answers lookups
 * over the buildings. Nearly everything walks _buildingList, so template order decides which
 * building wins when several match. SelectSpawns and SetStartOwners both write start owners, so
 * the later call decides for a building they share. SetTutorial turns building names into pointers
 * that stay valid as long as the stage.
 */
#include "battle/levels/Stage.h"

#include <set>
#include <stdexcept>
#include <string>

#include <glm/geometric.hpp>

#include "battle/buildings/Building.h"
#include "battle/core/BattleRandom.h"

namespace brevok::Gameplays {

using app::PlayerType;

Stage::Stage(CameraSettings camera, bool hasCustomTutorial, std::vector<std::unique_ptr<Building>> buildings,
             std::vector<SpawnPoint> spawns, Building* overrideTutorialBuilding)
    : _cameraSettings(camera),
      _hasCustomTutorial(hasCustomTutorial),
      _buildings(std::move(buildings)),
      _spawns(std::move(spawns)),
      _overrideTutorialBuilding(overrideTutorialBuilding) {
    // The raw pointers mirror _buildings one to one and own nothing. They stay valid because
    // neither list changes after construction.
    _buildingList.reserve(_buildings.size());
    for (const auto& building : _buildings) {
        _buildingList.push_back(building.get());
    }
}

// Defined here because Building is only forward-declared in the header, and destroying the
// unique_ptrs needs the complete type.
Stage::~Stage() = default;

void Stage::SetupStageState(StageState state) {
    for (Building* building : _buildingList) {
        building->SetStageState(state);
    }
}

void Stage::SetStartOwners(StageState state) {
    PlayerType owner = PlayerType::Neutral;
    switch (state) {
        case StageState::Captured:
            owner = PlayerType::Player;
            break;
        case StageState::Current:
        case StageState::Await:
            owner = PlayerType::Neutral;
            break;
        default:
            // Thrown before the loop, so a bad state leaves every building's owner untouched.
            throw std::out_of_range("type: " + std::to_string(static_cast<int>(state)));
    }
    for (Building* building : _buildingList) {
        building->SetStartOwner(owner);
    }
}

void Stage::ChangeStageActiveState(StageState state) {
    if (state != StageState::Current) {
        return;
    }
    for (Building* building : _buildingList) {
        building->SetActiveState(true);
    }
    // Raised after the loop, so handlers find all buildings already activated.
    StateChanged.Invoke(true);
}

void Stage::ChangeStageVisibleState(StageState state, bool isVisible) {
    // Hiding works for any state, showing only for Current: (Await, true) does nothing, while
    // (Await, false) hides the buildings.
    if (!isVisible || state == StageState::Current) {
        for (Building* building : _buildingList) {
            building->SetVisibleState(isVisible);
        }
    }
}

void Stage::SelectSpawns(std::vector<PlayerType> bots, BattleRandom& random) {
    // Counts the points that can take a bot, to cap the bot list. With three PlayerOrBot points
    // and three bots, slots goes from 3 to 2 and the last bot is dropped; the first point drawn
    // then takes the player and the other two take the bots.
    int slots = 0;
    bool anyPlayerOrBot = false;
    for (const SpawnPoint& spawn : _spawns) {
        if (spawn.SpawnType() == SpawnPoint::ESpawnType::Bot ||
            spawn.SpawnType() == SpawnPoint::ESpawnType::PlayerOrBot) {
            ++slots;
        }
        anyPlayerOrBot = anyPlayerOrBot || spawn.SpawnType() == SpawnPoint::ESpawnType::PlayerOrBot;
    }
    if (anyPlayerOrBot) {
        // One such point is expected to go to the player.
        --slots;
    }
    if (static_cast<int>(bots.size()) > slots) {
        bots.resize(static_cast<std::size_t>(std::max(0, slots)));
    }
    // Pointers are shuffled rather than the points, so SetOwner writes into the entries of _spawns
    // and their stored order stays the same.
    std::vector<SpawnPoint*> order;
    order.reserve(_spawns.size());
    for (SpawnPoint& spawn : _spawns) {
        order.push_back(&spawn);
    }
    random.CyclicShuffle(order);
    std::set<PlayerType> usedOwners;
    for (SpawnPoint* spawn : order) {
        const PlayerType owner = spawn->SetOwner(usedOwners, bots);
        if (owner == PlayerType::Neutral) {
            // An unused point neither marks an owner as used nor consumes a bot.
            continue;
        }
        usedOwners.insert(owner);
        // GetNewOwner hands out the front bot, so removing it here lets the next point get the
        // following one. The test relies on the order of PlayerType's values.
        if (owner >= PlayerType::Second && !bots.empty()) {
            bots.erase(bots.begin());
        }
    }
}

std::vector<StatImpact> Stage::GetImpacts() const {
    // at() throws std::out_of_range on a stage without buildings.
    return {StatImpact{app::EUpgradeType::Speed, EOperationType::MULTIPLY_BASE,
                       _buildingList.at(0)->LossyScale()}};
}

Building* Stage::FindBuilding(std::string_view name) const {
    for (Building* building : _buildingList) {
        if (building->Settings().Name == name) {
            return building;
        }
    }
    return nullptr;
}

Building* Stage::GetFirstPlayerBuilding() const {
    for (Building* building : _buildingList) {
        if (building->Owner() == PlayerType::Player) {
            return building;
        }
    }
    return nullptr;
}

// Compares squared distances, which order the same as real ones and need no root: an offset of (3,
// 4) counts as 25. The player's own building never competes, because only neutral ones are
// considered.
Building* Stage::GetNearestTutorialBuilding() const {
    if (_overrideTutorialBuilding) {
        return _overrideTutorialBuilding;
    }
    const Building* player = GetFirstPlayerBuilding();
    if (!player) {
        return nullptr;
    }
    Building* nearest = nullptr;
    float best = 0.0f;
    for (Building* building : _buildingList) {
        if (building->Owner() != PlayerType::Neutral) {
            continue;
        }
        glm::vec2 delta = building->Position2D() - player->Position2D();
        float squared = glm::dot(delta, delta);
        // The null test admits the first candidate whatever best holds. The strict comparison
        // keeps the earlier building when two are equally far.
        if (!nearest || squared < best) {
            nearest = building;
            best = squared;
        }
    }
    return nearest;
}

void Stage::ShowCurrentBuildings() {
    for (Building* building : _buildingList) {
        // Neutral buildings are skipped, not hidden, so they keep their present visibility.
        if (building->Owner() != PlayerType::Neutral) {
            building->SetVisibleState(true);
        }
    }
}

}  // namespace brevok::Gameplays

namespace brevok::Gameplays {

// Builds the whole tutorial in a local and moves it in at the end, replacing any earlier one. A
// name without a building is left out of a list, while an unmatched Target becomes null.
void Stage::SetTutorial(const LevelTutorialTemplate& tutorial) {
    auto byName = [this](const std::string& name) -> Building* {
        for (Building* building : _buildingList) {
            if (building->Settings().Name == name) {
                return building;
            }
        }
        return nullptr;
    };
    auto list = [&byName](const std::vector<std::string>& names) {
        std::vector<Building*> buildings;
        for (const std::string& name : names) {
            if (Building* building = byName(name)) {
                buildings.push_back(building);
            }
        }
        return buildings;
    };
    LevelTutorialData data;
    data.TutorialId = tutorial.TutorialId;
    data.DelayBeforeStart = tutorial.DelayBeforeStart;
    data.BuildingsToHideBeforeTutorial = list(tutorial.BuildingsToHideBeforeTutorial);
    for (const LevelTutorialTemplate::Step& entry : tutorial.TutorialSteps) {
        // The reference is used only within this pass, since the next emplace_back may reallocate
        // the steps.
        LevelTutorialStepData& step = data.TutorialSteps.emplace_back();
        step.BuildingsToHideBeforeTutorial = list(entry.BuildingsToHideBeforeTutorial);
        step.BuildingsToShowBeforeTutorial = list(entry.BuildingsToShowBeforeTutorial);
        step.IsNecessaryToUseSources = entry.IsNecessaryToUseSources;
        step.Source = list(entry.Source);
        step.IsNecessaryToUseTarget = entry.IsNecessaryToUseTarget;
        step.Target = byName(entry.Target);
        step.DescriptionLocalizedString = entry.DescriptionLocalizedString;
        step.IsShowHandTutorial = entry.IsShowHandTutorial;
        step.IsShowTeacher = entry.IsShowTeacher;
    }
    _tutorialData = std::move(data);
}

}  // namespace brevok::Gameplays

#include "battle/buildings/Building.h"

#include <stdexcept>
#include <string>

#include "app/types/EUpgradeType.h"
#include "battle/buildings/IBuildingView.h"
#include "battle/events/BuildingsEventsBus.h"
#include "battle/stats/CachedStat.h"
#include "battle/stats/StatsController.h"
#include "services/audio/AudioWrapper.h"
#include "services/vibrations/ExtendedVibration.h"

namespace brevok::Gameplays {

Building::Building(const BuildingSettings& settings, StatsController& stats,
                   BuildingsEventsBus& buildingsEvents, const BattleClock& clock,
                   IUpgradesController* upgrades, Dravik::Vibrations::ExtendedVibration* extendedVibration)
    : _settings(settings),
      _statsController(stats),
      _buildingsEvents(buildingsEvents),
      _extendedVibration(extendedVibration),
      _statsData(std::make_unique<PopulationStatsData>(settings.PopulationStats, stats, upgrades)),
      _population(std::make_unique<Population>(*_statsData, clock, nullptr)),
      _pathHolder(std::make_unique<PathHolder>(settings.Lanes, settings.Scale)),
      _position2D(settings.Position),
      _startLocalScale(settings.Scale),
      _startLossyScale(settings.Scale) {
    _populationSubscription = _population->PopulationUpdated.Subscribe(
        [this](int amount) { _buildingsEvents.InvokePopulationUpdated(*this, *_population, amount); });
    ChangeOwner(settings.StartOwner);
}

Building::~Building() {
    Cleared.Invoke(*this);
    _population->PopulationUpdated.Unsubscribe(_populationSubscription);
}

void Building::Start(IBuildingView* view, IPopulationStatusView* statusView) {
    _view = view;
    _population->SetStatusView(statusView);
    _statsData->Start(*this, OwnerChanged);
    _population->Start();
    Deselect();
    if (_view) {
        _view->SetupSkin(*this);
    }
}

float Building::FightersSpeed() const {
    return _fighterSpeedCachedStat ? _fighterSpeedCachedStat->Value() : 0.0f;
}

void Building::ChangeOwner(app::PlayerType owner) {
    Cleared.Invoke(*this);
    const app::PlayerType oldOwner = _owner;
    _owner = owner;
    _population->ResetFractionalDamage();
    _population->SetOwner(owner);
    _fighterSpeedCachedStat = &_statsController.GetCachedStat(owner, app::EUpgradeType::Speed);
    OwnerChanged.Invoke(*this, owner, oldOwner);
    _buildingsEvents.InvokeOwnerChanged(*this, owner, oldOwner);
}

void Building::SetStageState(StageState state) {
    _currentStageState = state;
    StageStateChanged.Invoke(*this, state);
}

void Building::SetActiveState(bool isActive) {
    if (_isLockedActive) {
        return;
    }
    _isActive = isActive;
    _population->SetActiveState(isActive);
    ActiveStateChanged.Invoke(*this, isActive);
    if (!isActive) {
        Cleared.Invoke(*this);
    }
}

void Building::SetVisibleState(bool isVisible) {
    if (_view) {
        _view->SetVisible(isVisible);
    }
}

void Building::SetPopulationCounterVisibleByModifier(bool isVisible) {
    _isPopulationCounterVisibleByModifier = isVisible;
    PopulationCounterVisibleByModifierChanged.Invoke(*this, isVisible);
}

void Building::SetBuildingEffectActive(EBuildingEffectType effectType, bool isActive) {
    auto durationEffect = [&] {
        if (!_view) {
            return;
        }
        if (isActive) {
            _view->PlayDurationEffect(effectType);
        } else {
            _view->StopDurationEffect(effectType, false);
        }
    };
    switch (effectType) {
        case EBuildingEffectType::LEADER_INVINCIBILITY:
            _isInvincibilityActive = isActive;
            durationEffect();
            return;
        case EBuildingEffectType::LEADER_PRODUCTION_BOOST:
            if (_view) {
                _view->SetProductionBoostLoopBumpActive(isActive);
                if (isActive) {
                    _view->PlayOneShotEffect(effectType);
                }
            }
            return;
        case EBuildingEffectType::LEADER_FREEZE:
            if (_view) {
                _view->SetMiniShakeActive(isActive);
            }
            durationEffect();
            return;
        case EBuildingEffectType::LEADER_POISON:
        case EBuildingEffectType::IRON_DEFENCE:
        case EBuildingEffectType::OVERFLOW:
            durationEffect();
            return;
        default:
            throw std::out_of_range("effectType: " + std::to_string(static_cast<int>(effectType)));
    }
}

void Building::PlayOneShotBuildingEffect(EBuildingEffectType effectType) {
    if (_view) {
        _view->PlayOneShotEffect(effectType);
    }
}

void Building::ApplyOccupyResult(const IImpactable& fighter, app::PlayerType ownerBeforeOccupy,
                                 bool isEnemyAttack, bool isCaptured) {
    const bool byPlayer = fighter.Owner() == app::PlayerType::Player;
    if (isEnemyAttack) {
        if (_view) {
            _view->ShakeContainers();
        }
        if (byPlayer && _extendedVibration) {
            _extendedVibration->VibratePeekTimeout();
        }
    }
    if (isCaptured) {
        if (ownerBeforeOccupy == app::PlayerType::Player || byPlayer) {
            Dravik::Audio::AudioWrapper::PlaySoundAndForget("capture", 1.0f);
        }
        if (_isSelected) {
            Deselect();
        }
    }
}

void Building::Select() {
    _isSelected = true;
    SelectedStateChanged.Invoke(*this, true);
}

void Building::Deselect() {
    _isSelected = false;
    SelectedStateChanged.Invoke(*this, false);
    if (_view) {
        _view->HideHighlights();
    }
}

void Building::SelectAsSource() {
    Select();
    if (_view) {
        _view->ShowSelection();
    }
}

void Building::SelectAsTarget() {
    if (_view) {
        _view->ShowAim(_owner == app::PlayerType::Player);
    }
}

void Building::HideSelection() {
    if (_view) {
        _view->HideHighlights();
    }
}

int Building::RemovePopulation(int amount) {
    const int removed = _population->Remove(amount);
    if (removed >= 1) {
        _population->Block();
    }
    return removed;
}

float Building::RemovePopulation(float amount) {
    const float removed = _population->Remove(amount);
    if (removed > 0.0f) {
        _population->Block();
    }
    return removed;
}

void Building::CalculatePathCaches(std::span<Building* const> buildings) {
    _pathHolder->ClearAllCache();
    _pathHolder->GeneratePathCache(*this, buildings);
}

}  // namespace brevok::Gameplays

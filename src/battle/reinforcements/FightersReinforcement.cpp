/*
 * Runs the reinforcement offer and the delivery that follows it. TryCallReinforcement checks the
 * gate and starts ShowReinforcement, a coroutine that pauses the battle, waits for the popup's
 * answer and, on a yes, calls StartDelivery before time runs again. StartDelivery sizes a drop for
 * each target building and hands the list to the reinforcement service; Call goes there directly,
 * without the gate or the popup. Each way out of an offer must set the time scale back to 1 and
 * clear _isOnShowing, and Dispose does so for an offer still open.
 */
#include "battle/reinforcements/FightersReinforcement.h"

#include <algorithm>
#include <exception>
#include <string>

#include "battle/buildings/Building.h"
#include "battle/core/FloatTruncation.h"
#include "battle/levels/ILevelController.h"
#include "battle/levels/LevelInfo.h"
#include "battle/reinforcements/AutoBattlerSystem.h"
#include "battle/reinforcements/IReinforcementPopups.h"
#include "battle/reinforcements/ReinforcementService.h"
#include "battle/signals/EventUIDispatcher.h"
#include "battle/state/GameplayStateController.h"
#include "platform/async/OperationCanceledError.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"

namespace brevok::Gameplays::Reinforcements {

FightersReinforcement::FightersReinforcement(GameplayStateController& state, ILevelController& levels,
                                             IReinforcementPopupSpawner& popups,
                                             ReinforcementService& reinforcements, IRewardedAdsState& ads,
                                             EventUIDispatcher& ui, platform::Clock& clock,
                                             AutoBattlerSystem* autoBattler)
    : _gameplayStateController(state),
      _levelController(levels),
      _popupDiSpawnService(popups),
      _reinforcementService(reinforcements),
      _adsRewardsService(ads),
      _uiDispatcher(ui),
      _clock(clock),
      _autoBattlerSystem(autoBattler) {}

void FightersReinforcement::Initialize() {
    // The request count is per game, so each start gives the full allowance again.
    _started = _gameplayStateController.GameStarted.Subscribe([this] {
        _requestsCount = 0;
        _isDisableForGame = false;
        // A delivery the last level's end cut short never reported back.
        _isOnSpawning = false;
    });
}

void FightersReinforcement::Dispose() {
    _gameplayStateController.GameStarted.Unsubscribe(_started);
    _started = 0;
    // Cancelled before EndShowing, so a coroutine that resumes later sees the cancelled token and
    // leaves the clock and the events alone.
    _lifetime.Cancel();
    // Without this an offer open at disposal would leave the battle frozen at time scale 0.
    if (_isOnShowing) {
        EndShowing();
    }
}

// _requestsCount grows in StartDelivery, so a refused or failed offer does not use up a request,
// while a direct Call does.
bool FightersReinforcement::IsCanBeCalled() const {
    return _adsRewardsService.IsEnabled() && _requestsCount < MAX_REQUESTS_PER_LEVEL && !_isDisableForGame &&
           _levelController.GameMode() == EGameMode::MAIN_SAGA &&
           (_autoBattlerSystem == nullptr || !_autoBattlerSystem->IsEnabled());
}

bool FightersReinforcement::TryCallReinforcement(std::function<void(bool)> onResult) {
    if (!IsCanBeCalled() || _isOnShowing) {
        return false;
    }
    // The task runs detached: true means only that the offer was started, and the answer arrives
    // later through onResult.
    ShowReinforcement(std::move(onResult), _lifetime.Token()).Forget();
    return true;
}

void FightersReinforcement::Call() {
    StartDelivery();
}

platform::Task<void> FightersReinforcement::ShowReinforcement(std::function<void(bool)> onResult,
                                                              platform::CancellationToken token) {
    // Stays set while the answer is pending, so TryCallReinforcement turns a second offer away.
    _isOnShowing = true;
    _clock.SetTimeScale(0.0f);
    platform::Log::Info("FightersReinforcement", "ShowReinforcement",
                        "the offer is shown; the battle is paused");
    ViewStarted.Invoke();
    _uiDispatcher.RaiseStreamSignal(Signals::UI::Reinforcement);
    bool answer = false;
    // Tells a refusal from a failure: both end with answer false, but only a popup that returned
    // an answer sets shown.
    bool shown = false;
    try {
        IReinforcementOfferPopup* popup = _popupDiSpawnService.SpawnOfferPopup();
        if (popup == nullptr) {
            platform::Log::Error(
                "FightersReinforcement", "ShowReinforcement",
                "the popup UIReinforcementPopup could not be spawned; the offer is not called");
        } else {
            auto show = popup->Show();
            answer = co_await show;
            // Set before Hide, so an answer already given still counts if hiding throws.
            shown = true;
            popup->Hide();
        }
    } catch (const platform::OperationCanceledError&) {
        // A cancellation caused by Dispose is expected and stays silent; any other means the popup
        // ended without an answer.
        if (!token.IsCancellationRequested()) {
            platform::Log::Error("FightersReinforcement", "ShowReinforcement",
                                 "the offer popup went without an answer; the offer is not called");
        }
    } catch (const std::exception& error) {
        platform::Log::Error(
            "FightersReinforcement", "ShowReinforcement",
            std::string("the offer popup failed: ") + error.what() + "; the offer is not called");
    }
    // EndShowing has already raised ViewEnded in this case, so going on would raise it twice.
    // onResult is not called.
    if (token.IsCancellationRequested()) {
        // Dispose has already let the battle run again.
        co_return;
    }
    if (!shown) {
        // The failure path still ends the pause and raises ViewEnded, so listeners of ViewStarted
        // get their matching end.
        EndShowing();
        if (onResult) {
            onResult(false);
        }
        co_return;
    }
    ViewEnded.Invoke();
    platform::Log::Info("FightersReinforcement", "ShowReinforcement",
                        answer ? "the help was granted" : "the help was refused");
    if (answer) {
        _uiDispatcher.RaiseStreamSignal(Signals::UI::Accept);
        // Runs while the time scale is still 0, so target strengths are measured on the paused
        // battle.
        StartDelivery();
    }
    _clock.SetTimeScale(1.0f);
    _isOnShowing = false;
    // Called last, when time runs and _isOnShowing is clear, so the callback may ask for another
    // offer.
    if (onResult) {
        onResult(answer);
    }
}

// Restores the clock and the flag before the event, so ViewEnded listeners find the offer closed.
void FightersReinforcement::EndShowing() {
    _clock.SetTimeScale(1.0f);
    _isOnShowing = false;
    ViewEnded.Invoke();
}

void FightersReinforcement::StartDelivery() {
    _isOnSpawning = true;
    // Counted even when there is no level or no target; the service then gets an empty list.
    ++_requestsCount;
    LevelInfo* level = _levelController.CurrentLevel();
    _data.clear();
    if (level != nullptr) {
        CreateReinforcementData(level->CurrentBuildings(), _data);
    }
    platform::Log::Info("FightersReinforcement", "StartDelivery",
                        std::to_string(_data.size()) + " drops onto the bot buildings");
    // _isOnSpawning is set before this call, so a callback that comes at once is not overwritten.
    _reinforcementService.CreateAndSendFighters(app::PlayerType::Player, _data, true, [this] {
        _isOnSpawning = false;
        platform::Log::Info("FightersReinforcement", "StartDelivery", "the reinforcements were delivered");
    });
}

// Picks the targets, orders them from least to most populated and sets how many fighters each one
// gets. The order decides the multiplier, so sorting has to come before the sizing loop.
void FightersReinforcement::CreateReinforcementData(std::span<Building* const> buildings,
                                                    std::vector<ReinforcementData>& data) {
    data.clear();
    for (Building* building : buildings) {
        // Compares enum order: only owners ranked after Player are targets, so the player's own
        // buildings are left out.
        if (building != nullptr && building->Owner() > app::PlayerType::Player) {
            data.push_back({building, 0, true});
        }
    }
    // The sort is stable, so buildings with equal populations keep the level's order and the same
    // state gives the same drops.
    std::stable_sort(data.begin(), data.end(), [](const ReinforcementData& a, const ReinforcementData& b) {
        return a.Target->CurrentPopulation() < b.Target->CurrentPopulation();
    });
    const std::size_t count = data.size();
    for (std::size_t i = 0; i < count; ++i) {
        // With three or more targets the weakest gets the FIRST factor, the next the SECOND and
        // the rest ADVANTAGE, so four targets give FIRST, SECOND, ADVANTAGE, ADVANTAGE. With two
        // the factors are SECOND and ADVANTAGE, and a lone target gets SECOND.
        float multiplier = ADVANTAGE_PERCENT;
        if (count >= 3) {
            multiplier = i == 0   ? DISADVANTAGE_PERCENT_FIRST
                         : i == 1 ? DISADVANTAGE_PERCENT_SECOND
                                  : ADVANTAGE_PERCENT;
        } else if (i == 0) {
            multiplier = DISADVANTAGE_PERCENT_SECOND;
        }
        Building& target = *data[i].Target;
        // Estimates the defenders as those present plus those produced during OCCUPY_DURATION: 10
        // fighters at speed 2 give 10 + 2 * OCCUPY_DURATION. The population limit is not applied
        // to this estimate.
        const float strength = target.GetPopulation().SpawnSpeed() * ReinforcementService::OCCUPY_DURATION +
                               static_cast<float>(target.CurrentPopulation());
        // Replaces the 0 stored when the target was added; the fraction is cut, so 17.8 sends 17.
        data[i].Fighters = TruncateToInt(strength * multiplier);
    }
}

}  // namespace brevok::Gameplays::Reinforcements

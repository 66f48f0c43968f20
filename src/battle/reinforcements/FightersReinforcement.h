// The one rescue before a campaign loss: when the objective reports a loss it freezes the battle
// (time scale 0), shows the offer popup and, if the player gets the help, drops the player's fighters
// onto the bot buildings by air. While the popup is up (IsOnShowing) and while the drop is delivered
// (IsOnSpawning) the completion check waits. Once per battle; battle start resets it.
//
// Should the popup not be made or fail while shown, the battle never stays frozen: the time scale
// and the flags are restored, the view counts as ended and the offer reports "not called".
// Main thread only.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "battle/completion/IFightersReinforcement.h"
#include "battle/reinforcements/ReinforcementData.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace platform {
class Clock;
}

namespace brevok::Gameplays {
class AutoBattlerSystem;
class Building;
class EventUIDispatcher;
class GameplayStateController;
class ILevelController;
}  // namespace brevok::Gameplays

namespace brevok::Gameplays::Reinforcements {

class IReinforcementPopupSpawner;
class IRewardedAdsState;
class ReinforcementService;

class FightersReinforcement final : public IFightersReinforcement,
                                    public platform::di::IInitializable,
                                    public platform::di::IDisposable {
public:
    static constexpr int MAX_REQUESTS_PER_LEVEL = 1;
    static constexpr float ADVANTAGE_PERCENT = 1.4f;
    static constexpr float DISADVANTAGE_PERCENT_FIRST = 0.2f;
    static constexpr float DISADVANTAGE_PERCENT_SECOND = 0.5f;

    using Interfaces = platform::di::Interfaces<IFightersReinforcement>;
    using Inject =
        platform::di::Inject<GameplayStateController&, ILevelController&, IReinforcementPopupSpawner&,
                             ReinforcementService&, IRewardedAdsState&, EventUIDispatcher&, platform::Clock&,
                             AutoBattlerSystem*>;
    FightersReinforcement(GameplayStateController& state, ILevelController& levels,
                          IReinforcementPopupSpawner& popups, ReinforcementService& reinforcements,
                          IRewardedAdsState& ads, EventUIDispatcher& ui, platform::Clock& clock,
                          AutoBattlerSystem* autoBattler);
    FightersReinforcement(const FightersReinforcement&) = delete;
    FightersReinforcement& operator=(const FightersReinforcement&) = delete;

    void Initialize() override;
    void Dispose() override;

    [[nodiscard]] int RequestsCount() const override { return _requestsCount; }
    [[nodiscard]] bool IsOnShowing() const override { return _isOnShowing; }
    [[nodiscard]] bool IsOnSpawning() const override { return _isOnSpawning; }
    [[nodiscard]] bool IsDisableForGame() const { return _isDisableForGame; }
    // Rewarded ads are on, no offer was accepted this battle, it is not disabled, the battle is a
    // campaign one and the auto battler is off.
    [[nodiscard]] bool IsCanBeCalled() const;

    // False (onResult never called) when the offer cannot be made; else shows it and returns true,
    // and onResult later gets whether the help was granted.
    bool TryCallReinforcement(std::function<void(bool called)> onResult) override;
    void DisableReinforcementForThisGame() { _isDisableForGame = true; }
    // Delivers the help at once, without the popup.
    void Call();

    // The drops for the given buildings (the bots' among them, weakest first): their next
    // OCCUPY_DURATION seconds of production and their population, scaled by their rank.
    static void CreateReinforcementData(std::span<Building* const> buildings,
                                        std::vector<ReinforcementData>& data);

private:
    platform::Task<void> ShowReinforcement(std::function<void(bool)> onResult,
                                           platform::CancellationToken token);
    void StartDelivery();
    void EndShowing();

    GameplayStateController& _gameplayStateController;
    ILevelController& _levelController;
    IReinforcementPopupSpawner& _popupDiSpawnService;
    ReinforcementService& _reinforcementService;
    IRewardedAdsState& _adsRewardsService;
    EventUIDispatcher& _uiDispatcher;
    platform::Clock& _clock;
    AutoBattlerSystem* _autoBattlerSystem = nullptr;
    std::vector<ReinforcementData> _data;
    int _requestsCount = 0;
    bool _isOnShowing = false;
    bool _isOnSpawning = false;
    bool _isDisableForGame = false;
    platform::CancellationTokenSource _lifetime;
    platform::SubscriptionId _started = 0;
};

}  // namespace brevok::Gameplays::Reinforcements
